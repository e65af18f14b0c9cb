#pragma once
// The scorepad window's size, which the game also reserves beside its main window.

#include <cstdint>

namespace tp {

inline constexpr int32_t kScorepadWidth = 210;
// The window's height for `players` rows: 10 pixels are left below the last.
constexpr int32_t scorepadHeight(int32_t players) { return 98 + 23 * players; }

}  // namespace tp
