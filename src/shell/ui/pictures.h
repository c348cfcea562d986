#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// The pictures of the shell's forms, drawn in code so they stay sharp at every scale.

// What the dive computer in a message dialog shows on its screen.
enum class TScreenSymbol { None, Question, Error, Information };

// A wrist dive computer filling area (kept in proportion, centred).
void PaintDiveComputer(QPainter& painter, const QRectF& area, TScreenSymbol symbol);

// A warning sign: a yellow triangle with a black exclamation mark, filling area (kept in
// proportion, centred).
void PaintWarningSign(QPainter& painter, const QRectF& area);

// Colours of an underwater scene.
struct TSeaColors {
    QColor surface; // top of the water
    QColor depth;   // bottom of the water
    QColor diver;   // the silhouette
};

TSeaColors AboutSeaColors();
TSeaColors SplashSeaColors();

// Water with light rays and a swimming diver whose silhouette fills diverArea (kept in
// proportion) trailing bubbles; the water fills area.
void PaintSeaScene(QPainter& painter, const QRectF& area, const QRectF& diverArea,
                   const TSeaColors& colors);
