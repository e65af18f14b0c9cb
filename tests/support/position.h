#pragma once
// Whether two game states stand at the same position: every score, die,
// flag and phase alike. Left out are what no position holds: the flag that
// ends a running computer turn's loop, and a computer player's marks except
// where its style reads them: on the dice of its current roll (they are
// cleared before each of its rolls, and the dice not rolled are never read).

#include <string>

#include "game/game_state.h"

namespace tp::test {

// Empty when the positions are the same; else the first difference.
std::string positionDifference(const GameState& expected, const GameState& actual);

}  // namespace tp::test
