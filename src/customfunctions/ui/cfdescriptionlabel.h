#pragma once

#include <QLabel>

// The description of a custom function group: plain text wrapped at word boundaries, as high as
// the text needs at the width it gets. QLabel's own size hints lay a wrapped text out several
// times (at no width, at full width, at a guessed width), which made building the pages slow;
// this label measures the text once per width with the font's metrics, the same way its
// painting wraps it.
class TCFDescriptionLabel : public QLabel {
    Q_OBJECT

public:
    // width: the width the label asks for in its layout.
    TCFDescriptionLabel(const QString& text, int width, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    int m_width;
    // The last width measured and its height; a font change measures again.
    mutable int m_measuredWidth = -1;
    mutable int m_measuredHeight = 0;
};
