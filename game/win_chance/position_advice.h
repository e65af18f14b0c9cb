#pragma once
// One position of a two-player game before anyone has gone out, as a player
// asks about it: the mover's banked score, the other's, the turn total before
// this roll and the faces rolled. Every distinct legal set-aside is valued by
// the chance to win after banking (when the rules allow it) and after rolling
// on; passing at once is a choice of its own when the rules offer it.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/win_chance/win_table.h"

namespace tp::win {

struct PositionChoice {
  std::vector<int> keep;       // the faces set aside, ascending; empty: pass at once
  int32_t turnScore = 0;       // after setting them aside
  int diceLeft = 0;            // in the row afterwards; 0: all six must be rolled
  std::optional<double> bank;  // the chance to win after banking now; none when not allowed
  std::optional<double> roll;  // after rolling on; none when passing at once
  double best() const { return std::max(bank.value_or(0.0), roll.value_or(0.0)); }
};

struct PositionAdvice {
  bool farkle = false;                  // nothing scores: the turn is lost and the dice pass
  double winChance = 0;                 // the mover's chance to win, playing best from here
  std::vector<PositionChoice> choices;  // best first; between equals, fewer dice taken first
};

// `faces`: 1 to 6 dice, each 1 to 6. With fewer than six, dice of earlier
// rolls stand in the kept row (so a pass at once may be offered). Scores must
// be possible scores below the target (possibleScore in win_table.h).
PositionAdvice advisePosition(Rules rules, int32_t score, int32_t opponent, int32_t turnScore,
                              std::span<const int> faces);

}  // namespace tp::win
