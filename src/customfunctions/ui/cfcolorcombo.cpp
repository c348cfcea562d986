#include "customfunctions/ui/cfcolorcombo.h"

#include "customfunctions/ui/cfcoloritemdelegate.h"

#include <QAbstractItemView>
#include <QStylePainter>
#include <QWheelEvent>

TCFColorCombo::TCFColorCombo(QAbstractItemModel* colours, QWidget* parent)
    : QComboBox(parent) {
    setEditable(false);
    setItemDelegate(new TCFColorItemDelegate(this));
    // Sizing by contents would measure all 256 texts; three digits are the widest.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(3);
    // Some styles open the whole list of 256 codes as a menu over the screen; a list of 16
    // rows with a scroll bar is easier to read.
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    setMaxVisibleItems(16);
    setModel(colours);
    setCurrentIndex(-1);
}

void TCFColorCombo::SetColourCode(int v) {
    setCurrentIndex(findText(QString::number(v), Qt::MatchExactly));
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

void TCFColorCombo::changeEvent(QEvent* event) {
    // The list opens in a window of its own, which does not follow the box's font by itself
    // (the page's groups have bold captions; the list must not take that font over).
    if (event->type() == QEvent::FontChange)
        view()->setFont(font());
    QComboBox::changeEvent(event);
}
