#pragma once
// Which dice one click sets aside. This is the one statement of that rule:
// the die click of the rules moves these dice, and the solvers build every
// way of setting dice aside out of them.

#include <array>
#include <cstddef>

#include "game/dice_bits.h"
#include "game/scoring_code.h"

namespace tp {

// The places that a click on the die at `place`, a die in play, takes from
// the rolling row, as a place mask (place i is bit i), given the roll's
// scoring codes and the places in play: a single 1 or 5 alone; a die of any
// other scoring code with every die in play that carries the same code (three
// to six of a kind, or all six of a straight or three pairs); nothing for a
// die that scores nothing.
inline unsigned clickGroup(const std::array<ScoringCode, 6>& codes, unsigned inPlay, int place) {
  const ScoringCode code = codes[static_cast<std::size_t>(place)];
  if (code.isSingle()) return 1u << place;
  if (!code.scores()) return 0;
  return dice_bits::placesWith(codes, code) & inPlay;
}

}  // namespace tp
