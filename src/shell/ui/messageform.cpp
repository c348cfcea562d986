/*
 * Builds the base message box: a dive computer picture with the given symbol, a word-wrapping
 * plain-text label and a right-aligned row of buttons. Each button ends the dialog with its own
 * result, and OK comes first and is the default. A subclass adds its buttons with AddButton and
 * then calls ScaleAndFit, which records the scaled minimum sizes. FitToText uses those minimums to
 * size the label to its text, and SetInfo calls FitToText again. The form always ends with a fixed
 * size.
 */
#include "shell/ui/messageform.h"

#include "shell/ui/picturebox.h"
#include "shell/ui/windowhelpers.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace {
constexpr int ButtonWidth = 75;
constexpr int PictureWidth = 48;
constexpr int PictureHeight = 60;
} // namespace

TMessageForm::TMessageForm(TScreenSymbol symbol, const QString& caption, const QString& info,
                           QSize formSize, QSize infoSize, QWidget* parent)
    : QDialog(parent) {
    SetDialogBorder(this);
    setWindowTitle(caption);

    Image1 =
        new TPictureBox([symbol](QPainter& painter,
                                 const QRectF& area) { PaintDiveComputer(painter, area, symbol); },
                        this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(PictureWidth, PictureHeight);

    lblInfo = new QLabel(info, this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setTextFormat(Qt::PlainText);
    lblInfo->setWordWrap(true);
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // infoSize becomes the label's floor; ScaleAndFit reads it back after scaling for FitToText to
    // use.
    lblInfo->setMinimumSize(infoSize);

    m_buttons = new QHBoxLayout;
    // Buttons grow with longer translated captions and must not touch then.
    m_buttons->setSpacing(8);
    // The leading stretch pushes every button, including the ones added later, to the right edge.
    m_buttons->addStretch(1);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 12, 12, 10);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(10);
    grid->addWidget(Image1, 0, 0, Qt::AlignTop);
    grid->addWidget(lblInfo, 0, 1);
    // The button row spans both columns, under the picture and the text.
    grid->addLayout(m_buttons, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    setMinimumSize(formSize);
    btnOk = AddButton(QStringLiteral("btnOk"), tr("&OK"), mrOk);
    btnOk->setDefault(true);
}

QPushButton* TMessageForm::AddButton(const QString& objectName, const QString& text,
                                     TModalResult result) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(objectName);
    button->setMinimumWidth(ButtonWidth);
    m_buttons->addWidget(button);
    // The lambda captures result by value, so each button ends the dialog with its own result.
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    return button;
}

void TMessageForm::ScaleAndFit() {
    ScaleForDpi(this, 96);
    // Read after scaling so FitToText's floors are the scaled sizes; SetInfo needs ScaleAndFit to
    // have run first.
    m_formMinimum = minimumSize();
    m_infoMinimum = lblInfo->minimumSize();
    FitToText();
}

void TMessageForm::SetInfo(const QString& text) {
    lblInfo->setText(text);
    FitToText();
}

void TMessageForm::FitToText() {
    // Word wrap breaks only at blanks, so the widest word sets the least width.
    const QFontMetrics metrics(lblInfo->font());
    int widest = 0;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& word : lblInfo->text().split(blanks, Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word) + 2);
    // Each word gets 2 pixels of slack. Words of 40, 90 and 60 pixels give 92, so with a least
    // width of 224 the label is 224 wide; the width never goes past four times the least width,
    // here 896.
    const int width = std::clamp(widest, m_infoMinimum.width(), m_infoMinimum.width() * 4);
    lblInfo->setFixedWidth(width);
    // QLabel's height for a width never goes below its minimum, so reset that first.
    lblInfo->setMinimumHeight(m_infoMinimum.height());
    lblInfo->setMinimumHeight(lblInfo->heightForWidth(width));
    // Invalidating and activating the layout makes totalMinimumSize reflect the new label size at
    // once.
    layout()->invalidate();
    layout()->activate();
    // The form becomes fixed at the larger of what the layout needs and the recorded form minimum,
    // in each direction.
    setFixedSize(layout()->totalMinimumSize().expandedTo(m_formMinimum));
}
