// The best-scores window: an embossed gold "High Rollers" title and three sixes beneath it.

#include "tools/artgen/artwork.h"
#include "tools/artgen/die_painter.h"
#include "tools/artgen/festive_painter.h"
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/soft_effects.h"

#include <QFontMetricsF>

#include <cmath>
#include <numbers>

namespace artgen {
namespace {

// Lays the text out letter by letter along a gentle arch whose middle sits at `apex`.
QPainterPath archedText(const QFont& font, const QString& text, QPointF apex, qreal sagitta) {
  const QFontMetricsF metrics(font);
  const qreal total = metrics.horizontalAdvance(text);
  const qreal halfSpan = total / 2.0;
  // Circle through the two ends and the apex.
  const qreal radius = (halfSpan * halfSpan + sagitta * sagitta) / (2.0 * sagitta);
  const QPointF centre(apex.x(), apex.y() + radius);
  QPainterPath out;
  qreal pen = -halfSpan;
  for (const QChar ch : text) {
    const qreal advance = metrics.horizontalAdvance(ch);
    const qreal mid = pen + advance / 2.0;
    const qreal angle = mid / radius;  // radians along the arch
    QPainterPath glyph;
    glyph.addText(-advance / 2.0, 0, font, QString(ch));
    QTransform place;
    place.translate(centre.x() + radius * std::sin(angle), centre.y() - radius * std::cos(angle));
    place.rotate(angle * 180.0 / std::numbers::pi);
    out.addPath(place.map(glyph));
    pen += advance;
  }
  return out;
}

}  // namespace

QImage drawHighRollersBanner() {
  QImage image = transparentCanvas(742, 294);
  QPainter p(&image);
  smoothHints(p);

  QFont font = pixelFont("DejaVu Serif", 96, true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
  font.setStretch(QFont::SemiCondensed);
  QPainterPath title = archedText(font, "High Rollers", QPointF(371, 118), 16);
  // Fit the arch inside the top band with room for the outline and shadow.
  const QRectF box = title.boundingRect();
  const qreal fit = 696.0 / box.width();
  title = QTransform().translate(371, 0).scale(fit, fit).translate(-box.center().x(), 0).map(title);
  title.translate(0, 24 - title.boundingRect().top());
  const QRectF tb = title.boundingRect();

  // Deep shadow, then a dark outer outline, then a warm inner outline: the embossed edge.
  paintShadow(p, title, QPointF(0, 7), 5, QColor(0, 16, 60, 170));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(56, 24, 0), 13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(title);
  p.setPen(QPen(QColor(176, 104, 10), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(title);

  QLinearGradient gold(0, tb.top(), 0, tb.bottom());
  gold.setColorAt(0.0, QColor(255, 252, 220));
  gold.setColorAt(0.3, QColor(255, 224, 96));
  gold.setColorAt(0.55, QColor(236, 170, 30));
  gold.setColorAt(0.56, QColor(214, 140, 16));
  gold.setColorAt(1.0, QColor(255, 206, 80));
  p.fillPath(title, gold);
  // Bevel: light along the upper-left inside edge, shade along the lower-right.
  paintInnerShadow(p, title, QPointF(-2.5, -3), 1.6, QColor(120, 60, 0, 200));
  paintInnerShadow(p, title, QPointF(2, 2.5), 1.4, QColor(255, 255, 235, 210));

  paintSparkle(p, QPointF(tb.left() + 12, tb.top() + 14), 18);
  paintSparkle(p, QPointF(tb.right() - 22, tb.top() + 8), 22);
  paintSparkle(p, QPointF(tb.center().x() + 44, tb.top() + 14), 12);
  return image;
}

QImage drawHighRollersDice() {
  QImage image = transparentCanvas(380, 124);
  QPainter p(&image);
  smoothHints(p);
  const DiePose poses[] = {
      {QPointF(72, 62), 86, -11},
      {QPointF(190, 56), 90, 0},
      {QPointF(308, 62), 86, 10},
  };
  for (const DiePose& pose : poses) paintShadow(p, dieSilhouette(pose), QPointF(3, 7), 5, QColor(0, 12, 60, 150));
  for (const DiePose& pose : poses) paintDie(p, pose, 6);
  return image;
}

}  // namespace artgen
