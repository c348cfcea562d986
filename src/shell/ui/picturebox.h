#pragma once

#include <QWidget>

#include <functional>

class QPainter;

// A picture drawn by a painter function (see pictures.h), sized by its layout. A left click
// inside it emits clicked(), which lets forms close on a click into their picture.
class TPictureBox : public QWidget {
    Q_OBJECT

public:
    using Painter = std::function<void(QPainter&, const QRectF&)>;

    explicit TPictureBox(Painter painter, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Painter m_painter;
    bool m_pressed = false;
};
