// The pointing-hand cursor: a white glove with a black outline, index finger straight up.

#include "assets/hand_hotspot.h"
#include "tools/artgen/artwork.h"
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/soft_effects.h"

namespace artgen {
namespace {

// Shapes are laid out on the 32 x 32 logical grid and scaled up by kScale when painted.
QPainterPath capsule(const QRectF& box, qreal radius) { return roundedBox(box, radius); }

}  // namespace

QImage drawHandPointer() {
  QImage image = transparentCanvas(64, 64);
  QPainter p(&image);
  smoothHints(p);
  p.scale(kScale, kScale);

  // The fingertip's outer edge lands on the hotspot row.
  const qreal tipX = tp::kHandHotspotX + 0.5;
  const qreal fingerHalf = 3.0;
  const QRectF indexBox(tipX - fingerHalf, tp::kHandHotspotY - 0.1, 2 * fingerHalf, 17.5);
  const QPainterPath index = capsule(indexBox, fingerHalf);
  const QPainterPath middle = capsule(QRectF(indexBox.right() - 0.4, 10.6, 4.8, 9.6), 2.4);
  const QPainterPath ring = capsule(QRectF(indexBox.right() + 4.2, 11.8, 4.4, 9.2), 2.2);
  const QPainterPath pinky = capsule(QRectF(indexBox.right() + 8.4, 13.4, 3.8, 8.0), 1.9);
  const QPainterPath palm = capsule(QRectF(indexBox.left(), 15.0, 20.0, 12.0), 4.2);
  QPainterPath thumb;
  {
    QPainterPath t = capsule(QRectF(-2.4, -5.6, 4.8, 11.2), 2.4);
    QTransform place;
    place.translate(indexBox.left() - 0.6, 20.2);
    place.rotate(-42);
    thumb = place.map(t);
  }
  const QPainterPath cuff = capsule(QRectF(indexBox.left() + 1.6, 26.0, 16.4, 5.2), 1.6);

  QPainterPath glove = index.united(middle).united(ring).united(pinky).united(palm).united(thumb);
  glove = glove.simplified();

  // A small drop shadow so the cursor reads on light and dark alike.
  paintShadow(p, glove.united(cuff), QPointF(1.2, 1.6), 1.3, QColor(0, 0, 0, 110));

  const QColor outline(0, 0, 0);
  const qreal line = 1.15;
  QLinearGradient cloth(0, 0, 26, 30);
  cloth.setColorAt(0.0, QColor(255, 255, 255));
  cloth.setColorAt(0.6, QColor(246, 246, 242));
  cloth.setColorAt(1.0, QColor(214, 214, 210));
  p.fillPath(glove, cloth);

  // Folds and finger gaps: short strokes, thinner than the silhouette.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(40, 40, 40), 0.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(indexBox.right(), 11.8), QPointF(indexBox.right(), 17.6));
  p.drawLine(QPointF(indexBox.right() + 4.3, 13.6), QPointF(indexBox.right() + 4.3, 18.0));
  p.drawLine(QPointF(indexBox.right() + 8.5, 15.0), QPointF(indexBox.right() + 8.5, 18.6));
  // Thumb's edge against the palm.
  p.setPen(QPen(QColor(40, 40, 40), 0.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(indexBox.left() + 0.4, 19.2), QPointF(indexBox.left() + 3.6, 22.8));

  p.setPen(QPen(outline, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(glove);

  // The cuff, a little grey, with a seam.
  QLinearGradient cuffFill(0, 26, 0, 31);
  cuffFill.setColorAt(0.0, QColor(236, 236, 232));
  cuffFill.setColorAt(1.0, QColor(196, 196, 192));
  p.fillPath(cuff, cuffFill);
  p.setPen(QPen(outline, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(cuff);
  p.setPen(QPen(QColor(110, 110, 110), 0.6));
  p.drawLine(QPointF(cuff.boundingRect().left() + 1.4, 28.6), QPointF(cuff.boundingRect().right() - 1.4, 28.6));
  return image;
}

}  // namespace artgen
