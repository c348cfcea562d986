/*
 * Draws the toolbar pictures as vectors through a QIconEngine, so one icon serves any size and
 * device pixel ratio. Each picture is drawn in a 100 by 100 design grid; paint centres the largest
 * square that fits the requested rectangle and scales the grid onto it. The disabled mode runs
 * every colour through Palette, which turns it grey and semi-opaque. Pixmaps are made by painting
 * into a transparent pixmap of the requested size.
 */
#include "kelpconfig/ui/toolicon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Every picture is drawn on a 100 x 100 design grid.
constexpr qreal Grid = 100.0;

// Colours pass through pick so one drawing routine serves both the enabled and the disabled look.
struct Palette {
    bool enabled;
    QColor pick(const QColor& color) const {
        if (enabled)
            return color;
        // The grey level comes from qGray and the alpha is halved plus 64: opaque 255 becomes 191
        // and fully transparent 0 becomes 64.
        const int grey = qGray(color.rgb());
        return QColor(grey, grey, grey, color.alpha() / 2 + 64);
    }
};

// Widths are in grid units, so strokes grow and shrink with the icon.
QPen Outline(const Palette& palette, qreal width = 4) {
    return QPen(palette.pick(QColor(0x2B, 0x33, 0x3B)), width, Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin);
}

void DrawArrow(QPainter& painter, const Palette& palette, QPointF from, QPointF to,
               const QColor& color) {
    // A thick arrow from `from` to `to` with a triangular head at `to`.
    const QLineF line(from, to);
    // Expects from and to to lie farther apart than the head length.
    const qreal headLength = 22;
    // The shaft stops one head length short of the tip. For the download arrow from (84,10) to
    // (84,96) the length is 86, so the shaft ends at fraction 1 - 22/86 ≈ 0.744, near y = 74.
    const QLineF shaft(from, line.pointAt(1 - headLength / line.length()));
    // A flat cap keeps the shaft from poking past the head's base.
    QPen pen(palette.pick(color), 12, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(shaft);
    // Only the direction of the normal is used; its offset is moved to the shaft's end, giving a
    // head base 30 units wide.
    QLineF normal = line.normalVector();
    normal.setLength(15);
    const QPointF side(normal.dx(), normal.dy());
    // The head is filled without an outline so it joins the shaft.
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.pick(color));
    painter.drawPolygon(QPolygonF({to, shaft.p2() + side, shaft.p2() - side}));
}

// The back of the folder is drawn first so the lighter front flap covers its lower part.
void DrawOpen(QPainter& painter, const Palette& palette) {
    painter.setPen(Outline(palette));
    painter.setBrush(palette.pick(QColor(0xD9, 0xA4, 0x41)));
    QPainterPath back;
    back.moveTo(8, 22);
    back.lineTo(36, 22);
    back.lineTo(43, 30);
    back.lineTo(84, 30);
    back.lineTo(84, 82);
    back.lineTo(8, 82);
    back.closeSubpath();
    painter.drawPath(back);
    painter.setBrush(palette.pick(QColor(0xF3, 0xC9, 0x6B)));
    painter.drawPolygon(QPolygonF({{20, 44}, {96, 44}, {84, 82}, {8, 82}}));
}

// Later shapes paint over earlier ones: body, label area, shutter, then the dark slot in the
// shutter.
void DrawSave(QPainter& painter, const Palette& palette) {
    painter.setPen(Outline(palette));
    painter.setBrush(palette.pick(QColor(0x2F, 0x6F, 0xB5)));
    QPainterPath body;
    body.moveTo(12, 10);
    body.lineTo(78, 10);
    body.lineTo(90, 22);
    body.lineTo(90, 90);
    body.lineTo(12, 90);
    body.closeSubpath();
    painter.drawPath(body);
    painter.setBrush(palette.pick(QColor(0xF4, 0xF6, 0xF8)));
    painter.drawRect(QRectF(26, 50, 50, 40));
    painter.setBrush(palette.pick(QColor(0xC9, 0xD3, 0xDD)));
    painter.drawRect(QRectF(28, 10, 40, 24));
    // The slot is drawn without a pen so the outline does not swallow its small size.
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.pick(QColor(0x2B, 0x33, 0x3B)));
    painter.drawRect(QRectF(54, 14, 9, 16));
    painter.setPen(QPen(palette.pick(QColor(0x9A, 0xA7, 0xB4)), 3));
    for (qreal y : {62.0, 72.0, 82.0})
        painter.drawLine(QLineF(34, y, 68, y));
}

// The curve is stroked first, then the filled head at its left end.
void DrawUndo(QPainter& painter, const Palette& palette) {
    // An arrow bending back to the left: return to what was read or loaded.
    const QColor color(0x2E, 0x8B, 0x57);
    QPainterPath arc;
    arc.moveTo(30, 38);
    arc.lineTo(60, 38);
    arc.cubicTo(84, 38, 90, 58, 90, 64);
    arc.cubicTo(90, 76, 80, 88, 60, 88);
    arc.lineTo(40, 88);
    painter.setPen(QPen(palette.pick(color), 13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arc);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.pick(color));
    // The head's base at x = 36 overlaps the stroke's start at x = 30, so no gap shows between
    // them.
    painter.drawPolygon(QPolygonF({{8, 38}, {36, 14}, {36, 62}}));
}

// A wrist dive computer: strap, case and a dark screen with a little profile on it.
void DrawDevice(QPainter& painter, const Palette& palette, const QRectF& area) {
    const qreal w = area.width();
    const qreal h = area.height();
    painter.setPen(Qt::NoPen);
    // The strap is drawn first so the case covers its middle.
    painter.setBrush(palette.pick(QColor(0x45, 0x4F, 0x59)));
    painter.drawRoundedRect(QRectF(area.left() + w * 0.3, area.top(), w * 0.4, h), w * 0.08,
                            w * 0.08);
    painter.setPen(Outline(palette, 3.5));
    painter.setBrush(palette.pick(QColor(0xE6, 0x7E, 0x22)));
    const QRectF body(area.left(), area.top() + h * 0.18, w, h * 0.64);
    painter.drawRoundedRect(body, w * 0.16, w * 0.16);
    painter.setBrush(palette.pick(QColor(0x16, 0x2A, 0x33)));
    const QRectF screen = body.adjusted(w * 0.14, h * 0.1, -w * 0.14, -h * 0.1);
    painter.drawRoundedRect(screen, w * 0.05, w * 0.05);
    painter.setPen(QPen(palette.pick(QColor(0x7F, 0xE0, 0xA8)), 3, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    // The profile spans the middle 76 percent of the screen width.
    const qreal sx = screen.left() + screen.width() * 0.12;
    const qreal sw = screen.width() * 0.76;
    const qreal sy = screen.top() + screen.height() * 0.3;
    const qreal sh = screen.height() * 0.45;
    painter.drawPolyline(
        QPolygonF({{sx, sy}, {sx + sw * 0.2, sy + sh}, {sx + sw * 0.7, sy + sh}, {sx + sw, sy}}));
}

// The device sits on the left and the green arrow points down along the right edge; DrawUpload
// differs only in the arrow's direction and colour.
void DrawDownload(QPainter& painter, const Palette& palette) {
    DrawDevice(painter, palette, QRectF(2, 4, 62, 88));
    DrawArrow(painter, palette, QPointF(84, 10), QPointF(84, 96), QColor(0x2E, 0x8B, 0x57));
}

void DrawUpload(QPainter& painter, const Palette& palette) {
    DrawDevice(painter, palette, QRectF(2, 4, 62, 88));
    DrawArrow(painter, palette, QPointF(84, 96), QPointF(84, 10), QColor(0xC0, 0x39, 0x2B));
}

void DrawClock(QPainter& painter, const Palette& palette) {
    painter.setPen(Outline(palette, 5));
    painter.setBrush(palette.pick(QColor(0xF4, 0xF6, 0xF8)));
    painter.drawEllipse(QPointF(50, 52), 40, 40);
    painter.setPen(QPen(palette.pick(QColor(0x2B, 0x33, 0x3B)), 4, Qt::SolidLine, Qt::RoundCap));
    // A line from the centre of length 34 is turned to each hour; Qt counts angles anticlockwise
    // from three o'clock, so 90 - hour * 30 goes clockwise from twelve. Quarter-hour ticks start
    // at radius 26 and the others at 29, giving 8 and 5 units of length.
    for (int hour = 0; hour < 12; ++hour) {
        QLineF tick(QPointF(50, 52), QPointF(50, 18));
        tick.setAngle(90 - hour * 30);
        const QPointF outer = tick.p2();
        tick.setLength(hour % 3 == 0 ? 26 : 29);
        painter.drawLine(QLineF(tick.p2(), outer));
    }
    painter.setPen(QPen(palette.pick(QColor(0x2B, 0x33, 0x3B)), 7, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QLineF(50, 52, 50, 28));
    painter.drawLine(QLineF(50, 52, 68, 62));
    painter.setPen(QPen(palette.pick(QColor(0xC0, 0x39, 0x2B)), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QLineF(50, 52, 34, 76));
}

class ToolIconEngine : public QIconEngine {
public:
    explicit ToolIconEngine(TToolIcon kind)
        : m_kind(kind) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // For a 32 by 24 rectangle the square side is 24, it is shifted 4 to the right and the
        // grid is scaled by 0.24.
        const qreal side = qMin(rect.width(), rect.height());
        painter->translate(rect.left() + (rect.width() - side) / 2.0,
                           rect.top() + (rect.height() - side) / 2.0);
        painter->scale(side / Grid, side / Grid);
        // Any mode other than Disabled uses the full colours; the state is ignored.
        const Palette palette{mode != QIcon::Disabled};
        switch (m_kind) {
        case TToolIcon::Open:
            DrawOpen(*painter, palette);
            break;
        case TToolIcon::Save:
            DrawSave(*painter, palette);
            break;
        case TToolIcon::Undo:
            DrawUndo(*painter, palette);
            break;
        case TToolIcon::Download:
            DrawDownload(*painter, palette);
            break;
        case TToolIcon::Upload:
            DrawUpload(*painter, palette);
            break;
        case TToolIcon::Clock:
            DrawClock(*painter, palette);
            break;
        }
        // Restoring undoes the transform and render hint, so the caller's painter is left as it
        // was.
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // A plain pixmap is a scaled pixmap at ratio 1.
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // The buffer holds size times scale pixels, but with the device pixel ratio set, painting
        // uses the logical size: 16 by 16 at scale 2 becomes 32 by 32 pixels drawn over a 16 by 16
        // rectangle.
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        // A new QPixmap's contents are undefined, so it is cleared before drawing.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    // Vector drawing fits any size, so the requested size is returned unchanged.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    // QIcon calls clone when it needs its own copy of the engine; the copy only needs the kind.
    QIconEngine* clone() const override { return new ToolIconEngine(m_kind); }

private:
    TToolIcon m_kind;
};

} // namespace

QIcon ToolIcon(TToolIcon kind) {
    // QIcon takes ownership of its engine.
    return QIcon(new ToolIconEngine(kind));
}
