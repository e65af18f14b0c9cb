#pragma once
// The painters of the dice sets. Each paints one face of its die centred on the painter's
// origin, `side` canvas pixels across, lit from the top left.

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace artgen {

// A rounded cube seen face on: its bevel, its face and the gloss over it.
struct CubeLook {
  QColor rimLight, rim, rimDeep, rimShadow;  // the bevel, from the lit corner to the far one
  QColor faceLight, face, faceDark;          // the face under a soft light
  QColor edge;                               // the crisp outline round the body
  qreal corner = 0.20;                       // corner radius, as a share of the side
  qreal bevel = 0.055;
  int sheen = 110;  // strength of the window reflection, 0-255
};

// Round pips sunk into the face (or painted flush on it).
struct PipLook {
  QColor light, base, dark;  // from the lit side of the pip to its rim
  QColor well;               // shade inside the hollow; transparent for painted pips
  qreal share = 0.094;       // radius as a share of the side
};

QPainterPath cubeFacePath(qreal side, const CubeLook& look);
// Body, face and sheen; `texture` (may be empty) paints over the face, clipped to it.
void paintCube(QPainter& p, qreal side, const CubeLook& look,
               const std::function<void(QPainter&, const QPainterPath& face)>& texture = {});

// Calls `pip` for each pip of the face with its centre and radius (the single pip is larger).
void forEachPip(qreal side, int face, const std::function<void(QPointF at, qreal radius)>& pip, qreal share = 0.094,
                qreal spread = 0.262);
void paintRoundPip(QPainter& p, QPointF at, qreal radius, const PipLook& look);
void paintPips(QPainter& p, qreal side, int face, const PipLook& look);

// The sets, one painter each (dice_classic.cpp, dice_novelty.cpp).
void paintBlueFace(QPainter& p, qreal side, int face);
void paintGreenFace(QPainter& p, qreal side, int face);
void paintWhiteFace(QPainter& p, qreal side, int face);
void paintIvoryFace(QPainter& p, qreal side, int face);
void paintAntiqueFace(QPainter& p, qreal side, int face);
void paintOneFiveFace(QPainter& p, qreal side, int face);
void paintHeartsFace(QPainter& p, qreal side, int face);
void paintBrightFace(QPainter& p, qreal side, int face);
void paintCartoonFace(QPainter& p, qreal side, int face);
void paintBubblesFace(QPainter& p, qreal side, int face);
void paintCloudsFace(QPainter& p, qreal side, int face);
void paintDigitalFace(QPainter& p, qreal side, int face);
void paintMarblesFace(QPainter& p, qreal side, int face);
void paintRomanFace(QPainter& p, qreal side, int face);
void paintSpheresFace(QPainter& p, qreal side, int face);

// Outlines that are not a rounded square, for the shadow each die casts on its tray.
QPainterPath cloudOutline(qreal side);
QPainterPath sphereOutline(qreal side);

}  // namespace artgen
