/*
 * Paints the items of the colour combo box's list and, through the static helper, its closed
 * field. paint lets the style draw the item's background, then CFColorChangeComboDrawItem draws
 * the swatch and the code text. sizeHint and ItemHeight give every item the font height plus 4.
 */
#include "customfunctions/ui/cfcoloritemdelegate.h"

#include "customfunctions/cfvalues.h"

#include <QApplication>
#include <QPainter>

TCFColorItemDelegate::TCFColorItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent) {}

void TCFColorItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QStyleOptionViewItem background = option;
    // The item's text is taken and cleared, so the style draws only the background and the
    // selection; the helper draws the text beside the swatch.
    initStyleOption(&background, index);
    const QString text = background.text;
    background.text.clear();
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);
    // Selected items use the highlighted text colour, so the code stays readable on the selection.
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    CFColorChangeComboDrawItem(
        painter, text, option.rect,
        option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
}

QSize TCFColorItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const int height = ItemHeight(option.fontMetrics);
    size.setHeight(height);
    // Example: a font 16 high gives items 20 high and at least 45 pixels plus four digits wide.
    size.setWidth(
        std::max(size.width(),
                 2 * height + 5 + option.fontMetrics.horizontalAdvance(QStringLiteral("0000"))));
    return size;
}

void TCFColorItemDelegate::CFColorChangeComboDrawItem(QPainter* painter, const QString& text,
                                                      const QRect& rect, const QColor& textColor) {
    const int height = rect.height();
    const int textLeft = rect.left() + 2 * height + 5;
    painter->save();
    painter->setPen(textColor);
    painter->drawText(QRect(textLeft, rect.top() + 1, rect.right() - textLeft + 1, height - 1),
                      Qt::AlignLeft | Qt::AlignVCenter, text);
    // A text that is no number reads as code 0.
    const TCFColour colour = CFColourOfCode(text.toInt());
    painter->fillRect(QRect(rect.left() + 2, rect.top() + 1, 2 * height - 2, height - 2),
                      QColor(colour.red, colour.green, colour.blue));
    painter->restore();
}

int TCFColorItemDelegate::ItemHeight(const QFontMetrics& metrics) {
    return metrics.height() + 4;
}
