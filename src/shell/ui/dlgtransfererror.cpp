/*
 * Builds the transfer error dialog: a hidden plain-text summary, a read-only log box without
 * wrapping and a single OK button. FitSize fixes the size. The constructor calls it through
 * FormCreate, and SetSummary calls it again, so only a summary set through SetSummary changes the
 * size. OK ends the dialog with mrCancel.
 */
#include "shell/ui/dlgtransfererror.h"

#include "shell/ui/modalresult.h"
#include "shell/ui/windowhelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TdlgTransferError::TdlgTransferError(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("dlgTransferError"));
    SetDialogBorder(this);
    setWindowTitle(tr("ERROR during transfer"));

    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setTextFormat(Qt::PlainText);
    lblSummary->setWordWrap(true);
    lblSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Hidden until SetSummary gets lines, so an empty label takes no room in the layout.
    lblSummary->setVisible(false);

    mmo = new QPlainTextEdit(this);
    mmo->setObjectName(QStringLiteral("mmo"));
    mmo->setReadOnly(true);
    // Without wrapping, each log line stays on one row, and a long line scrolls sideways.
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
    layout->addWidget(lblSummary);
    layout->addWidget(mmo, 1);
    layout->addLayout(buttons);

    btnOk->setFocus();
    FormCreate();
}

void TdlgTransferError::FormCreate() {
    FitSize();
    ScaleForDpi(this, 96);
}

void TdlgTransferError::FitSize() {
    // Wide enough that a line of a transfer log fits without scrolling sideways; with words
    // above the log, wider and as tall as they need.
    const bool summary = !lblSummary->text().isEmpty();
    const QSize design = summary ? QSize(640, 220) : QSize(420, 200);
    // Clears the fixed size from an earlier call; otherwise resize would stay held at the old
    // size.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(design);
    if (summary) {
        const int margins =
            layout()->contentsMargins().left() + layout()->contentsMargins().right();
        // The width grows past the design only when the summary needs it. With margins of 10 and
        // 10 and a summary needing 700, the width becomes 720.
        const int width = qMax(size().width(), lblSummary->minimumSizeHint().width() + margins);
        // Height of the wrapped summary at the inner width; it is added, with one layout spacing,
        // to the design height.
        const int text = lblSummary->heightForWidth(width - margins);
        resize(width, size().height() + text + layout()->spacing());
    }
    // Fixed, so the user cannot resize the dialog; a long log scrolls inside mmo instead.
    setFixedSize(size());
}

void TdlgTransferError::SetSummary(const QStringList& lines) {
    lblSummary->setText(lines.join(QLatin1Char('\n')));
    // An empty list hides the label and also gives empty text, so FitSize falls back to the
    // smaller design size of 420 by 200.
    lblSummary->setVisible(!lines.isEmpty());
    FitSize();
}

void TdlgTransferError::SetLog(const QStringList& lines) {
    mmo->setPlainText(lines.join(QLatin1Char('\n')));
}

void TdlgTransferError::btnOkClick() {
    // OK reports mrCancel, the same result Escape gives.
    done(mrCancel);
}
