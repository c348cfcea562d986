#include "shell/ui/dlgasksave.h"

#include "shell/ui/modalresult.h"
#include "shell/ui/windowhelpers.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The buttons are 75 wide, 84 apart, and Cancel ends 21 from the right edge of the 396 wide
// form: Yes, No and Cancel at 132, 216 and 300.
constexpr int ButtonWidth = 75;
// Room beside a caption for the button's frame and focus mark.
constexpr int ButtonTextMargin = 20;
constexpr int ButtonSpacing = 9;
constexpr int RightMargin = 21;
} // namespace

TDlgAskSave::TDlgAskSave(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("DlgAskSave"));
    SetDialogBorder(this, true);
    setWindowTitle(tr("Save changes?"));

    lblQuestion = new QLabel(tr("Save changes?"), this);
    lblQuestion->setObjectName(QStringLiteral("lblQuestion"));
    lblQuestion->setTextFormat(Qt::PlainText);
    lblQuestion->setAlignment(Qt::AlignCenter);
    lblQuestion->setWordWrap(true);
    lblQuestion->setMinimumHeight(2 * QFontMetrics(lblQuestion->font()).lineSpacing());

    lblQuestion2 = new QLabel(tr("Save changes?"), this);
    lblQuestion2->setObjectName(QStringLiteral("lblQuestion2"));
    lblQuestion2->setTextFormat(Qt::PlainText);
    lblQuestion2->setAlignment(Qt::AlignCenter);
    QFont bold = lblQuestion2->font();
    bold.setBold(true);
    lblQuestion2->setFont(bold);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(ButtonSpacing);
    buttons->addStretch(1);
    btnYes = AddButton(QStringLiteral("btnYes"), tr("&Yes"), mrYes);
    btnNo = AddButton(QStringLiteral("btnNo"), tr("&No"), mrNo);
    btnCancel = AddButton(QStringLiteral("btnCancel"), tr("&Cancel"), mrCancel);
    buttons->addWidget(btnYes);
    buttons->addWidget(btnNo);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, RightMargin, 10);
    layout->setSpacing(6);
    layout->addWidget(lblQuestion);
    layout->addWidget(lblQuestion2);
    layout->addStretch(1);
    layout->addLayout(buttons);

    setFixedSize(QSize(396, 117).expandedTo(layout->totalMinimumSize()));
    FormCreate();
}

QPushButton* TDlgAskSave::AddButton(const QString& objectName, const QString& text, int result) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(objectName);
    // Translated captions can be longer than the English ones the width was made for.
    const int textWidth =
        button->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&')));
    button->setFixedWidth(std::max(ButtonWidth, textWidth + ButtonTextMargin));
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    return button;
}

void TDlgAskSave::FormCreate() {
    ScaleForDpi(this, 96);
    m_formHeight = height();
    m_questionHeight = lblQuestion->minimumHeight();
    SetShowCancel(true);
}

void TDlgAskSave::SetQuestion(const QString& text) {
    lblQuestion->setText(text);
    // A question longer than two lines makes the form taller; the buttons keep their places.
    const QMargins margins = layout()->contentsMargins();
    const int width = this->width() - margins.left() - margins.right();
    // QLabel's height for a width never goes below its minimum, so reset that first.
    lblQuestion->setMinimumHeight(m_questionHeight);
    lblQuestion->setMinimumHeight(lblQuestion->heightForWidth(width));
    setFixedHeight(std::max(m_formHeight, layout()->totalMinimumSize().height()));
}

void TDlgAskSave::SetShowCancel(bool flag) {
    m_ShowCancel = flag;
    btnCancel->setVisible(flag);
    // Place the buttons now, not at the next event, so their positions are right at once.
    layout()->invalidate();
    layout()->activate();
}

void TDlgAskSave::reject() {
    if (m_ShowCancel)
        done(mrCancel);
}
