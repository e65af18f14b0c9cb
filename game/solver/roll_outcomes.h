#pragma once
// Every roll of 1 to 6 dice as a multiset of faces, with the number of the
// 6^n ordered rolls that give it, so that sums over these outcomes weighted by
// `ways` are exact sums over all equally likely rolls.

#include <array>
#include <cstdint>
#include <vector>

namespace tp::solver {

inline constexpr int32_t kNoWay = -1;

struct RollOutcome {
  std::array<int, 6> faces{};  // ascending; the first n are rolled
  uint32_t ways = 0;           // ordered rolls giving these faces
  bool farkle = false;
  // Most points a legal set-aside gives that leaves m dice in the row
  // (m = 0: every die taken, all six are rolled next); kNoWay when none does.
  std::array<int32_t, 6> mostPointsLeaving{};
};

// The outcomes of rolling `dice` dice (1 to 6), built once.
const std::vector<RollOutcome>& rollOutcomes(int dice);

// 6^dice, the number of equally likely ordered rolls.
constexpr uint32_t orderedRolls(int dice) {
  uint32_t n = 1;
  for (int i = 0; i < dice; ++i) n *= 6;
  return n;
}

// How many of the 6^dice ordered rolls score nothing.
uint32_t farkleWays(int dice);

// The chance that a roll of `dice` dice scores nothing.
inline double farkleChance(int dice) { return static_cast<double>(farkleWays(dice)) / orderedRolls(dice); }

}  // namespace tp::solver
