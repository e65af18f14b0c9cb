#include "assets/banner_title.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/soft_effects.h"

namespace tp::art {

namespace {

// The title is laid out on a canvas twice its logical size, as the build's pictures are.
constexpr qreal kDesignScale = 2.0;
constexpr QSizeF kDesign(742, 294);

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

QFont titleFont() {
  QFont font("DejaVu Serif");
  font.setPixelSize(96);
  font.setBold(true);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
  font.setStretch(QFont::SemiCondensed);
  return font;
}

}  // namespace

QImage drawBannerTitle(const QString& title, qreal pixelRatio) {
  const qreal toDevice = pixelRatio / kDesignScale;
  QImage image(static_cast<int>(std::ceil(kDesign.width() * toDevice)),
               static_cast<int>(std::ceil(kDesign.height() * toDevice)), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  p.scale(toDevice, toDevice);

  QPainterPath text = archedText(titleFont(), title, QPointF(371, 118), 16);
  // Fit the arch inside the top band with room for the outline and shadow: a long title is set
  // smaller, a short one no taller than the band above the dice.
  const QRectF box = text.boundingRect();
  const qreal fit = std::min(696.0 / box.width(), 112.0 / box.height());
  text = QTransform().translate(371, 0).scale(fit, fit).translate(-box.center().x(), 0).map(text);
  text.translate(0, 24 - text.boundingRect().top());
  const QRectF tb = text.boundingRect();

  // Deep shadow, then a dark outer outline, then a warm inner outline: the embossed edge. The
  // soft effects are measured in device pixels.
  paintShadow(p, text, QPointF(0, 7) * toDevice, 5 * toDevice, QColor(0, 16, 60, 170));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(56, 24, 0), 13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(text);
  p.setPen(QPen(QColor(176, 104, 10), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(text);

  QLinearGradient gold(0, tb.top(), 0, tb.bottom());
  gold.setColorAt(0.0, QColor(255, 252, 220));
  gold.setColorAt(0.3, QColor(255, 224, 96));
  gold.setColorAt(0.55, QColor(236, 170, 30));
  gold.setColorAt(0.56, QColor(214, 140, 16));
  gold.setColorAt(1.0, QColor(255, 206, 80));
  p.fillPath(text, gold);
  // Bevel: light along the upper-left inside edge, shade along the lower-right.
  paintInnerShadow(p, text, QPointF(-2.5, -3) * toDevice, 1.6 * toDevice, QColor(120, 60, 0, 200));
  paintInnerShadow(p, text, QPointF(2, 2.5) * toDevice, 1.4 * toDevice, QColor(255, 255, 235, 210));

  paintSparkle(p, QPointF(tb.left() + 12, tb.top() + 14), 18);
  paintSparkle(p, QPointF(tb.right() - 22, tb.top() + 8), 22);
  paintSparkle(p, QPointF(tb.center().x() + 44, tb.top() + 14), 12);
  p.end();
  image.setDevicePixelRatio(pixelRatio);
  return image;
}

QImage drawRibbonText(const QString& text, const QSizeF& band, qreal pixelRatio) {
  QImage image(static_cast<int>(std::ceil(band.width() * pixelRatio)),
               static_cast<int>(std::ceil(band.height() * pixelRatio)), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  p.scale(pixelRatio, pixelRatio);
  // The build's pictures are drawn at twice their size; the soft effects are in device pixels.
  const qreal toDevice = pixelRatio / kDesignScale;

  const qreal h = band.height();
  QFont font("Comic Neue");
  font.setPixelSize(std::max(1, qRound(h * 0.78)));
  font.setBold(true);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  QPainterPath letters;
  letters.addText(0, 0, font, text);
  // Centred on the band, a longer word set narrower to keep clear of the band's rounded ends.
  const QRectF lb = letters.boundingRect();
  const qreal outline = h * 0.09;
  const qreal room = band.width() - h - outline;
  const qreal narrower = lb.width() > room ? room / lb.width() : 1.0;
  letters = QTransform()
                .translate(band.width() / 2, h / 2)
                .scale(narrower, 1.0)
                .translate(-lb.center().x(), -lb.center().y())
                .map(letters);

  paintShadow(p, letters, QPointF(0, h * 0.05) * toDevice, h * 0.04 * toDevice, QColor(60, 0, 10, 200));
  p.setPen(QPen(QColor(96, 30, 0), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(letters);
  const QRectF tb = letters.boundingRect();
  QLinearGradient gold(0, tb.top(), 0, tb.bottom());
  gold.setColorAt(0.0, QColor(255, 250, 210));
  gold.setColorAt(0.45, QColor(255, 214, 70));
  gold.setColorAt(1.0, QColor(220, 140, 20));
  p.fillPath(letters, gold);
  p.end();
  image.setDevicePixelRatio(pixelRatio);
  return image;
}

}  // namespace tp::art
