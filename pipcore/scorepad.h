#pragma once
// The scorepad: every player of the current game with their score, under the
// target and break-in scores, the current player's row highlighted. What it
// shows is kept between openings of its window; the window stands 5 pixels
// right of the game's main window and goes with it.

#include <cstdint>

namespace tp::pipcore {

// The window's height for `players` rows: 10 pixels are left below the last.
constexpr int32_t scorepadHeight(int32_t players) { return 98 + 23 * players; }
inline constexpr int32_t kScorepadWidth = 210;

void scorepadSetGameInfo(int32_t players, int32_t playTo, int32_t breakIn);
void scorepadSetPlayer(int32_t index, const char* name, int32_t personFlag);
void scorepadSetPlayerScore(int32_t index, int32_t score);
void scorepadSetActivePlayer(int32_t index);

// `owner` is the main window (a QWidget*), or null for the last owner and place.
void showScorepadWindow(void* owner);
void closeScorepadWindow();

}  // namespace tp::pipcore
