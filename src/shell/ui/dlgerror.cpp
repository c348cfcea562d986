/*
 * Gives TMessageForm the error symbol, the Error texts and fixed sizes, then scales; SetCaption
 * replaces only the window title.
 */
#include "shell/ui/dlgerror.h"

TdlgError::TdlgError(QWidget* parent)
    : TMessageForm(TScreenSymbol::Error, tr("Error"), tr("Error"), QSize(315, 122), QSize(224, 64),
                   parent) {
    setObjectName(QStringLiteral("dlgError"));
    FormCreate();
}

void TdlgError::FormCreate() {
    ScaleAndFit();
}

void TdlgError::SetCaption(const QString& text) {
    setWindowTitle(text);
}
