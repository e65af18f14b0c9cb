// pipcore's windows: green baize with a gold rule, and plum buttons to match the game's satin.
// Yellow text outlined in black is drawn over all of them, and the scorepad fills its current
// row with a deep purple: the baize stays dark and even enough for both.

#include "tools/artgen/library_art.h"
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/soft_effects.h"

#include <QRandomGenerator>

#include <algorithm>

namespace artgen {
namespace {

const QColor kBaizeLight(34, 112, 70);
const QColor kBaizeMid(14, 72, 44);
const QColor kBaizeDark(4, 30, 20);

// A fine, even grain, so the cloth does not read as a flat gradient.
void addGrain(QImage& image, quint32 seed, int strength) {
  QRandomGenerator rng(seed);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int d = static_cast<int>(rng.bounded(2 * strength + 1)) - strength;
      const QRgb c = line[x];
      line[x] = qRgba(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                      std::clamp(qBlue(c) + d, 0, 255), qAlpha(c));
    }
  }
}

// Baize lit from above the top third, darker towards the edges, inside a gold rule.
QImage drawBaize(int width, int height, quint32 seed) {
  const qreal w = width * kScale;
  const qreal h = height * kScale;
  QImage image(qRound(w), qRound(h), QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  smoothHints(p);

  QRadialGradient light(QPointF(w * 0.5, h * 0.28), std::max(w, h) * 0.85);
  light.setColorAt(0.0, kBaizeLight);
  light.setColorAt(0.45, kBaizeMid);
  light.setColorAt(1.0, kBaizeDark);
  p.fillRect(QRectF(0, 0, w, h), light);
  p.end();
  addGrain(image, seed, 5);

  p.begin(&image);
  smoothHints(p);
  // A dark lip at the very edge, so the borderless window stands off whatever lies behind
  // it, and a fine gold rule just inside: the windows write from 5 pixels in, so the frame
  // keeps to the outer 3.
  const QRectF outer(0, 0, w, h);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0, 0, 0, 210), 1.0 * kScale));
  p.drawRect(outer.adjusted(0.5 * kScale, 0.5 * kScale, -0.5 * kScale, -0.5 * kScale));
  const QRectF rule = outer.adjusted(2.0 * kScale, 2.0 * kScale, -2.0 * kScale, -2.0 * kScale);
  p.setPen(QPen(QColor(0, 0, 0, 120), 1.0 * kScale));
  p.drawPath(roundedBox(rule.adjusted(kScale, kScale, -kScale, -kScale), 2.5 * kScale));
  p.setPen(QPen(QBrush(goldGradient(rule.topLeft(), rule.bottomRight())), 1.0 * kScale));
  p.drawPath(roundedBox(rule, 3 * kScale));
  return image;
}

// A button: a rounded plum lozenge with a gold rim. `pressed` sinks it; `focus` lights the rim.
QImage drawButton(bool pressed, bool focus) {
  const qreal w = kLibraryButtonWidth * kScale;
  const qreal h = kLibraryButtonHeight * kScale;
  QImage image = transparentCanvas(qRound(w), qRound(h));
  QPainter p(&image);
  smoothHints(p);

  const QRectF box(1.0 * kScale, 1.0 * kScale, w - 2.0 * kScale, h - 2.5 * kScale);
  const QPainterPath body = roundedBox(box, 8 * kScale);
  if (!pressed) paintShadow(p, body, QPointF(0, 1.2 * kScale), 1.0 * kScale, QColor(0, 0, 0, 150));

  QLinearGradient fill(0, box.top(), 0, box.bottom());
  if (pressed) {
    fill.setColorAt(0.0, QColor(40, 10, 46));
    fill.setColorAt(1.0, QColor(86, 30, 92));
  } else {
    fill.setColorAt(0.0, QColor(132, 56, 140));
    fill.setColorAt(0.5, QColor(88, 26, 96));
    fill.setColorAt(1.0, QColor(48, 10, 56));
  }
  p.fillPath(body, fill);

  if (pressed) {
    paintInnerShadow(p, body, QPointF(0, 2.0 * kScale), 2.0 * kScale, QColor(0, 0, 0, 170));
  } else {
    // Gloss over the upper half.
    p.save();
    p.setClipPath(body);
    QLinearGradient gloss(0, box.top(), 0, box.center().y());
    gloss.setColorAt(0.0, QColor(255, 255, 255, 90));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 10));
    p.fillPath(roundedBox(box.adjusted(2.5 * kScale, 1.5 * kScale, -2.5 * kScale, -box.height() * 0.5), 6 * kScale),
               gloss);
    p.restore();
  }

  if (focus) {
    // A warm glow just inside the rim: plain to see, and clear of the caption.
    p.save();
    p.setClipPath(body);
    const QRectF inner = box.adjusted(3 * kScale, 3 * kScale, -3 * kScale, -3 * kScale);
    paintGlow(p, body.subtracted(roundedBox(inner, 6 * kScale)), 2.0 * kScale, QColor(255, 214, 90, 220));
    p.restore();
  }

  const qreal rim = focus ? 1.6 : 1.1;
  p.setPen(QPen(QBrush(goldGradient(box.topLeft(), box.bottomLeft())), rim * kScale));
  p.setBrush(Qt::NoBrush);
  p.drawPath(roundedBox(box.adjusted(0.5 * kScale, 0.5 * kScale, -0.5 * kScale, -0.5 * kScale), 7.5 * kScale));
  p.setPen(QPen(QColor(0, 0, 0, 190), 0.8 * kScale));
  p.drawPath(body);
  return image;
}

}  // namespace

QImage drawThanksBack() { return drawBaize(350, 250, 350250); }

QImage drawCreditsBack() {
  QImage image = drawBaize(250, 350, 250350);
  QPainter p(&image);
  smoothHints(p);
  p.scale(kScale, kScale);

  // A rule under the heading.
  QLinearGradient rule(20, 0, 230, 0);
  rule.setColorAt(0.0, withAlpha(tone::gold, 0.0));
  rule.setColorAt(0.2, tone::gold);
  rule.setColorAt(0.5, tone::goldLight);
  rule.setColorAt(0.8, tone::gold);
  rule.setColorAt(1.0, withAlpha(tone::gold, 0.0));
  p.fillRect(QRectF(20, 37, 210, 1.2), rule);

  // The well the names scroll through: from 45 down to 5 pixels above the button.
  const QRectF well(9, 45, 232, 295 - kLibraryButtonHeight);
  const QPainterPath wellPath = roundedBox(well, 6);
  p.fillPath(wellPath, QColor(0, 20, 10, 120));
  // Offset and blur are in device pixels.
  paintInnerShadow(p, wellPath, QPointF(0, 2 * kScale), 3 * kScale, QColor(0, 0, 0, 170));
  p.setPen(QPen(QColor(120, 200, 150, 60), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(roundedBox(well.adjusted(0.5, 0.5, -0.5, -0.5), 5.5));
  return image;
}

QImage drawButtonUp() { return drawButton(false, false); }

QImage drawButtonDown() { return drawButton(true, false); }

QImage drawButtonUpFocus() { return drawButton(false, true); }

std::vector<std::pair<QString, QImage>> drawLibraryPictures() {
  return {
      {"thanks_back", drawThanksBack()}, {"credits_back", drawCreditsBack()},      {"button_up", drawButtonUp()},
      {"button_down", drawButtonDown()}, {"button_up_focus", drawButtonUpFocus()},
  };
}

}  // namespace artgen
