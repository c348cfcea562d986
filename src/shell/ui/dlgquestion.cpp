/*
 * Builds a question box on TMessageForm. The base supplies the question picture, the caption and
 * text and the OK button; the constructor adds Cancel, which ends the dialog with mrCancel, and
 * then FormCreate scales the form and fits it to the text.
 */
#include "shell/ui/dlgquestion.h"

TdlgQuestion::TdlgQuestion(QWidget* parent)
    : TMessageForm(TScreenSymbol::Question, tr("Question"), tr("Question"), QSize(310, 118),
                   QSize(224, 56), parent) {
    setObjectName(QStringLiteral("dlgQuestion"));
    btnCancel = AddButton(QStringLiteral("btnCancel"), tr("&Cancel"), mrCancel);
    FormCreate();
}

void TdlgQuestion::FormCreate() {
    ScaleAndFit();
}

void TdlgQuestion::SetCaption(const QString& text) {
    setWindowTitle(text);
}
