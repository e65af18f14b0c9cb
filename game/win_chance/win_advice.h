#pragma once
// The current turn of a game valued for the win, for the Expert player and
// the coach: the chance to win of each choice.
//   - Two players, nobody out yet: exact, from the table (heads_up_turn.h).
//   - The last round: the best chance to end above the leader, which is the
//     chance to win for the last player to move (game/solver/reach_target.h).
//   - Three to eight players, nobody out yet: an approximation (field_turn.h).

#include <memory>
#include <optional>

#include "game/solver/turn_goal.h"

namespace tp {
class Game;
}

namespace tp::win {

std::unique_ptr<solver::TurnGoal> winGoalOf(Game& game);

// Whether the values of winGoalOf are exact chances to win.
bool exactFor(const Game& game);

// In the "sp" case of a roll (dice of earlier rolls stand in the kept row and
// some die of the roll scores nothing), passing at once, without taking
// anything of the roll, banks the turn score so far: its value, when the
// rules allow it now; nullopt otherwise.
std::optional<double> passAtOnceValue(const Game& game, const solver::TurnGoal& goal);

}  // namespace tp::win
