#include "tools/artgen/die_painter.h"

#include "tools/artgen/paint_kit.h"
#include "tools/artgen/soft_effects.h"

#include <QPaintEngine>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {
namespace {

constexpr qreal kCornerShare = 0.20;  // corner radius as a share of the side
constexpr qreal kBevelShare = 0.055;  // width of the lit/shaded rim
constexpr qreal kPipShare = 0.094;    // pip radius
constexpr qreal kPipSpread = 0.262;   // pip distance from the centre

const QColor kRedBright(255, 92, 76);
const QColor kRed(214, 28, 36);
const QColor kRedDeep(160, 12, 24);
const QColor kRedShadow(96, 4, 14);

bool isVectorDevice(QPainter& p) { return p.paintEngine() && p.paintEngine()->type() == QPaintEngine::SVG; }

QRectF sideBox(qreal size) { return {-size / 2, -size / 2, size, size}; }

// Maps a point given in canvas directions (relative to the die centre) into the die's own frame,
// so gradients keep the light at the top left while the die turns.
QPointF litFrame(qreal angle, QPointF p) { return QTransform().rotate(-angle).map(p); }

void paintPip(QPainter& p, QPointF at, qreal radius, qreal angle, DieDetail detail) {
  QPainterPath pip;
  pip.addEllipse(at, radius, radius);
  if (detail == DieDetail::Simple) {
    p.fillPath(pip, QColor(255, 252, 246));
    return;
  }
  QRadialGradient fill(at + litFrame(angle, QPointF(radius * 0.25, radius * 0.3)), radius * 1.2);
  fill.setColorAt(0.0, QColor(255, 255, 255));
  fill.setColorAt(0.7, QColor(248, 244, 238));
  fill.setColorAt(1.0, QColor(228, 220, 214));
  p.fillPath(pip, fill);
  // Recessed: the rim hides the top-left wall from the light.
  if (isVectorDevice(p)) {
    // A scalable picture takes no pixel effects: a gradient from the shaded wall instead.
    QLinearGradient wall(at + litFrame(angle, QPointF(-radius, -radius) * 0.7), at);
    wall.setColorAt(0.0, QColor(70, 0, 8, 150));
    wall.setColorAt(1.0, QColor(70, 0, 8, 0));
    p.fillPath(pip, wall);
  } else {
    const qreal toDevice = std::sqrt(std::abs(p.worldTransform().determinant()));
    paintInnerShadow(p, pip, QPointF(radius * 0.22, radius * 0.28) * toDevice, radius * 0.2 * toDevice + 0.4,
                     QColor(70, 0, 8, 150));
  }
  p.setPen(QPen(QColor(90, 0, 10, 110), std::max<qreal>(0.6, radius * 0.07)));
  p.setBrush(Qt::NoBrush);
  p.drawPath(pip);
}

}  // namespace

std::vector<QPointF> pipLayout(int face) {
  const QPointF c(0, 0), tl(-1, -1), tr(1, -1), ml(-1, 0), mr(1, 0), bl(-1, 1), br(1, 1);
  switch (face) {
    case 1: return {c};
    case 2: return {tr, bl};
    case 3: return {tr, c, bl};
    case 4: return {tl, tr, bl, br};
    case 5: return {tl, tr, c, bl, br};
    default: return {tl, tr, ml, mr, bl, br};
  }
}

QPainterPath dieSilhouette(const DiePose& pose) {
  QPainterPath body = roundedBox(sideBox(pose.size), pose.size * kCornerShare);
  return QTransform().translate(pose.centre.x(), pose.centre.y()).rotate(pose.angle).map(body);
}

void paintDie(QPainter& p, const DiePose& pose, int face, DieDetail detail) {
  const qreal s = pose.size;
  const qreal a = pose.angle;
  p.save();
  p.translate(pose.centre);
  p.rotate(a);

  const QRectF outer = sideBox(s);
  const QPainterPath body = roundedBox(outer, s * kCornerShare);

  // Rim: lit on the top-left edges, in shade on the bottom-right ones.
  QLinearGradient rim(litFrame(a, QPointF(-s / 2, -s / 2)), litFrame(a, QPointF(s / 2, s / 2)));
  rim.setColorAt(0.0, kRedBright);
  rim.setColorAt(0.35, kRed);
  rim.setColorAt(0.7, kRedDeep);
  rim.setColorAt(1.0, kRedShadow);
  p.fillPath(body, rim);

  const qreal bevel = detail == DieDetail::Full ? s * kBevelShare : s * 0.04;
  const QRectF faceBox = outer.adjusted(bevel, bevel, -bevel, -bevel);
  const QPainterPath facePath = roundedBox(faceBox, s * (kCornerShare - 0.045));
  QRadialGradient top(litFrame(a, QPointF(-s * 0.18, -s * 0.22)), s * 0.95);
  top.setColorAt(0.0, QColor(242, 58, 52));
  top.setColorAt(0.55, QColor(206, 22, 32));
  top.setColorAt(1.0, QColor(150, 10, 22));
  p.fillPath(facePath, top);

  if (detail == DieDetail::Full) {
    // Everything below stays on the face: paths are cut to it rather than clipped, so the
    // same painting also makes a plain scalable picture.
    // A soft window reflection across the upper part of the face.
    QPainterPath sheen;
    sheen.addEllipse(QRectF(-s * 0.78, -s * 0.98, s * 1.35, s * 1.12));
    sheen = sheen.intersected(facePath);
    QLinearGradient sheenFill(litFrame(a, QPointF(0, -s / 2)), litFrame(a, QPointF(0, s * 0.12)));
    sheenFill.setColorAt(0.0, QColor(255, 255, 255, 120));
    sheenFill.setColorAt(0.55, QColor(255, 255, 255, 34));
    sheenFill.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillPath(sheen, sheenFill);
    // The corner nearest the light catches a bright spot.
    QRadialGradient spot(litFrame(a, QPointF(-s * 0.3, -s * 0.31)), s * 0.16);
    spot.setColorAt(0.0, QColor(255, 255, 255, 150));
    spot.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillPath(facePath, spot);
    // And the far corner falls into shade.
    QRadialGradient shade(litFrame(a, QPointF(s * 0.55, s * 0.55)), s * 0.75);
    shade.setColorAt(0.0, QColor(60, 0, 8, 110));
    shade.setColorAt(1.0, QColor(60, 0, 8, 0));
    p.fillPath(facePath, shade);

    // A thin lighter lip where the face meets the rim, then a crisp dark edge round the body.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 170, 160, 70), s * 0.012));
    p.drawPath(facePath);
    p.setPen(QPen(QColor(80, 0, 10, 200), s * 0.012));
    p.drawPath(body);
  } else {
    QLinearGradient gloss(litFrame(a, QPointF(0, -s / 2)), litFrame(a, QPointF(0, 0)));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 90));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillPath(facePath, gloss);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 0, 8, 230), std::max<qreal>(1.0, s * 0.06)));
    p.drawPath(roundedBox(outer.adjusted(s * 0.03, s * 0.03, -s * 0.03, -s * 0.03), s * kCornerShare));
  }

  const qreal spread = s * kPipSpread;
  qreal pipRadius = s * kPipShare;
  if (detail == DieDetail::Simple) pipRadius = s * 0.105;
  for (const QPointF& unit : pipLayout(face)) {
    const qreal r = face == 1 ? pipRadius * 1.3 : pipRadius;
    paintPip(p, unit * spread, r, a, detail);
  }
  p.restore();
}

}  // namespace artgen
