#pragma once
// The goal of a last turn: the best chance to bank at least a target this
// turn (enough to beat the leader). Nothing else counts, so banking short of
// the target is worth nothing and rolling on is always better.

#include <cstdint>
#include <optional>

#include "game/solver/turn_goal.h"

namespace tp::solver {

class ReachTarget final : public TurnGoal {
 public:
  // `target`: the turn score needed; `minimumBank`: the least turn score the
  // player may bank (0 once on the board, else the break-in score).
  ReachTarget(int32_t target, int32_t minimumBank);

  // A chance from 0 to 1.
  double rollValue(int dice, int32_t turnScore) const override;
  std::optional<double> bankValue(int32_t turnScore) const override;

 private:
  int32_t target_;
  int32_t minimumBank_;
};

}  // namespace tp::solver
