#pragma once
// The chance to win a two-player game, for every pair of banked scores: the
// player to move at `mover` against `other`, both below the target, nobody
// out yet, both playing best for the win. Exact under the game's rules (see
// turn_sweep.h for a turn, last_turn.h for the last round).
//
// Solved by backward induction over the pairs in decreasing order of their
// sum: a bank raises the sum, so every bank leads to a pair already solved,
// while a farkle hands the dice over with the scores unchanged, which ties
// (a, b) to (b, a). That pair of equations is solved by Newton's method on
// the farkle values (each side's value is a convex, piecewise linear
// function of what a farkle is worth, whose slope the sweep carries), which
// ends in a few steps at a residual of about 1e-16.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tp::win {

struct Rules {
  int32_t target = 5000;  // 5000 or 10000
  int32_t breakIn = 500;  // 500 or 1000
  friend bool operator==(const Rules&, const Rules&) = default;
};

// The scores a player can hold before anyone goes out: 0, or the break-in to
// the target less 50, in steps of 50.
bool possibleScore(const Rules& rules, int32_t score);

// The possible scores in increasing order, numbered from 0: 0 is number 0,
// the break-in (or 50, with no break-in) number 1, and so on to the target less 50.
constexpr int32_t lowestBanked(const Rules& rules) { return rules.breakIn > 50 ? rules.breakIn : 50; }
constexpr int scoreNumber(const Rules& rules, int32_t score) {
  return score == 0 ? 0 : (score - lowestBanked(rules)) / 50 + 1;
}
constexpr int32_t scoreOfNumber(const Rules& rules, int number) {
  return number == 0 ? 0 : lowestBanked(rules) + (number - 1) * 50;
}
constexpr int possibleScores(const Rules& rules) { return 1 + (rules.target - lowestBanked(rules)) / 50; }

class WinTable {
 public:
  // `chances`: possibleScores² values, the mover's number major; kept, not copied.
  WinTable(Rules rules, std::span<const double> chances);
  // The same, owning its values.
  WinTable(Rules rules, std::vector<double> chances);
  WinTable(const WinTable&) = delete;
  WinTable& operator=(const WinTable&) = delete;
  WinTable(WinTable&&) = default;

  const Rules& rules() const { return rules_; }
  // P(the player to move at `mover` wins against `other`); both possible scores.
  double chance(int32_t mover, int32_t other) const {
    return chances_[static_cast<std::size_t>(scoreNumber(rules_, mover) * side_ + scoreNumber(rules_, other))];
  }
  std::span<const double> chances() const { return chances_; }
  // The chances of a mover at `mover` against every possible score, by its number.
  std::span<const double> against(int32_t mover) const {
    return chances_.subspan(static_cast<std::size_t>(scoreNumber(rules_, mover) * side_),
                            static_cast<std::size_t>(side_));
  }

 private:
  Rules rules_;
  int side_;
  std::vector<double> owned_;
  std::span<const double> chances_;
};

struct SolveReport {
  double largestResidual = 0;  // |W - (the turn's value with the partner's W)| over all pairs
  int mostNewtonSteps = 0;
  int64_t sweeps = 0;  // lane sweeps of a turn
};

// Solves the whole table afresh on `threads` threads (at least 1).
WinTable solveWinTable(Rules rules, int threads, SolveReport* report = nullptr);

}  // namespace tp::win
