#pragma once
// Where the tip of the pointing hand's index finger sits in its 32 x 32 logical picture.
// artgen draws the finger to reach this point and handCursor() puts the hotspot on it.

namespace tp {

inline constexpr int kHandHotspotX = 11;
inline constexpr int kHandHotspotY = 1;

}  // namespace tp
