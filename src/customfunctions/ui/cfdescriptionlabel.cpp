/*
 * Wraps plain text at the width its layout asks for and answers height queries from one cached
 * measurement. sizeHint asks heightForWidth at m_width; a font or style change clears the cache.
 */
#include "customfunctions/ui/cfdescriptionlabel.h"

#include <QEvent>

#include <climits>

TCFDescriptionLabel::TCFDescriptionLabel(const QString& text, int width, QWidget* parent)
    : QLabel(parent)
    , m_width(width) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setText(text);
}

QSize TCFDescriptionLabel::sizeHint() const {
    return QSize(m_width, heightForWidth(m_width));
}

QSize TCFDescriptionLabel::minimumSizeHint() const {
    return QSize(std::min(m_width, 10 * fontMetrics().averageCharWidth()), fontMetrics().height());
}

int TCFDescriptionLabel::heightForWidth(int width) const {
    // The cache holds a single width, so another width measures again.
    if (width != m_measuredWidth) {
        const QMargins margins = contentsMargins();
        // The text's width leaves out the contents margins and margin on both sides, and is at
        // least 1.
        const int textWidth = std::max(1, width - margins.left() - margins.right() - 2 * margin());
        const QRect needed = fontMetrics().boundingRect(
            QRect(0, 0, textWidth, INT_MAX / 2), int(alignment()) | Qt::TextWordWrap, text());
        m_measuredWidth = width;
        m_measuredHeight = needed.height() + margins.top() + margins.bottom() + 2 * margin();
    }
    return m_measuredHeight;
}

void TCFDescriptionLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_measuredWidth = -1;
    QLabel::changeEvent(event);
}
