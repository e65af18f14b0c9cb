/*
 * Chooses between banking and rolling through the goal's own virtual methods, and rolls when
 * banking is not allowed.
 */
#include "game/solver/turn_goal.h"

#include <algorithm>

namespace tp::solver {

double TurnGoal::standValue(int diceLeft, int32_t turnScore) const {
  if (diceLeft == 0) return rollValue(6, turnScore);
  const double roll = rollValue(diceLeft, turnScore);
  const std::optional<double> bank = bankValue(turnScore);
  return bank ? std::max(*bank, roll) : roll;
}

}  // namespace tp::solver
