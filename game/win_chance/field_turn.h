#pragma once
// A turn of a game of three to eight players before anyone has gone out,
// valued for the win by an approximation: no exact solution is known. The
// player treats the game as heads-up against the strongest of the others
// (the highest score), through that pair's exact table.

#include <memory>

#include "game/game_state.h"
#include "game/solver/turn_goal.h"

namespace tp::win {

std::unique_ptr<solver::TurnGoal> fieldTurn(const GameState& state);

}  // namespace tp::win
