// Background/Satin.jpg: dark silk with slow folds. The cloth is lit per pixel from a smooth
// height field (no noise, so JPEG keeps it clean), then calmed where dice and text sit.

#include "tools/artgen/artwork.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/paint_kit.h"

#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace artgen {
namespace {

constexpr int kWidth = 786;
constexpr int kHeight = 1030;
constexpr double kTau = 2.0 * std::numbers::pi;

// How strongly the folds show at a given row: the dice rows and the status text get quiet cloth.
double foldStrength(double y) {
  const double diceRows = band(y, 58, 310, 110);
  const double statusText = band(y, 616, 840, 110);
  return 1.0 - 0.5 * std::max(diceRows, statusText);
}

// Height of the cloth at a point, in units of the picture height.
// A sine whose crests are narrower than its troughs, like cloth pulled over a ridge.
double fold(double phase) { return 2.0 * std::pow(0.5 + 0.5 * std::sin(phase), 1.7) - 1.0; }

double clothHeight(double x, double y) {
  // Folds run from the upper right down to the lower left, bending as they go.
  const double angle = 0.62;
  const double across = x * std::cos(angle) + y * std::sin(angle);
  const double along = -x * std::sin(angle) + y * std::cos(angle);
  const double bend1 = 0.11 * std::sin(kTau * 0.55 * along + 0.4) + 0.04 * std::sin(kTau * 1.3 * along + 2.2);
  const double bend2 = 0.08 * std::sin(kTau * 0.8 * along + 1.9);
  double h = 0.0;
  h += 0.95 * fold(kTau * 1.35 * (across + bend1));
  h += 0.42 * fold(kTau * 2.6 * (across + bend2) + 1.3);
  h += 0.18 * std::sin(kTau * 4.7 * (across + 0.6 * bend1 + 0.03 * std::sin(kTau * 2.0 * along)) + 0.5);
  // A broad swell the other way keeps the folds from looking combed.
  h += 0.35 * std::sin(kTau * 0.45 * (0.8 * x - 0.6 * y) + 0.9);
  return h;
}

QColor clothColour(double light, double sheen) {
  // Indigo in the troughs, plum on the slopes, a cool lilac sheen on the crests.
  static const QColor deep(8, 6, 30);
  static const QColor mid(44, 16, 60);
  static const QColor lit(100, 46, 108);
  static const QColor sheenTint(176, 128, 196);
  QColor c = light < 0.5 ? mixColor(deep, mid, light / 0.5) : mixColor(mid, lit, (light - 0.5) / 0.5);
  return mixColor(c, sheenTint, std::clamp(sheen, 0.0, 1.0) * 0.55);
}

}  // namespace

QImage drawSatinBackground() {
  const int w = kWidth;
  const int h = kHeight;
  const double unit = 1.0 / kHeight;
  std::vector<double> height(static_cast<size_t>((w + 2) * (h + 2)));
  for (int y = -1; y <= h; ++y)
    for (int x = -1; x <= w; ++x)
      height[static_cast<size_t>((y + 1) * (w + 2) + (x + 1))] = clothHeight(x * unit, y * unit);
  auto at = [&](int x, int y) { return height[static_cast<size_t>((y + 1) * (w + 2) + (x + 1))]; };

  const QVector3D toLight = QVector3D(-0.45f, -0.62f, 0.64f).normalized();
  const QVector3D halfway = (toLight + QVector3D(0, 0, 1)).normalized();
  const double slope = 0.075;  // how steep the folds are

  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const double dx = (at(x + 1, y) - at(x - 1, y)) / (2.0 * unit);
      const double dy = (at(x, y + 1) - at(x, y - 1)) / (2.0 * unit);
      const QVector3D normal =
          QVector3D(static_cast<float>(-dx * slope), static_cast<float>(-dy * slope), 1.0f).normalized();
      const double diffuse = std::max(0.0f, QVector3D::dotProduct(normal, toLight));
      const double spec = std::pow(std::max(0.0f, QVector3D::dotProduct(normal, halfway)), 36.0);
      // Quiet rows keep the cloth's shape but lose most of its contrast.
      const double calm = foldStrength(y);
      const double light = 0.42 + (std::clamp((diffuse - 0.35) / 0.65, 0.0, 1.0) - 0.42) * calm;
      line[x] = clothColour(light, spec * calm).rgb();
    }
  }

  QPainter p(&image);
  smoothHints(p);
  // Darker edges pull the eye to the middle and keep text contrast up near the borders.
  QRadialGradient vignette(QPointF(w * 0.5, h * 0.42), h * 0.72);
  vignette.setColorAt(0.0, QColor(0, 0, 0, 0));
  vignette.setColorAt(0.65, QColor(0, 0, 0, 30));
  vignette.setColorAt(1.0, QColor(0, 0, 0, 150));
  p.fillRect(image.rect(), vignette);
  // A faint warm glow, as from lamps over a card table.
  QRadialGradient warmth(QPointF(w * 0.42, h * 0.3), h * 0.55);
  warmth.setColorAt(0.0, QColor(120, 40, 60, 34));
  warmth.setColorAt(1.0, QColor(120, 40, 60, 0));
  p.setCompositionMode(QPainter::CompositionMode_Screen);
  p.fillRect(image.rect(), warmth);
  return image;
}

}  // namespace artgen
