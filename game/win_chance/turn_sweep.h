#pragma once
// One turn of a two-player game, solved backwards over the turn total. Given
// what banking each turn total is worth and what a farkle is worth (each a
// chance to win), it finds every state of the turn worth: rolling n dice with
// turn total t, and standing with m dice left after setting dice aside (the
// better of banking and rolling them). A roll is valued as the exact sum over
// its 6^n ordered rolls of the best of every distinct legal set-aside, and,
// when dice of earlier rolls stand in the kept row and some die of the roll
// scores nothing, of passing at once.
//
// A sweep solves L positions side by side (lanes), so that the loops over
// lanes vectorize; with `Slopes` it also carries each state's derivative
// with respect to the farkle value (the chance that the turn ends in a
// farkle under the best play), which the table's fixed point uses.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/win_chance/roll_choices.h"

namespace tp::win {

// Every score and turn total moves in steps of 50.
inline constexpr int32_t kStep = 50;
// A bank the rules do not allow; every allowed choice is worth 0 or more.
inline constexpr double kNotAllowed = -1;
// The most points one roll adds (six 1s), in steps: how far past the solved
// rows a roll can reach.
inline constexpr int kMostSteps = 8000 / kStep;

template <int L, bool Slopes>
class TurnSweep {
 public:
  using Lanes = std::array<double, L>;

  // Rows 0 to rows - 1 (turn totals 0 to 50 (rows - 1)) are solved. `bank`
  // holds rows + kMostSteps rows of L values: the chance to win after banking
  // that turn total, or kNotAllowed. Above the solved rows the player banks
  // whenever allowed and a forced roll of six is valued as if every bank there
  // won; the caller makes the rows reach far enough that this is exact to
  // double precision. `farkle`: the chance to win after a farkle.
  void solve(int rows, const std::vector<Lanes>& bank, const Lanes& farkle);

  // Rolling `dice` (1-6) dice at turn total 50 row; with fewer than six, dice
  // of earlier rolls stand in the kept row.
  double roll(int dice, int row, int lane) const { return value_[at(row, dice - 1) + lane]; }
  double rollSlope(int dice, int row, int lane) const { return slope_[at(row, dice - 1) + lane]; }
  // After setting aside with `left` dice in the row (0: all six must be rolled).
  double stand(int left, int row, int lane) const { return value_[at(row, standSlot(left)) + lane]; }
  int rows() const { return rows_; }

 private:
  // Per row: rolling 1 to 6 dice (slots 0-5), standing with 1 to 5 left (6-10);
  // standing with none left is rolling six (slot 5).
  static constexpr int kSlots = 11;
  static constexpr int standSlot(int left) { return left == 0 ? 5 : 5 + left; }
  static std::size_t at(int row, int slot) {
    return (static_cast<std::size_t>(row) * kSlots + static_cast<std::size_t>(slot)) * L;
  }

  int rows_ = 0;
  std::vector<double> value_;
  std::vector<double> slope_;
};

extern template class TurnSweep<1, false>;
extern template class TurnSweep<4, true>;

}  // namespace tp::win
