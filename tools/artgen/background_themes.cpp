// The backgrounds beside Satin: green baize, walnut planks, slate, parchment, deep sea and a
// summer sky. Each is computed per pixel from smooth noise (gentle enough for JPEG) and kept
// quiet where the dice rows and the status texts sit, so those stay easy to read.

#include "tools/artgen/background_themes.h"

#include "tools/artgen/backgrounds.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/paint_kit.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace artgen {
namespace {

constexpr int kW = kBackgroundWidth;
constexpr int kH = kBackgroundHeight;
constexpr double kTau = 2.0 * std::numbers::pi;

// 1 where the dice rows and the status texts sit, 0 well away from them.
double busyRows(double y) { return std::max(band(y, 58, 310, 90), band(y, 616, 850, 90)); }

// Darkening towards the corners: 0 in the middle, about 1 at the corners.
double cornerDistance(double x, double y) {
  const double dx = (x / kW - 0.5) * 2.0, dy = (y / kH - 0.45) * 2.0;
  return std::min(1.0, std::sqrt(dx * dx * 0.8 + dy * dy * 0.7));
}

QColor scaled(const QColor& c, double k) {
  return QColor(std::clamp(static_cast<int>(c.red() * k), 0, 255), std::clamp(static_cast<int>(c.green() * k), 0, 255),
                std::clamp(static_cast<int>(c.blue() * k), 0, 255));
}

QImage perPixel(const std::function<QColor(double x, double y)>& shade) {
  QImage image(kW, kH, QImage::Format_RGB32);
  for (int y = 0; y < kH; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kW; ++x) line[x] = shade(x + 0.5, y + 0.5).rgb();
  }
  return image;
}

}  // namespace

QImage drawFeltBackground() {
  // Green baize under a lamp: fine fibres, a soft pool of light, a gold line round the table.
  const QColor baize(24, 104, 50);
  QImage image = perPixel([&](double x, double y) {
    const double fibre = valueNoise(x / 1.6, y / 3.2, 3) - 0.5;
    const double mottle = turbulence(x / 230, y / 230, 5) - 0.95;
    const double lamp = 1.12 - 0.62 * std::pow(cornerDistance(x, y), 1.6);
    return scaled(baize, lamp * (1.0 + 0.07 * fibre + 0.07 * mottle));
  });
  QPainter p(&image);
  smoothHints(p);
  for (const auto& [inset, alpha] : {std::pair{30.0, 170}, std::pair{40.0, 90}}) {
    p.setPen(QPen(QColor(226, 186, 80, alpha), inset < 35 ? 3.0 : 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(inset, inset, kW - 2 * inset, kH - 2 * inset), 28, 28);
  }
  return image;
}

QImage drawOakBackground() {
  // Dark oiled planks running across the table, each cut from a different part of the log.
  constexpr double plank = 128.0;
  const QColor light(150, 96, 52), dark(70, 38, 18);
  return perPixel([&](double x, double y) {
    const int row = static_cast<int>(y / plank);
    const auto seed = static_cast<quint32>(20 + row);
    const double within = y - row * plank;
    // Growth rings: lines along the plank, pushed about by the wood's own turbulence.
    const double warp = turbulence(x / 340, within / 60 + row * 7.0, seed) * 34.0;
    const double rings = 0.5 + 0.5 * std::sin((within + warp + 9 * std::sin(x / 180 + row)) * 0.42);
    const double figure = std::pow(rings, 3.0);
    const double fibre = valueNoise(x / 5.0, y / 1.2, seed + 50) - 0.5;
    const double calm = 1.0 - 0.45 * busyRows(y);
    double t = 0.45 + (figure - 0.35) * 0.6 * calm + fibre * 0.12;
    // The seam between planks: a dark groove with a lit lip below it.
    if (within < 2.5)
      t = 0.0;
    else if (within < 4.5)
      t += 0.25;
    // Butt joints, staggered from plank to plank.
    const double joint = std::fmod(x + row * 311.0, 620.0);
    if (joint < 2.0) t = 0.05;
    const double vignette = 1.0 - 0.45 * std::pow(cornerDistance(x, y), 2.0);
    return scaled(mixColor(dark, light, std::clamp(t, 0.0, 1.0)), vignette);
  });
}

QImage drawSlateBackground() {
  // Blue-grey slate split along its layers, with a glint of mica here and there.
  const QColor stone(52, 62, 76);
  return perPixel([&](double x, double y) {
    const double layers = turbulence(x / 420, y / 55, 61) - 0.95;
    const double cleft = std::pow(std::abs(std::sin((y + 60 * turbulence(x / 300, y / 300, 62)) / 37.0)), 18.0);
    const double grain = valueNoise(x / 2.0, y / 2.0, 63) - 0.5;
    const double mica = valueNoise(x / 1.3, y / 1.3, 64) > 0.97 ? 0.22 : 0.0;
    const double calm = 1.0 - 0.5 * busyRows(y);
    const double vignette = 1.0 - 0.4 * std::pow(cornerDistance(x, y), 2.0);
    const double k = (1.0 + (0.22 * layers + 0.12 * cleft + mica) * calm + 0.06 * grain) * vignette;
    return scaled(stone, k);
  });
}

QImage drawParchmentBackground() {
  // Old paper: warm, faintly stained, darkened and a little scorched towards its edges.
  const QColor paper(240, 226, 190), stain(196, 160, 108), burnt(96, 58, 26);
  return perPixel([&](double x, double y) {
    const double fibres = valueNoise(x / 1.5, y / 6.0, 71) - 0.5;
    const double blotch = smoothstep(0.9, 1.35, turbulence(x / 170, y / 170, 72)) * (1.0 - 0.6 * busyRows(y));
    QColor c = mixColor(paper, stain, 0.55 * blotch + 0.06 * fibres + 0.04);
    // Distance in from the nearest edge, roughened so the scorch is uneven.
    const double edge = std::min({x, y, kW - x, kH - y}) + 40 * (turbulence(x / 90, y / 90, 73) - 0.95);
    c = mixColor(c, burnt, 0.85 * (1.0 - smoothstep(0.0, 70.0, edge)));
    return mixColor(c, stain, 0.35 * std::pow(cornerDistance(x, y), 3.0));
  });
}

QImage drawOceanBackground() {
  // Looking down into deep water: rippling light near the surface, rays fading into the blue.
  const QColor shallow(24, 118, 172), deep(4, 22, 58);
  return perPixel([&](double x, double y) {
    const double depth = y / kH;
    QColor c = mixColor(shallow, deep, std::pow(depth, 0.8));
    // Caustics: where two warped wave patterns both peak, light gathers in bright threads.
    const double u = x / 70 + 0.8 * turbulence(x / 160, y / 160, 81);
    const double v = y / 55 + 0.8 * turbulence(x / 160 + 9, y / 160, 82);
    const double net = std::pow(std::abs(std::sin(u) * std::sin(v + 0.5 * std::sin(u * 0.7))), 0.35);
    const double caustic = std::pow(1.0 - net, 6.0) * (1.0 - smoothstep(0.0, 0.62, depth));
    // Rays fanning down from a point above the picture.
    const double angle = std::atan2(x - kW * 0.62, y + 400.0);
    const double rays = std::pow(0.5 + 0.5 * std::sin(angle * 38.0 + 3 * std::sin(angle * 7)), 6.0) *
                        (1.0 - smoothstep(0.1, 0.9, depth));
    const double calm = 1.0 - 0.6 * busyRows(y);
    c = mixColor(c, QColor(150, 230, 255), std::clamp((0.45 * caustic + 0.16 * rays) * calm, 0.0, 1.0));
    return scaled(c, 1.0 - 0.35 * std::pow(cornerDistance(x, y), 2.0));
  });
}

QImage drawSkyBackground() {
  // A summer sky, deep blue overhead and pale at the horizon, with fair-weather clouds.
  const QColor zenith(52, 124, 222), horizon(196, 226, 250);
  return perPixel([&](double x, double y) {
    const double height = y / kH;
    QColor c = mixColor(zenith, horizon, std::pow(height, 0.9));
    const double puff = turbulence(x / 250, y / 130, 91);
    const double cloud = smoothstep(1.02, 1.32, puff) * (1.0 - 0.35 * busyRows(y));
    // Clouds are lit from above: their undersides fall into a soft grey-blue.
    const double under = smoothstep(0.0, 1.0, turbulence(x / 250, (y - 14) / 130, 91) - puff + 0.5);
    const QColor body = mixColor(QColor(255, 255, 255), QColor(196, 208, 228), under);
    return mixColor(c, body, cloud);
  });
}

}  // namespace artgen
