#pragma once
// The names of the computer styles, as the new-game dialog lists them and the
// strategy lab reads and prints them.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/game_state.h"

namespace tp {

// In the order of the ComputerStyle numbers: a style's place in the list is
// its number less one, which is what saved setups store.
inline constexpr std::array<const char*, 8> kStyleNames = {"Normal", "Cautious", "Fearless", "Simple",
                                                           "Random", "Genius",   "Moron",    "Expert"};

// "Normal" for ComputerStyle::Normal; empty for a number that is no style.
inline std::string styleName(ComputerStyle style) {
  const auto place = static_cast<std::size_t>(style) - 1;
  return place < kStyleNames.size() ? kStyleNames[place] : "";
}

// ComputerStyle::Normal for "Normal" (letter case counts); nullopt for an unknown name.
inline std::optional<ComputerStyle> styleNamed(std::string_view name) {
  for (std::size_t place = 0; place < kStyleNames.size(); ++place) {
    if (name == kStyleNames[place]) return static_cast<ComputerStyle>(place + 1);
  }
  return std::nullopt;
}

}  // namespace tp
