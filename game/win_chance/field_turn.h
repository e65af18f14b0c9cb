#pragma once
// A turn of a game of three to eight players before anyone has gone out,
// played for the win by an approximation (no exact solution is known): the
// player picks, when the turn begins, one of a few plans for the whole turn
// and plays it through, the plan whose outcomes win most often by the
// two-player table against the strongest of the others.
//
// The plans are the max-points play with a least bank of 0 (the usual play),
// 500, 1000 and so on: "play for points, but do not stop below this". A plan's
// outcomes (the chance of each banked total and of a farkle, from six dice)
// are known exactly. A bank below the target is valued as the heads-up
// chance against the strongest other player, who moves next; a bank that goes
// out by the chance that none of the others ends above it in their last turn.
//
// Every decision inside the turn is then the max-points play's own look-up,
// as cheap as MaxPoints: the coach's estimate simulates whole games with it.

#include <memory>

#include "game/game_state.h"
#include "game/solver/turn_goal.h"

namespace tp::win {

// The plan's values (points on average) for the turn solver's questions.
std::unique_ptr<solver::TurnGoal> fieldTurn(const GameState& state);

}  // namespace tp::win
