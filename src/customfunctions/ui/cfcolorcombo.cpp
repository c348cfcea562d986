#include "customfunctions/ui/cfcolorcombo.h"

#include "customfunctions/ui/cfcoloritemdelegate.h"

#include <QAbstractItemView>
#include <QStylePainter>
#include <QWheelEvent>

TCFColorCombo::TCFColorCombo(QAbstractItemModel* colours, QWidget* parent)
    : QComboBox(parent) {
    setEditable(false);
    // Sizing by contents would measure all 256 texts; three digits are the widest.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(3);
    setMaxVisibleItems(16);
    setModel(colours);
    setCurrentIndex(-1);
}

void TCFColorCombo::SetColourCode(int v) {
    setCurrentIndex(findText(QString::number(v), Qt::MatchExactly));
}

void TCFColorCombo::showPopup() {
    // The list is a window of its own with a view, a delegate and, here, a style sheet: costly
    // to set up, and most boxes of the pages are never opened, so it is made on the first
    // opening. Some styles open all 256 codes as a menu over the whole screen; a list of 16
    // rows with a scroll bar is easier to read. The list follows the box's font, not the bold
    // one of the group around the box.
    if (!m_listPrepared) {
        setItemDelegate(new TCFColorItemDelegate(this));
        setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
        m_listPrepared = true;
    }
    view()->setFont(font());
    QComboBox::showPopup();
}

void TCFColorCombo::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0)
        return;
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const int height = std::min(field.height(), TCFColorItemDelegate::ItemHeight(fontMetrics()));
    const QRect item(field.left(), field.top() + (field.height() - height) / 2, field.width(),
                     height);
    TCFColorItemDelegate::CFColorChangeComboDrawItem(&painter, currentText(), item,
                                                     palette().color(QPalette::ButtonText));
}

void TCFColorCombo::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}
