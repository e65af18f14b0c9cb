/*
 * Picks the goal that values the current turn by the stage of the game and the number of players.
 */
#include "game/win_chance/win_advice.h"

#include <algorithm>

#include "game/bank_rule.h"
#include "game/game.h"
#include "game/solver/reach_target.h"
#include "game/win_chance/field_turn.h"
#include "game/win_chance/heads_up_turn.h"

namespace tp::win {

std::unique_ptr<solver::TurnGoal> winGoalOf(Game& game) {
  const GameState& s = game.state();
  const int32_t least = minimumBank(s.current().PlayerScore, s.BreakInScore);
  // Tested before the player count, so two players in the last round also get ReachTarget instead
  // of the table.
  if (s.WentOutPlayer != kNoPlayer) {
    return std::make_unique<solver::ReachTarget>(game.HowMuchToWin() + s.TurnScore, least);
  }
  const Rules rules{s.PlayToScore, s.BreakInScore};
  if (s.NumPlayers == 2) {
    const int32_t other = s.Players[s.WhoTurn == 0 ? 1 : 0].PlayerScore;
    return headsUpGoal(rules, s.current().PlayerScore, other);
  }
  return fieldTurn(s);
}

// Goes by the player count alone, so a two-player game counts as exact in its last round too.
bool exactFor(const Game& game) { return game.state().NumPlayers == 2; }

std::optional<double> passAtOnceValue(const Game& game, const solver::TurnGoal& goal) {
  if (game.state().TurnPhase != Phase::sp) return std::nullopt;
  return goal.bankValue(game.state().TurnScore);
}

}  // namespace tp::win
