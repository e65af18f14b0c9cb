#pragma once
// Smooth value noise for stone, wood and paper (the same numbers on every machine), and the
// shaping curves the pictures use to fade one effect into another.

#include <QtGlobal>

namespace artgen {

// Noise in [0, 1] that varies smoothly over about one unit; seed picks an unrelated pattern.
qreal valueNoise(qreal x, qreal y, quint32 seed);

// Four octaves of valueNoise, each twice as fine and half as strong: about [0, 1.9].
qreal turbulence(qreal x, qreal y, quint32 seed);

// 0 below edge0, 1 above edge1, an S-curve between.
double smoothstep(double edge0, double edge1, double x);

// 1 inside [from, to], easing to 0 over `feather` on either side.
double band(double y, double from, double to, double feather);

}  // namespace artgen
