/*
 * Shows a fixed-size dialog with three centred plain-text lines above a centred Close button. The
 * constructor builds the lines and clears them through FormCreate, so the caller sets the text
 * afterwards with SetLine1 to SetLine3, before exec.
 */
#include "updater/ui/dlgupdmessage.h"

#include "shell/ui/modalresult.h"
#include "shell/ui/windowhelpers.h"
#include "updater/texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TDlgUpdMessage::TDlgUpdMessage(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("DlgUpdMessage"));
    SetDialogBorder(this);
    setWindowTitle(rsupdmsgcaption());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 12);
    layout->setSpacing(4);
    // Pointers to the member pointers let one loop create the three labels and store each one into
    // msgLine1 to msgLine3 in order.
    QLabel** lines[] = {&msgLine1, &msgLine2, &msgLine3};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("msgLine%1").arg(i + 1));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignHCenter);
        // A minimum width keeps the fixed-size dialog from shrinking to the length of short lines.
        label->setMinimumWidth(260);
        layout->addWidget(label);
        *lines[i] = label;
    }

    btnClose = new QPushButton(rsupdmsgclose(), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    btnClose->setMinimumWidth(75);
    connect(btnClose, &QPushButton::clicked, this, &TDlgUpdMessage::btnCloseClick);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnClose);
    // Stretch on both sides centres the Close button.
    buttons->addStretch(1);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FormCreate();
}

void TDlgUpdMessage::FormCreate() {
    ScaleForDpi(this, 96);
    for (QLabel* line : {msgLine1, msgLine2, msgLine3})
        line->clear();
}

void TDlgUpdMessage::SetLine1(const QString& text) {
    msgLine1->setText(text);
}

void TDlgUpdMessage::SetLine2(const QString& text) {
    msgLine2->setText(text);
}

void TDlgUpdMessage::SetLine3(const QString& text) {
    msgLine3->setText(text);
}

// Close is also the cancel key: Escape ends the dialog the same way (reject() is Cancel).
void TDlgUpdMessage::btnCloseClick() {
    done(mrCancel);
}
