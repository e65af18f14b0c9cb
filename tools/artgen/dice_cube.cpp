// The rounded cube and round pips most dice sets share; each set gives its own colours.

#include "tools/artgen/dice_looks.h"
#include "tools/artgen/die_painter.h"
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/soft_effects.h"

#include <algorithm>
#include <cmath>

namespace artgen {

// Paints the rounded cube and its pips in layers, from the colours and proportions of a CubeLook
// or PipLook. paintCube fills the bevel, then the face, then an optional texture and the gloss,
// and ends with the outlines. paintPips goes through forEachPip, which sets position and radius,
// to paintRoundPip. The inset face shape comes from cubeFacePath, so textures can ask for the same
// outline.
QPainterPath cubeFacePath(qreal s, const CubeLook& look) {
  const qreal b = s * look.bevel;
  return roundedBox(QRectF(-s / 2 + b, -s / 2 + b, s - 2 * b, s - 2 * b), s * std::max(0.02, look.corner - 0.045));
}

void paintCube(QPainter& p, qreal s, const CubeLook& look,
               const std::function<void(QPainter&, const QPainterPath& face)>& texture) {
  const QRectF outer(-s / 2, -s / 2, s, s);
  const QPainterPath body = roundedBox(outer, s * look.corner);
  QLinearGradient rim(outer.topLeft(), outer.bottomRight());
  rim.setColorAt(0.0, look.rimLight);
  rim.setColorAt(0.35, look.rim);
  rim.setColorAt(0.7, look.rimDeep);
  rim.setColorAt(1.0, look.rimShadow);
  p.fillPath(body, rim);

  const QPainterPath face = cubeFacePath(s, look);
  QRadialGradient light(QPointF(-s * 0.18, -s * 0.22), s * 0.95);
  light.setColorAt(0.0, look.faceLight);
  light.setColorAt(0.55, look.face);
  light.setColorAt(1.0, look.faceDark);
  p.fillPath(face, light);

  p.save();
  p.setClipPath(face);
  // An empty std::function throws when called, hence the test. The texture runs under the gloss
  // and inside save and restore, so its pen, brush and clip don't leak out.
  if (texture) texture(p, face);
  QPainterPath window;
  // Most of this ellipse lies beyond the top left; its lower curve crosses the face as the edge of
  // a reflected window.
  window.addEllipse(QRectF(-s * 0.78, -s * 0.98, s * 1.35, s * 1.12));
  QLinearGradient sheen(QPointF(0, -s / 2), QPointF(0, s * 0.12));
  sheen.setColorAt(0.0, QColor(255, 255, 255, look.sheen));
  sheen.setColorAt(0.55, QColor(255, 255, 255, look.sheen / 4));
  sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.fillPath(window, sheen);
  QRadialGradient spot(QPointF(-s * 0.3, -s * 0.31), s * 0.16);
  // Capped because a sheen above 225 would push alpha past 255.
  spot.setColorAt(0.0, QColor(255, 255, 255, std::min(255, look.sheen + 30)));
  spot.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.fillRect(outer, spot);
  p.restore();

  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(withAlpha(look.rimLight, 0.3), s * 0.012));
  p.drawPath(face);
  p.setPen(QPen(look.edge, s * 0.012));
  p.drawPath(body);
}

void forEachPip(qreal s, int face, const std::function<void(QPointF at, qreal radius)>& pip, qreal share,
                qreal spread) {
  // With s = 100 and share 0.094 the radius is 9.4, or 12.22 for the single pip.
  for (const QPointF& unit : pipLayout(face)) pip(unit * s * spread, s * share * (face == 1 ? 1.3 : 1.0));
}

void paintRoundPip(QPainter& p, QPointF at, qreal r, const PipLook& look) {
  QPainterPath pip;
  pip.addEllipse(at, r, r);
  QRadialGradient fill(at + QPointF(r * 0.25, r * 0.3), r * 1.2);
  fill.setColorAt(0.0, look.light);
  fill.setColorAt(0.7, look.base);
  fill.setColorAt(1.0, look.dark);
  p.fillPath(pip, fill);
  if (look.well.alpha() > 0) {
    // A hollow: the rim hides its top-left wall from the light.
    const qreal toDevice = std::sqrt(std::abs(p.worldTransform().determinant()));
    // Offset and blur are converted to device pixels: under a 2x painter the determinant is 4 and
    // its root 2, so r = 10 gives an offset of (4.4, 5.6).
    paintInnerShadow(p, pip, QPointF(r * 0.22, r * 0.28) * toDevice, r * 0.2 * toDevice + 0.4, look.well);
  }
  p.setPen(QPen(withAlpha(look.dark, 0.45), std::max<qreal>(0.6, r * 0.07)));
  p.setBrush(Qt::NoBrush);
  p.drawPath(pip);
}

void paintPips(QPainter& p, qreal s, int face, const PipLook& look) {
  forEachPip(
      s, face, [&](QPointF at, qreal r) { paintRoundPip(p, at, r, look); }, look.share);
}

}  // namespace artgen
