#pragma once
// The windows are laid out in twips, 15 to a logical pixel (96 dpi); Qt scales
// logical pixels for high-density screens.

#include <QRect>

namespace tp {

constexpr int tw(int twips) { return (twips + 7) / 15; }
inline QRect twRect(int left, int top, int width, int height) {
  return QRect(tw(left), tw(top), tw(width), tw(height));
}

}  // namespace tp
