/*
 * Draws the shell's pictures with QPainter in floating-point coordinates derived from the target
 * area, so they stay sharp at any size. Each public painter saves and restores the painter state,
 * turns on antialiasing and first fits a box of fixed aspect into the area with fitted(). The dive
 * computer is then drawn on a 40 x 50 grid, and paintSymbol fills its screen. The sea scene maps a
 * 100 x 50 design box onto the diver area and draws the diver as a single path built from united
 * parts.
 */
#include "shell/ui/pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>

namespace {

// area's largest centred rectangle of the given aspect (width / height).
QRectF fitted(const QRectF& area, qreal aspect) {
    // Width is tried first. In a 200 x 100 area with aspect 0.8 the height would be 250, which is
    // too tall, so the height becomes 100 and the width 80. The 80 x 100 box is then centred.
    qreal width = area.width();
    qreal height = width / aspect;
    if (height > area.height()) {
        height = area.height();
        width = height * aspect;
    }
    QRectF result(0, 0, width, height);
    result.moveCenter(area.center());
    return result;
}

// Returns the outline of the path widened to width, with round ends and joins, as a fillable area,
// so a line can be united with the other body parts.
QPainterPath stroked(const QPainterPath& path, qreal width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path);
}

// The list must not be empty: its first point is read without a check. The path stays open unless
// the last point repeats the first.
QPainterPath polyline(std::initializer_list<QPointF> points) {
    QPainterPath path;
    auto it = points.begin();
    path.moveTo(*it);
    for (++it; it != points.end(); ++it)
        path.lineTo(*it);
    return path;
}

// A diver swimming to the left, in a 100 x 50 box, without the tank.
QPainterPath diverSilhouette() {
    QPainterPath body;
    body.addEllipse(QPointF(11, 21), 6.5, 6.5); // head
    QPainterPath torso;
    torso.addRoundedRect(QRectF(15, 14.5, 43, 15), 7.5, 7.5);
    // united() merges the areas, so the overlapping head, torso and limbs fill as one shape
    // without inner seams.
    body = body.united(torso);
    body = body.united(stroked(polyline({{19, 26}, {10, 32}, {1, 31}}), 5));      // arm
    body = body.united(stroked(polyline({{55, 20}, {69, 14.5}, {82, 17}}), 7.5)); // legs
    body = body.united(stroked(polyline({{55, 25.5}, {69, 30}, {82, 31}}), 7.5));
    // Each fin repeats its first point at the end, so it is closed and united as a filled area
    // rather than a stroked line.
    body = body.united(polyline({{80, 13}, {100, 4}, {99, 18}, {83, 21.5}, {80, 13}})); // fins
    body = body.united(polyline({{80, 27.5}, {100, 28}, {95, 42}, {80, 35}, {80, 27.5}}));
    return body;
}

// The tank on the diver's back with its valve and the regulator hose to the head.
QPainterPath diverTank() {
    QPainterPath tank;
    // One path holds two subpaths: the tank body and the valve at its front end, toward the head
    // at smaller x.
    tank.addRoundedRect(QRectF(21, 6, 32, 9.5), 4.5, 4.5);
    tank.addRect(QRectF(17.5, 8.5, 4, 4.5));
    return tank;
}

void paintSymbol(QPainter& painter, const QRectF& screen, TScreenSymbol symbol) {
    if (symbol == TScreenSymbol::None) {
        // A dive profile with depth below the surface line.
        painter.setPen(QPen(QColor(0x2E, 0x4A, 0x3C), screen.height() * 0.06, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        // The profile spans 76% of the screen width starting 12% in, and its depth runs from 30%
        // to 75% of the height. It descends, crosses the bottom, rises to a stop at 45% of the
        // depth, then returns to the surface.
        const qreal x = screen.left() + screen.width() * 0.12;
        const qreal w = screen.width() * 0.76;
        const qreal y = screen.top() + screen.height() * 0.3;
        const qreal h = screen.height() * 0.45;
        painter.drawPolyline(QPolygonF({{x, y},
                                        {x + w * 0.15, y + h},
                                        {x + w * 0.55, y + h},
                                        {x + w * 0.7, y + h * 0.45},
                                        {x + w * 0.85, y + h * 0.45},
                                        {x + w, y}}));
        return;
    }
    QString glyph;
    QColor color;
    switch (symbol) {
    case TScreenSymbol::Question:
        glyph = QStringLiteral("?");
        color = QColor(0x1F, 0x5F, 0xA8);
        break;
    case TScreenSymbol::Error:
        glyph = QStringLiteral("!");
        color = QColor(0xC0, 0x39, 0x2B);
        break;
    // Information, and any other value, shows a blue "i".
    default:
        glyph = QStringLiteral("i");
        color = QColor(0x1F, 0x5F, 0xA8);
        break;
    }
    QFont font = painter.font();
    font.setBold(true);
    // The glyph is 80% of the screen height, but never below 6 pixels: a 25-pixel screen gives 20,
    // and a 5-pixel screen gives 6 instead of 4.
    font.setPixelSize(std::max(6, qRound(screen.height() * 0.8)));
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(screen, Qt::AlignCenter, glyph);
}

} // namespace

void PaintWarningSign(QPainter& painter, const QRectF& area) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The box is 1.12 times as wide as it is high. The pen is 6% of the box width, and the
    // triangle is inset by that much, so the outline, centred on the triangle's edges, stays
    // inside the box.
    const QRectF box = fitted(area, 1.12);
    const qreal edge = box.width() * 0.06;
    const QRectF inner = box.adjusted(edge, edge, -edge, -edge);
    const QPolygonF triangle(
        {QPointF(inner.center().x(), inner.top()), inner.bottomRight(), inner.bottomLeft()});
    painter.setPen(
        QPen(QColor(0x20, 0x20, 0x20), edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(0xF5, 0xC2, 0x11));
    painter.drawPolygon(triangle);
    // The mark: a tapered bar and a dot, in the lower two thirds of the triangle.
    const qreal x = inner.center().x();
    // The mark is measured in tenths of the triangle's height. The bar runs from 3.2 to 6.9 tenths
    // and narrows from 1.1 to 0.6 tenths wide. The dot is centred at 8.2 with a radius of 0.5.
    const qreal unit = inner.height() / 10.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x20, 0x20, 0x20));
    painter.drawPolygon(QPolygonF({QPointF(x - unit * 0.55, inner.top() + unit * 3.2),
                                   QPointF(x + unit * 0.55, inner.top() + unit * 3.2),
                                   QPointF(x + unit * 0.3, inner.top() + unit * 6.9),
                                   QPointF(x - unit * 0.3, inner.top() + unit * 6.9)}));
    painter.drawEllipse(QPointF(x, inner.top() + unit * 8.2), unit * 0.5, unit * 0.5);
    painter.restore();
}

void PaintDiveComputer(QPainter& painter, const QRectF& area, TScreenSymbol symbol) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Aspect 0.8 matches the 40 x 50 grid. For example, an area of 80 x 120 gives an 80 x 100 box
    // and a unit of 2.
    const QRectF box = fitted(area, 0.8);
    const qreal unit = box.width() / 40.0; // drawn on a 40 x 50 grid

    // Converts a rectangle in grid units to device coordinates inside box.
    auto at = [&](qreal x, qreal y, qreal w, qreal h) {
        return QRectF(box.left() + x * unit, box.top() + y * unit, w * unit, h * unit);
    };

    // Strap.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3A, 0x3F, 0x44));
    // The strap pieces reach into the housing (rows 8 to 42). The housing, drawn later, covers
    // their inner ends, so this order matters.
    painter.drawRoundedRect(at(11, 0, 18, 14), 2 * unit, 2 * unit);
    painter.drawRoundedRect(at(11, 36, 18, 14), 2 * unit, 2 * unit);
    painter.setBrush(QColor(0x55, 0x5C, 0x63));
    for (qreal y : {41.0, 45.0})
        painter.drawEllipse(at(19, y, 2, 2));

    // Side buttons.
    painter.setBrush(QColor(0x9A, 0xA4, 0xAD));
    // The housing spans x 2.5 to 37.5, so each button sticks out 2.5 units: two on the left and
    // one on the right.
    painter.drawRoundedRect(at(0, 17, 4, 6), unit, unit);
    painter.drawRoundedRect(at(0, 27, 4, 6), unit, unit);
    painter.drawRoundedRect(at(36, 22, 4, 6), unit, unit);

    // Housing.
    const QRectF housing = at(2.5, 8, 35, 34);
    // A diagonal gradient from a lighter top-left to a darker bottom-right gives the metal look.
    // The corner radius and outline width scale with unit.
    QLinearGradient metal(housing.topLeft(), housing.bottomRight());
    metal.setColorAt(0, QColor(0x4F, 0x64, 0x78));
    metal.setColorAt(1, QColor(0x1C, 0x27, 0x33));
    painter.setBrush(metal);
    painter.setPen(QPen(QColor(0x12, 0x19, 0x21), unit * 0.6));
    painter.drawRoundedRect(housing, 7 * unit, 7 * unit);

    // Screen.
    const QRectF screen = at(7.5, 13, 25, 24);
    QLinearGradient lcd(screen.topLeft(), screen.bottomLeft());
    lcd.setColorAt(0, QColor(0xE4, 0xF0, 0xE6));
    lcd.setColorAt(1, QColor(0xC4, 0xD9, 0xC9));
    painter.setBrush(lcd);
    painter.setPen(QPen(QColor(0x0E, 0x14, 0x1A), unit * 0.8));
    painter.drawRoundedRect(screen, 3 * unit, 3 * unit);
    // The symbol is painted after the screen face so it lies on top. Its font and pen changes are
    // undone by the restore below.
    paintSymbol(painter, screen, symbol);
    painter.restore();
}

// The diver colour carries an alpha of 150, so the water gradient shows through the silhouette.
TSeaColors AboutSeaColors() {
    return {QColor(0xEE, 0xF8, 0xFA), QColor(0x9F, 0xCD, 0xDA), QColor(0x2A, 0x5F, 0x70, 150)};
}

TSeaColors SplashSeaColors() {
    // Money green at the surface.
    return {QColor(0xC0, 0xDC, 0xC0), QColor(0x94, 0xC2, 0x9A), QColor(0x2F, 0x5E, 0x3A, 140)};
}

void PaintSeaScene(QPainter& painter, const QRectF& area, const QRectF& diverArea,
                   const TSeaColors& colors) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient water(area.topLeft(), area.bottomLeft());
    water.setColorAt(0, colors.surface);
    water.setColorAt(1, colors.depth);
    painter.fillRect(area, water);

    // Light rays from the surface.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 45));
    const qreal w = area.width();
    const qreal h = area.height();
    // Three translucent rays start at 15%, 45% and 75% of the width. Each is 8% wide at the
    // surface and slants right to 15% wide at the bottom, spanning offsets +5% to +20%.
    for (qreal x : {0.15, 0.45, 0.75}) {
        const qreal top = area.left() + w * x;
        painter.drawPolygon(QPolygonF({{top, area.top()},
                                       {top + w * 0.08, area.top()},
                                       {top + w * 0.2, area.top() + h},
                                       {top + w * 0.05, area.top() + h}}));
    }

    // The diver and the bubbles from the regulator.
    const QRectF box = fitted(diverArea, 2.0);
    // From here on the painter works in the 100 x 50 design units of the diver paths. Aspect 2.0
    // keeps the scale equal on both axes: a 300 x 100 diver area gives a 200 x 100 box and a scale
    // of 2.
    painter.translate(box.topLeft());
    painter.scale(box.width() / 100.0, box.height() / 50.0);
    painter.setBrush(colors.diver);
    painter.drawPath(diverSilhouette());
    // darker(140) divides the diver colour's brightness by 1.4 for the tank and hose.
    painter.setBrush(colors.diver.darker(140));
    painter.drawPath(diverTank());
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colors.diver.darker(140), 1.2, Qt::SolidLine, Qt::RoundCap));
    // The regulator hose runs from the tank valve to the head. Pen widths here are in design units
    // because of the scale above.
    painter.drawPath(polyline({{18, 10.5}, {13, 11}, {9, 17}}));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colors.diver, 0.9));
    // The bubbles rise and grow. The last one lies above the design box (down to y -10.4), so it
    // can reach outside diverArea.
    painter.drawEllipse(QPointF(9, 10), 2.2, 2.2);
    painter.drawEllipse(QPointF(13, 2), 2.8, 2.8);
    painter.drawEllipse(QPointF(8, -7), 3.4, 3.4);
    // restore() also undoes the translate and scale.
    painter.restore();
}
