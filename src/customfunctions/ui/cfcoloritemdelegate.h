#pragma once

#include <QStyledItemDelegate>

// Draws the items of a colour combo box: a swatch of the colour code's screen colour at the
// left, twice as wide as the item is high, and the code's decimal text after it. Items have a
// fixed height.
class TCFColorItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit TCFColorItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // One item in rect: the swatch from 2 pixels right of its left edge to twice its height,
    // 1 pixel in from top and bottom, in the colour of the code that text reads as; the text
    // 5 pixels right of the swatch. The combo box's closed field uses it as well.
    static void CFColorChangeComboDrawItem(QPainter* painter, const QString& text,
                                           const QRect& rect, const QColor& textColor);
    // The height of every item for a font of these metrics.
    static int ItemHeight(const QFontMetrics& metrics);
};
