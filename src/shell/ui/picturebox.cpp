/*
 * Paints through the stored painter function over the widget's whole rectangle. A left press
 * followed by a left release inside the widget emits one clicked(). A press with another button
 * clears any pending click.
 */
#include "shell/ui/picturebox.h"

#include <QMouseEvent>
#include <QPainter>

TPictureBox::TPictureBox(Painter painter, QWidget* parent)
    : QWidget(parent)
    , m_painter(std::move(painter)) {}

void TPictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_painter)
        m_painter(painter, QRectF(rect()));
}

void TPictureBox::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void TPictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}
