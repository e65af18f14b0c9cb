/*
 * Builds the canvases, colours, fonts and outlines that the painters start from. Apart from
 * smoothHints, which changes the painter handed to it, each function returns a new value and
 * leaves its arguments alone.
 */
#include "tools/artgen/paint_kit.h"

#include <QFontInfo>
#include <QtGlobal>

#include <algorithm>

namespace artgen {

QImage transparentCanvas(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, which would show wherever nothing is painted.
  image.fill(Qt::transparent);
  return image;
}

void smoothHints(QPainter& painter) {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
}

QColor mixColor(const QColor& a, const QColor& b, qreal t) {
  // Outside 0 to 1 the mix could leave the range fromRgbF accepts.
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                          static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor withAlpha(const QColor& c, qreal alpha) {
  QColor out = c;
  out.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
  return out;
}

QFont pixelFont(const QString& family, qreal pixelSize, bool bold, bool italic) {
  QFont font(family);
  // Qt needs a pixel size above zero, so a request such as 0.3, which rounds to 0, becomes 1.
  font.setPixelSize(std::max(1, qRound(pixelSize)));
  font.setBold(bold);
  font.setItalic(italic);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  // The art still builds with a stand-in font, but say so: it will look different.
  const QString found = QFontInfo(font).family();
  // QFontInfo names the font Qt matched, whereas font.family() would only repeat the request.
  if (found.compare(family, Qt::CaseInsensitive) != 0)
    qWarning("artgen: font \"%s\" not installed, using \"%s\"", qPrintable(family), qPrintable(found));
  return font;
}

QPainterPath centredTextPath(const QFont& font, const QString& text, QPointF anchor) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF box = path.boundingRect();
  // Centres the drawn outline, not the text's advance width: a box from 2 to 42 with anchor.x =
  // 100 moves by 78 and spans 80 to 120. The text was laid out at y = 0, so anchor.y becomes the
  // baseline.
  path.translate(anchor.x() - box.center().x(), anchor.y());
  return path;
}

QPainterPath roundedBox(const QRectF& rect, qreal radius) {
  // A 60 x 10 box asked for radius 8 gets 5.
  const qreal r = std::min(radius, std::min(rect.width(), rect.height()) / 2.0);
  QPainterPath path;
  path.addRoundedRect(rect, r, r);
  return path;
}

QLinearGradient goldGradient(QPointF from, QPointF to) {
  QLinearGradient g(from, to);
  g.setColorAt(0.00, tone::goldDeep);
  g.setColorAt(0.18, tone::gold);
  g.setColorAt(0.34, tone::goldLight);
  g.setColorAt(0.52, tone::gold);
  g.setColorAt(0.80, tone::goldDeep);
  g.setColorAt(1.00, tone::goldDark);
  return g;
}

}  // namespace artgen
