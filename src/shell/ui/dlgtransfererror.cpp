#include "shell/ui/dlgtransfererror.h"

#include "shell/ui/modalresult.h"
#include "shell/ui/windowhelpers.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TdlgTransferError::TdlgTransferError(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("dlgTransferError"));
    SetDialogBorder(this);
    setWindowTitle(tr("ERROR during transfer"));

    mmo = new QPlainTextEdit(this);
    mmo->setObjectName(QStringLiteral("mmo"));
    mmo->setReadOnly(true);
    mmo->setLineWrapMode(QPlainTextEdit::NoWrap);
    mmo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mmo->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    btnOk = new QPushButton(tr("&OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setMinimumWidth(75);
    connect(btnOk, &QPushButton::clicked, this, &TdlgTransferError::btnOkClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(mmo, 1);
    layout->addLayout(buttons);

    // Wide enough that a line of a transfer log fits without scrolling sideways.
    setFixedSize(420, 200);
    btnOk->setFocus();
    FormCreate();
}

void TdlgTransferError::FormCreate() {
    ScaleForDpi(this, 96);
}

void TdlgTransferError::SetLog(const QStringList& lines) {
    mmo->setPlainText(lines.join(QLatin1Char('\n')));
}

void TdlgTransferError::btnOkClick() {
    done(mrCancel);
}
