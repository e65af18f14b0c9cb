#pragma once
// The scorepad: every player of the current game with their score, under the
// target and break-in scores, the current player's row highlighted. What it
// shows is kept between openings of its window; the window stands 5 pixels
// right of the game's main window where the screen has room (else on its
// left, else inside the screen at its edge) and goes with it.

#include <cstdint>

#include "pipcore/scorepad_window.h"

namespace tp::pipcore {

void scorepadSetGameInfo(int32_t players, int32_t playTo, int32_t breakIn);
void scorepadSetPlayer(int32_t index, const char* name, int32_t personFlag);
void scorepadSetPlayerScore(int32_t index, int32_t score);
void scorepadSetActivePlayer(int32_t index);

// `owner` is the main window (a QWidget*), or null for the last owner and place.
void showScorepadWindow(void* owner);
void closeScorepadWindow();

}  // namespace tp::pipcore
