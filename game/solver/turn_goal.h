#pragma once
// What a turn is played for, and the one step of the turn's dynamic program
// that every goal shares: after a roll of n dice, set aside the best way and
// then either bank or roll on. Values are exact expectations over the 6^n
// equally likely rolls (summed over their multisets, weighted by their ways).

#include <cstdint>
#include <optional>

#include "game/solver/roll_outcomes.h"

namespace tp::solver {

// Every score and turn total moves in steps of 50 points.
inline constexpr int32_t kPointStep = 50;

class TurnGoal {
 public:
  virtual ~TurnGoal() = default;
  // Rolling `dice` dice now with `turnScore` points in the turn, then playing on best.
  virtual double rollValue(int dice, int32_t turnScore) const = 0;
  // Banking `turnScore` now; nullopt when the rules do not allow it.
  virtual std::optional<double> bankValue(int32_t turnScore) const = 0;

  // After setting dice aside with `diceLeft` dice in the row: the better of
  // banking and rolling them; with none left all six must be rolled.
  double standValue(int diceLeft, int32_t turnScore) const;
};

// One roll of `dice` dice: the expectation over all rolls of the best
// set-aside, valued by `after(diceLeft, points)`. A farkle is worth 0 to every
// goal. Only the most points for each count of dice left is looked at: no goal
// values a turn total less than a higher one.
template <class After>
double expectOverRolls(int dice, After&& after) {
  double sum = 0;
  for (const RollOutcome& o : rollOutcomes(dice)) {
    if (o.farkle) continue;
    double best = 0;
    bool any = false;
    for (int left = 0; left < dice; ++left) {
      if (o.mostPointsLeaving[left] == kNoWay) continue;
      const double v = after(left, o.mostPointsLeaving[left]);
      if (!any || v > best) best = v;
      any = true;
    }
    sum += o.ways * best;
  }
  return sum / orderedRolls(dice);
}

}  // namespace tp::solver
