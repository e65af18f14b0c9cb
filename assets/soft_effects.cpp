/*
 * Soft light is made by rasterising a path into a temporary image in device pixels, blurring that
 * image and drawing it back with the painter's transform switched off. The blur runs three box
 * passes over rows and columns between two buffers, with widths chosen from sigma. Shadow and glow
 * blur the filled shape, while the inner shadow blurs its inverse and clips it to the shape. The
 * sparkle uses gradients instead and works in the painter's own coordinates.
 */
#include "assets/soft_effects.h"

#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tp::art {
namespace {

// Box widths whose three passes together match a Gaussian of the given sigma.
std::array<int, 3> boxRadiiForSigma(qreal sigma) {
  constexpr int passes = 3;
  const qreal ideal = std::sqrt(12.0 * sigma * sigma / passes + 1.0);
  int lower = static_cast<int>(std::floor(ideal));
  // Widths must be odd so that a window centres on its pixel. Sigma 5 gives ideal 10.05, lower 9,
  // upper 11 and m = round(1.5) = 2, so the radii are 4, 4 and 5.
  if (lower % 2 == 0) --lower;
  const int upper = lower + 2;
  const qreal m = std::round((12.0 * sigma * sigma - passes * lower * lower - 4.0 * passes * lower - 3.0 * passes) /
                             (-4.0 * lower - 4.0));
  std::array<int, 3> radii{};
  for (int i = 0; i < passes; ++i) radii[static_cast<size_t>(i)] = ((i < m ? lower : upper) - 1) / 2;
  return radii;
}

// One running-sum box pass over a line of premultiplied pixels with a given stride.
void boxLine(const uint32_t* src, uint32_t* dst, int count, int stride, int radius) {
  // A small sigma such as 0.5 yields radius 0 three times; the copy is still needed because the
  // next pass reads dst.
  if (radius <= 0) {
    for (int i = 0; i < count; ++i) dst[i * stride] = src[i * stride];
    return;
  }
  const int window = 2 * radius + 1;
  std::array<int64_t, 4> sum{};
  auto add = [&](int index, int sign) {
    // Pixels outside the line add nothing while the divisor stays the full window, so colour fades
    // out towards the edges.
    if (index < 0 || index >= count) return;
    const uint32_t px = src[index * stride];
    for (int c = 0; c < 4; ++c) sum[static_cast<size_t>(c)] += sign * static_cast<int64_t>((px >> (8 * c)) & 0xff);
  };
  for (int i = -radius; i <= radius; ++i) add(i, +1);
  for (int i = 0; i < count; ++i) {
    uint32_t out = 0;
    for (int c = 0; c < 4; ++c) {
      const int64_t v = (sum[static_cast<size_t>(c)] + window / 2) / window;
      out |= static_cast<uint32_t>(std::clamp<int64_t>(v, 0, 255)) << (8 * c);
    }
    dst[i * stride] = out;
    // This subtracts a pixel already passed, so src and dst must be separate buffers: in place, it
    // would take away a blurred value that was never added.
    add(i - radius, -1);
    add(i + radius + 1, +1);
  }
}

QImage silhouette(const QPainterPath& devicePath, const QRect& area, QPointF offset, const QColor& color) {
  QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(-area.topLeft() + offset);
  p.fillPath(devicePath, color);
  return image;
}

}  // namespace

void blurImage(QImage& image, qreal sigma) {
  if (sigma <= 0.2 || image.isNull()) return;
  if (image.format() != QImage::Format_ARGB32_Premultiplied)
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int w = image.width();
  const int h = image.height();
  // Each round goes from a to b along the rows and back to a down the columns, with the width as
  // stride, so the result always ends in a.
  std::vector<uint32_t> a(static_cast<size_t>(w) * static_cast<size_t>(h));
  std::vector<uint32_t> b(a.size());
  for (int y = 0; y < h; ++y) {
    const auto* line = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    std::copy(line, line + w, a.begin() + static_cast<ptrdiff_t>(y) * w);
  }
  for (const int radius : boxRadiiForSigma(sigma)) {
    for (int y = 0; y < h; ++y)
      boxLine(a.data() + static_cast<ptrdiff_t>(y) * w, b.data() + static_cast<ptrdiff_t>(y) * w, w, 1, radius);
    for (int x = 0; x < w; ++x) boxLine(b.data() + x, a.data() + x, h, w, radius);
  }
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
    std::copy(a.begin() + static_cast<ptrdiff_t>(y) * w, a.begin() + static_cast<ptrdiff_t>(y + 1) * w, line);
  }
}

void paintShadow(QPainter& painter, const QPainterPath& path, QPointF offset, qreal sigma, const QColor& color) {
  const QPainterPath devicePath = painter.worldTransform().map(path);
  // The margin exceeds the blur's reach, so no soft edge is cut off: sigma 5 gives 17 pixels,
  // against radii adding up to 13.
  const int margin = static_cast<int>(std::ceil(3.0 * sigma)) + 2;
  const QRect area =
      devicePath.boundingRect().translated(offset).toAlignedRect().adjusted(-margin, -margin, margin, margin);
  QImage blurred = silhouette(devicePath, area, offset, color);
  blurImage(blurred, sigma);
  painter.save();
  // The path was already mapped to device pixels; keeping the transform would apply it twice.
  painter.resetTransform();
  painter.drawImage(area.topLeft(), blurred);
  painter.restore();
}

void paintGlow(QPainter& painter, const QPainterPath& path, qreal sigma, const QColor& color,
               QPainter::CompositionMode mode) {
  const QPainterPath devicePath = painter.worldTransform().map(path);
  const int margin = static_cast<int>(std::ceil(3.0 * sigma)) + 2;
  const QRect area = devicePath.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
  QImage blurred = silhouette(devicePath, area, QPointF(), color);
  blurImage(blurred, sigma);
  painter.save();
  painter.resetTransform();
  // The mode governs only how the finished halo meets the picture; the silhouette itself is filled
  // normally.
  painter.setCompositionMode(mode);
  painter.drawImage(area.topLeft(), blurred);
  painter.restore();
}

void paintInnerShadow(QPainter& painter, const QPainterPath& path, QPointF offset, qreal sigma, const QColor& color) {
  const QPainterPath devicePath = painter.worldTransform().map(path);
  // The blur also fades the image's outer border, so the margin keeps that fade, and the shifted
  // hole, away from the shape's edge.
  const int margin = static_cast<int>(std::ceil(3.0 * sigma + std::abs(offset.x()) + std::abs(offset.y()))) + 2;
  const QRect area = devicePath.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
  // Colour everywhere except a copy of the shape moved by offset; blurred and clipped to the
  // shape, what is left is a soft band along the edge facing away from offset.
  QImage shade(area.size(), QImage::Format_ARGB32_Premultiplied);
  shade.fill(color);
  {
    QPainter p(&shade);
    p.setRenderHint(QPainter::Antialiasing);
    // Erases by the source's alpha, so black serves only as an opaque colour.
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.translate(-area.topLeft() + offset);
    p.fillPath(devicePath, Qt::black);
  }
  blurImage(shade, sigma);
  painter.save();
  painter.resetTransform();
  // Intersecting keeps any clip the caller has already set.
  painter.setClipPath(devicePath, Qt::IntersectClip);
  painter.drawImage(area.topLeft(), shade);
  painter.restore();
}

namespace {

QColor faded(QColor colour, qreal alpha) {
  // Replaces the alpha rather than scaling it, so a tint's own transparency has no effect.
  colour.setAlphaF(static_cast<float>(alpha));
  return colour;
}

}  // namespace

void paintSparkle(QPainter& p, QPointF centre, qreal radius, const QColor& tint) {
  p.save();
  p.translate(centre);
  QRadialGradient halo(QPointF(0, 0), radius * 0.75);
  halo.setColorAt(0.0, faded(tint, 0.75));
  halo.setColorAt(0.4, faded(tint, 0.22));
  halo.setColorAt(1.0, faded(tint, 0.0));
  p.setPen(Qt::NoPen);
  p.setBrush(halo);
  p.drawEllipse(QPointF(0, 0), radius * 0.75, radius * 0.75);

  // Control points close to the centre pull the sides inwards and leave thin arms. Radius 18 gives
  // a waist of 2.34 and side arms of 14.4, shorter than the upright ones.
  const qreal waist = radius * 0.13;
  QPainterPath star;
  star.moveTo(0, -radius);
  star.quadTo(waist, -waist, radius * 0.8, 0);
  star.quadTo(waist, waist, 0, radius);
  star.quadTo(-waist, waist, -radius * 0.8, 0);
  star.quadTo(-waist, -waist, 0, -radius);
  QRadialGradient core(QPointF(0, 0), radius);
  core.setColorAt(0.0, QColor(255, 255, 255));
  core.setColorAt(0.35, QColor(255, 255, 255, 240));
  core.setColorAt(1.0, faded(tint, 0.5));
  p.fillPath(star, core);
  p.restore();
}

}  // namespace tp::art
