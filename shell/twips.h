#pragma once
// The windows are laid out in twips, 15 to a logical pixel (96 dpi); Qt scales
// logical pixels for high-density screens. On a screen too small for the main
// window at its design size (a 1280 x 1024 screen at twice the scale) every
// layout is drawn smaller by one factor, its type sizes with it.

#include <QRect>
#include <QtGlobal>
#include <cmath>

namespace tp {

// The factor of every layout: 1 unless the screen is too small (screen_fit.h sets it once, before any window).
double layoutScale();
void setLayoutScale(double scale);

inline int tw(int twips) {
  const double scale = layoutScale();
  if (scale == 1.0) return (twips + 7) / 15;
  return static_cast<int>(std::lround(twips * scale / 15.0));
}
inline QRect twRect(int left, int top, int width, int height) {
  return QRect(tw(left), tw(top), tw(width), tw(height));
}
// A type size of the layouts, in points.
inline qreal pt(qreal points) { return points * layoutScale(); }

}  // namespace tp
