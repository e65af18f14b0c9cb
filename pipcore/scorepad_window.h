#pragma once
// What the game knows of the library's scorepad window: its size, for the room
// it keeps beside its main window, and its class name, for the window that
// stays open when Escape closes the others (it belongs to the board).

#include <cstdint>

namespace tp {

inline constexpr const char* kScorepadWindowClass = "scorepad_win";
inline constexpr int32_t kScorepadWidth = 210;
// The window's height for `players` rows: 10 pixels are left below the last.
constexpr int32_t scorepadHeight(int32_t players) { return 98 + 23 * players; }

}  // namespace tp
