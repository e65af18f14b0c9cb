#pragma once
// The goal of an ordinary turn: the most points banked on average.

#include <cstdint>
#include <optional>

#include "game/solver/turn_goal.h"

namespace tp::solver {

// The value table reaches this turn total; above it the best play is known in
// closed form (see most_points.cpp for the numbers behind it).
inline constexpr int32_t kTurnScoreCap = 20000;

class MostPoints final : public TurnGoal {
 public:
  // `minimumBank`: the least turn score the player may bank (0 once on the
  // board, else the break-in score). Its table is built on first use.
  explicit MostPoints(int32_t minimumBank);

  double rollValue(int dice, int32_t turnScore) const override;
  std::optional<double> bankValue(int32_t turnScore) const override;

  // Solves a table afresh, without keeping it, and returns the value of a
  // whole turn from nothing: what start-up pays for one table.
  static double solveAfresh(int32_t minimumBank);

  class Table;

 private:
  const Table& table_;
  int32_t minimumBank_;
};

}  // namespace tp::solver
