#pragma once
// The ways to set dice aside from a roll, as a person can: by clicking whole
// scoring groups (a single 1 or 5 is a group of its own; three to six of a
// kind, a straight and three pairs go together). The codes come from the one
// scoring of the game; this file only combines them.
//
// A way is legal when it takes at least one die from the roll (unless some
// were taken from it already) and leaves either no die or at least one die
// that scores nothing: while every die left in the row scores, the game makes
// the player go on setting dice aside.

#include <cstdint>
#include <span>
#include <vector>

#include "game/scoring_code.h"

namespace tp::solver {

// A die still in the rolling row: its place (0-5), face and scoring code.
struct DieInPlay {
  int place;
  int face;
  ScoringCode code;
};

struct SetAside {
  std::vector<DieInPlay> taken;  // in place order; empty: take nothing more
  int32_t points = 0;
  int diceLeft = 0;  // dice left in the rolling row; 0 means all six must be rolled
  // One place to click per group: a click on any die of a group takes it whole.
  std::vector<int> clicks;
};

// Every distinct legal way, each once (two single 1s give "one 1" and "both 1s").
std::vector<SetAside> legalSetAsides(std::span<const DieInPlay> inPlay, bool tookFromThisRoll);

}  // namespace tp::solver
