#pragma once
// The names of the computer styles, as the new-game dialog lists them and the
// strategy lab reads and prints them.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/game_state.h"
#include "platform/shown_text.h"

namespace tp {

// In the order of the ComputerStyle numbers: a style's place in the list is
// its number less one, which is what saved setups store.
// The new-game dialog shows them translated (context "ComputerStyle"); the lab reads them in English.
inline constexpr std::array<const char*, 8> kStyleNames = {
    QT_TRANSLATE_NOOP("ComputerStyle", "Normal"),   QT_TRANSLATE_NOOP("ComputerStyle", "Cautious"),
    QT_TRANSLATE_NOOP("ComputerStyle", "Fearless"), QT_TRANSLATE_NOOP("ComputerStyle", "Simple"),
    QT_TRANSLATE_NOOP("ComputerStyle", "Random"),   QT_TRANSLATE_NOOP("ComputerStyle", "Genius"),
    QT_TRANSLATE_NOOP("ComputerStyle", "Moron"),    QT_TRANSLATE_NOOP("ComputerStyle", "Expert")};

// The lab's own style, after the game's eight; never shown by the game.
inline constexpr const char* kLabStyleName = "MaxPoints";

// The style at a place of the list (0: Normal); one place past the game's
// eight, the lab's own.
constexpr ComputerStyle styleAt(std::size_t place) { return static_cast<ComputerStyle>(place + 1); }
// The game's styles and the lab's own: every style the lab plays.
inline constexpr std::size_t kLabStyleCount = kStyleNames.size() + 1;
static_assert(styleAt(kStyleNames.size()) == ComputerStyle::MaxPoints);

// "Normal" for ComputerStyle::Normal, "MaxPoints" for the lab's style; empty
// for a number that is no style.
inline std::string styleName(ComputerStyle style) {
  if (style == ComputerStyle::MaxPoints) return kLabStyleName;
  const auto place = static_cast<std::size_t>(style) - 1;
  return place < kStyleNames.size() ? kStyleNames[place] : "";
}

// ComputerStyle::Normal for "Normal" (letter case counts), the lab's style
// for "MaxPoints"; nullopt for an unknown name.
inline std::optional<ComputerStyle> styleNamed(std::string_view name) {
  if (name == kLabStyleName) return ComputerStyle::MaxPoints;
  for (std::size_t place = 0; place < kStyleNames.size(); ++place) {
    if (name == kStyleNames[place]) return styleAt(place);
  }
  return std::nullopt;
}

}  // namespace tp
