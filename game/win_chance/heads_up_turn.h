#pragma once
// A turn of a two-player game before anyone has gone out, valued as chances
// to win from the table: one sweep of the turn (a few milliseconds at most)
// when the turn begins, then every choice of the turn is a look-up. The
// values are those of the table's own equations, so the chance of a turn
// from nothing is the table's chance for the pair.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/solver/turn_goal.h"
#include "game/win_chance/turn_sweep.h"
#include "game/win_chance/win_table.h"

namespace tp::win {

class HeadsUpTurn final : public solver::TurnGoal {
 public:
  // Holds the sweep's hot loop, branchy and tight: on a 64-byte boundary it
  // no longer moves across cache lines as the code laid out before it grows
  // or shrinks (Expert's games ran 10 % slower after an unrelated change).
  [[gnu::aligned(64)]] HeadsUpTurn(const WinTable& table, int32_t mover, int32_t other);

  // The chance to win of rolling `dice` dice at `turnScore` (with fewer than
  // six, dice of earlier rolls stand in the kept row), then playing best.
  double rollValue(int dice, int32_t turnScore) const override;
  // Banking `turnScore` now; nullopt before the break-in.
  std::optional<double> bankValue(int32_t turnScore) const override;

  // The mover's chance to win at the start of the turn.
  double chanceNow() const { return rollValue(6, 0); }
  int32_t mover() const { return mover_; }
  int32_t other() const { return other_; }
  const Rules& rules() const { return rules_; }

 private:
  Rules rules_;
  int32_t mover_;
  int32_t other_;
  double farkle_;
  std::vector<double> bank_;
  TurnSweep<1, false> sweep_;
};

// The turn for this position, kept for reuse while the same position is
// asked about again (each thread keeps its last few).
std::shared_ptr<const HeadsUpTurn> headsUpTurn(Rules rules, int32_t mover, int32_t other);

// The same turn as a goal for the turn solver's questions (game/solver/advice.h).
std::unique_ptr<solver::TurnGoal> headsUpGoal(Rules rules, int32_t mover, int32_t other);

}  // namespace tp::win
