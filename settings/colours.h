#pragma once
// The text colour palette. The settings file stores a palette index 0-7; the
// windows paint with the colour value, 0x00BBGGRR (red in the lowest byte).

#include <array>
#include <cstdint>

namespace tp {

inline constexpr std::array<int32_t, 8> kTextPalette{
    0x000000,  // 0 black
    0x0000FF,  // 1 red
    0x00FF00,  // 2 green
    0x00FFFF,  // 3 yellow
    0xFF0000,  // 4 blue
    0xFF00FF,  // 5 magenta
    0xFFFF80,  // 6 light cyan
    0xFFFFFF,  // 7 white
};

// The palette colour of an index 0-7; black for any other index.
int32_t MapIndexToColour(int32_t p_colour);

// The first palette index whose colour equals the value; 0 when none does.
// (The settings object's own routine, shared with the options panel.)
int16_t MapColourToIndex(int32_t p_colour);

struct Rgb {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
};

// The one place that takes a 0x00BBGGRR value apart.
constexpr Rgb rgbOf(int32_t colour) {
  const auto bits = static_cast<uint32_t>(colour);
  return {static_cast<uint8_t>(bits & 0xFFu), static_cast<uint8_t>((bits >> 8) & 0xFFu),
          static_cast<uint8_t>((bits >> 16) & 0xFFu)};
}

}  // namespace tp
