/*
 * Gives TMessageForm the information symbol, the Information texts and the same fixed sizes as the
 * error form, then scales.
 */
#include "shell/ui/dlginformation.h"

TdlgInformation::TdlgInformation(QWidget* parent)
    : TMessageForm(TScreenSymbol::Information, tr("Information"), tr("Information"),
                   QSize(315, 122), QSize(224, 64), parent) {
    setObjectName(QStringLiteral("dlgInformation"));
    FormCreate();
}

void TdlgInformation::FormCreate() {
    ScaleAndFit();
}
