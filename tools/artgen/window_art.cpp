// The small gold pieces of the main window: score marker, kept-row divider and the title bar.

#include "tools/artgen/artwork.h"
#include "tools/artgen/die_painter.h"
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/soft_effects.h"

#include <QPainterPathStroker>

namespace artgen {

QImage drawMarker() {
  QImage image = transparentCanvas(16, 16);
  QPainter p(&image);
  smoothHints(p);

  // A downward triangle whose corners are rounded by growing it with a round-joined stroke.
  QPainterPath sharp;
  sharp.moveTo(3.0, 3.2);
  sharp.lineTo(13.0, 3.2);
  sharp.lineTo(8.0, 12.0);
  sharp.closeSubpath();
  QPainterPathStroker grow;
  grow.setWidth(2.4);
  grow.setJoinStyle(Qt::RoundJoin);
  const QPainterPath shape = sharp.united(grow.createStroke(sharp)).simplified();

  paintGlow(p, shape, 1.1, QColor(255, 210, 70, 190));
  paintShadow(p, shape, QPointF(0, 0.8), 0.7, QColor(0, 0, 0, 150));

  QLinearGradient fill(0, 2, 0, 13);
  fill.setColorAt(0.0, QColor(255, 253, 214));
  fill.setColorAt(0.35, QColor(255, 222, 72));
  fill.setColorAt(1.0, QColor(234, 146, 18));
  p.fillPath(shape, fill);
  p.setPen(QPen(QColor(90, 44, 0, 230), 0.9));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shape);

  // A glint along the top edge.
  p.setPen(QPen(QColor(255, 255, 240, 220), 1.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4.6, 3.4), QPointF(10.4, 3.4));
  return image;
}

QImage drawDivider() {
  QImage image = transparentCanvas(10, 116);
  QPainter p(&image);
  smoothHints(p);

  const QRectF bar(3.0, 3.0, 4.0, 110.0);
  const QPainterPath shape = roundedBox(bar, 2.0);
  paintGlow(p, shape, 1.6, QColor(255, 214, 110, 150));

  // Lit like a polished rod: bright just left of centre, darker at both sides.
  QLinearGradient rod(bar.left(), 0, bar.right(), 0);
  rod.setColorAt(0.0, QColor(150, 104, 30));
  rod.setColorAt(0.35, QColor(255, 246, 210));
  rod.setColorAt(0.6, QColor(236, 196, 96));
  rod.setColorAt(1.0, QColor(120, 78, 16));
  p.fillPath(shape, rod);

  // Fade the ends a touch so the bar reads as a slim light rather than a stick.
  QLinearGradient ends(0, bar.top(), 0, bar.bottom());
  ends.setColorAt(0.0, QColor(0, 0, 0, 70));
  ends.setColorAt(0.08, QColor(0, 0, 0, 0));
  ends.setColorAt(0.92, QColor(0, 0, 0, 0));
  ends.setColorAt(1.0, QColor(0, 0, 0, 70));
  p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  p.fillPath(shape, ends);
  return image;
}

QImage drawTitleStrip() {
  constexpr int w = 778;
  constexpr int h = 42;
  QImage image = transparentCanvas(w, h);
  QPainter p(&image);
  smoothHints(p);

  const QRectF box(0.5, 0.5, w - 1.0, h - 1.0);
  const QPainterPath bar = roundedBox(box, 12);

  QLinearGradient body(0, 0, 0, h);
  body.setColorAt(0.0, QColor(30, 42, 92));
  body.setColorAt(0.45, QColor(14, 20, 50));
  body.setColorAt(1.0, QColor(2, 3, 10));
  p.fillPath(bar, body);
  // Deepen the right end towards black, where the wordmark glows.
  QLinearGradient toBlack(0, 0, w, 0);
  toBlack.setColorAt(0.0, QColor(0, 0, 0, 0));
  toBlack.setColorAt(0.55, QColor(0, 0, 0, 0));
  toBlack.setColorAt(1.0, QColor(0, 0, 0, 110));
  p.fillPath(bar, toBlack);

  // Gloss on the upper half.
  p.save();
  p.setClipPath(bar);
  QLinearGradient gloss(0, 0, 0, h * 0.5);
  gloss.setColorAt(0.0, QColor(255, 255, 255, 46));
  gloss.setColorAt(1.0, QColor(255, 255, 255, 4));
  p.fillPath(roundedBox(QRectF(2, 1.5, w - 4, h * 0.48), 10), gloss);
  p.restore();

  // The gold rule along the bottom, fading out before the rounded ends.
  QLinearGradient rule(8, 0, w - 8, 0);
  rule.setColorAt(0.0, QColor(240, 190, 70, 0));
  rule.setColorAt(0.04, QColor(240, 190, 70, 255));
  rule.setColorAt(0.5, QColor(255, 232, 150, 255));
  rule.setColorAt(0.96, QColor(240, 190, 70, 255));
  rule.setColorAt(1.0, QColor(240, 190, 70, 0));
  p.fillRect(QRectF(8, h - 4.5, w - 16, 2.0), rule);
  p.fillRect(QRectF(8, h - 2.5, w - 16, 1.0), QColor(40, 24, 0, 160));

  p.setPen(QPen(QColor(0, 0, 0, 200), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(bar);

  // Wordmark on the right, two small dice before it.
  const QFont font = pixelFont("DejaVu Sans", 23, true, true);
  QPainterPath word;
  word.addText(0, 0, font, "Tumblepip");
  const QRectF wordBox = word.boundingRect();
  word.translate(w - 22 - wordBox.right(), 28.5);
  paintShadow(p, word, QPointF(0, 1.5), 1.2, QColor(0, 0, 0, 220));
  QLinearGradient wordFill(0, 28.5 - 17, 0, 28.5 + 1);
  wordFill.setColorAt(0.0, QColor(255, 244, 190));
  wordFill.setColorAt(0.5, QColor(246, 200, 70));
  wordFill.setColorAt(1.0, QColor(200, 130, 20));
  p.fillPath(word, wordFill);

  const qreal diceRight = word.boundingRect().left() - 10;
  paintShadow(p, dieSilhouette({QPointF(diceRight - 38, 20), 24, -14}), QPointF(0, 1.5), 1.2, QColor(0, 0, 0, 180));
  paintDie(p, {QPointF(diceRight - 38, 20), 24, -14}, 5);
  paintShadow(p, dieSilhouette({QPointF(diceRight - 12, 21), 22, 12}), QPointF(0, 1.5), 1.2, QColor(0, 0, 0, 180));
  paintDie(p, {QPointF(diceRight - 12, 21), 22, 12}, 1);
  return image;
}

}  // namespace artgen
