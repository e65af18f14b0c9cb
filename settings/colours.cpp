/*
 * Converts between palette index and colour value by lookup in kTextPalette. Both directions fall
 * back to 0, which is black either way.
 */
#include "settings/colours.h"

#include "diagnostics/trap.h"

namespace tp {

int32_t MapIndexToColour(int32_t p_colour) {
  return trapped(
      "Module1.MapIndexToColour(p_colour)",
      [&]() -> int32_t {
        // The range is checked before the cast, which would turn a negative index into a huge one.
        if (p_colour < 0 || p_colour >= static_cast<int32_t>(kTextPalette.size())) return 0;
        return kTextPalette[static_cast<std::size_t>(p_colour)];
      },
      p_colour);
}

int16_t MapColourToIndex(int32_t p_colour) {
  return trapped(
      "GameSettings.MapColourToIndex(p_colour)",
      [&]() -> int16_t {
        for (std::size_t i = 0; i < kTextPalette.size(); ++i) {
          if (kTextPalette[i] == p_colour) return static_cast<int16_t>(i);
        }
        return 0;
      },
      p_colour);
}

}  // namespace tp
