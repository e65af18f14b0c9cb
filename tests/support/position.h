#pragma once
// Whether two game states stand at the same position: every score, die,
// flag, mark and phase alike. Left out is only what no position holds: the
// flag that ends a running computer turn's loop.

#include <string>

#include "game/game_state.h"

namespace tp::test {

// Empty when the positions are the same; else the first difference.
std::string positionDifference(const GameState& expected, const GameState& actual);

}  // namespace tp::test
