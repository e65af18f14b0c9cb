/*
 * Hashes whole-number grid points into repeatable values and blends them into smooth noise, which
 * turbulence then layers at four scales. Nothing is kept between calls, so the same point and seed
 * give the same result in whatever order pixels are drawn.
 */
#include "tools/artgen/noise.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

qreal latticeValue(int x, int y, quint32 seed) {
  quint32 h = static_cast<quint32>(x) * 374761393u + static_cast<quint32>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<qreal>((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

}  // namespace

qreal valueNoise(qreal x, qreal y, quint32 seed) {
  // Floor rather than a plain cast keeps the fraction counting upward left of zero: x = -0.25
  // gives ix = -1 and fx = 0.75.
  const int ix = static_cast<int>(std::floor(x));
  const int iy = static_cast<int>(std::floor(y));
  const qreal fx = x - ix, fy = y - iy;
  const qreal sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const qreal top = latticeValue(ix, iy, seed) * (1 - sx) + latticeValue(ix + 1, iy, seed) * sx;
  const qreal bottom = latticeValue(ix, iy + 1, seed) * (1 - sx) + latticeValue(ix + 1, iy + 1, seed) * sx;
  return top * (1 - sy) + bottom * sy;
}

qreal turbulence(qreal x, qreal y, quint32 seed) {
  qreal sum = 0, scale = 1;
  for (int octave = 0; octave < 4; ++octave) {
    sum += valueNoise(x * scale, y * scale, seed + static_cast<quint32>(octave)) / scale;
    scale *= 2;
  }
  // At most 1 + 0.5 + 0.25 + 0.125 = 1.875.
  return sum;
}

double smoothstep(double edge0, double edge1, double x) {
  // The edges must differ, as their distance is the divisor; band therefore needs a feather above
  // zero.
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

double band(double y, double from, double to, double feather) {
  return smoothstep(from - feather, from, y) * (1.0 - smoothstep(to, to + feather, y));
}

}  // namespace artgen
