#pragma once
// The glossy red die every picture uses: on the tray, in the icon, on the trophy, under the banner.

#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <vector>

namespace artgen {

enum class DieDetail {
  Full,    // bevel, gloss, recessed pips: for anything shown at 40 px and more
  Simple,  // flat shading, plain pips and a dark outline so tiny icons stay legible
};

struct DiePose {
  QPointF centre;
  qreal size = 100;  // side of the die in canvas pixels
  qreal angle = 0;   // degrees, clockwise
};

// Pip centres of face 1..6 in units of the pip spread, from the die's centre (-1, 0 or 1 each way).
std::vector<QPointF> pipLayout(int face);

// The die's silhouette, for shadows and glows.
QPainterPath dieSilhouette(const DiePose& pose);

// Paints face 1..6. Light always comes from the top left of the canvas, whatever the angle.
void paintDie(QPainter& painter, const DiePose& pose, int face, DieDetail detail = DieDetail::Full);

}  // namespace artgen
