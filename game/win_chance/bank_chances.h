#pragma once
// What banking is worth in a two-player game before anyone has gone out: a
// bank below the target hands the dice to the other player, a bank that
// reaches it goes out and leaves the other one last turn to end above it.
// The same statement serves the table's solution and every later turn.

#include <cstdint>

#include "game/win_chance/last_turn.h"
#include "game/win_chance/turn_sweep.h"
#include "game/win_chance/win_table.h"

namespace tp::win {

// Turn totals are solved until the mover's total lies this far above the
// target. Beyond, banking at once is best and what a last turn could still
// take from the mover no longer shows in double precision: solved with twice
// this reach, every chance of the four tables comes out within 3e-16.
inline constexpr int32_t kSolvedBeyondTarget = 15000;

// The rows a sweep solves for a mover at `mover`.
constexpr int solvedRows(const Rules& rules, int32_t mover) {
  return (rules.target + kSolvedBeyondTarget - mover) / kStep + 1;
}

// The last-round chances every table and turn reads, for needs up to twice
// the largest target and a sweep's reach beyond it.
const LastTurn& lastTurn();

// The chance to win of banking turn total `t` for `mover` against `other`,
// with `chanceOf(mover, other)` the table's chance of a pair below the target;
// kNotAllowed before the break-in.
template <class ChanceOf>
double bankChance(const Rules& rules, int32_t mover, int32_t other, int32_t t, ChanceOf&& chanceOf) {
  if (mover < rules.breakIn && t < rules.breakIn) return kNotAllowed;
  const int32_t total = mover + t;
  if (total < rules.target) return 1 - chanceOf(other, total);
  return 1 - lastTurn().beats(other, total);
}

}  // namespace tp::win
