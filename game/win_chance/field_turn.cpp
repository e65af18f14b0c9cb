#include "game/win_chance/field_turn.h"

#include <algorithm>

#include "game/win_chance/heads_up_turn.h"

namespace tp::win {

std::unique_ptr<solver::TurnGoal> fieldTurn(const GameState& s) {
  int32_t strongest = 0;
  for (int i = 0; i < s.NumPlayers; ++i) {
    if (i != s.WhoTurn) strongest = std::max(strongest, s.Players[static_cast<size_t>(i)].PlayerScore);
  }
  const Rules rules{s.PlayToScore, s.BreakInScore};
  return headsUpGoal(rules, s.current().PlayerScore, strongest);
}

}  // namespace tp::win
