#pragma once
// Every roll of 1 to 6 dice as the chance-to-win solver reads it: for each
// roll, the distinct results its legal set-asides give, as (points, dice
// left). Fewer points can win more, so no set-aside is dropped for scoring
// less than another that leaves as many dice. Rolls that offer the same
// results are counted together; the set-asides themselves come from the one
// statement of what a person may click (game/solver/set_aside.h).

#include <cstdint>
#include <vector>

namespace tp::win {

// One result of setting dice aside from a roll.
struct Keep {
  int16_t steps;  // points added, in steps of 50
  int8_t left;    // dice left in the row; 0: all six are rolled next
  friend bool operator==(const Keep&, const Keep&) = default;
  friend auto operator<=>(const Keep&, const Keep&) = default;
};

// The rolls of n dice that offer the same keeps.
struct RollClass {
  uint32_t ways = 0;                  // how many of the 6^n ordered rolls
  bool someDieScoresNothing = false;  // the roll may be passed at once (kept dice stand already)
  uint32_t first = 0;                 // its keeps: RollChoices::keeps[first, first + count)
  uint32_t count = 0;
};

struct RollChoices {
  uint32_t farkleWays = 0;  // ordered rolls that score nothing
  uint32_t orderedRolls = 0;
  std::vector<RollClass> classes;
  std::vector<Keep> keeps;
};

// Built once per program, for `dice` from 1 to 6.
const RollChoices& rollChoices(int dice);

}  // namespace tp::win
