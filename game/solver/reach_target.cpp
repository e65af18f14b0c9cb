#include "game/solver/reach_target.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace tp::solver {

namespace {

// The chance of rolling `dice` dice and banking at least `need` more points
// this turn depends on the dice and on what is still needed, nothing else. So
// one table serves every target: rows by points still needed, in steps of 50,
// grown when a bigger need comes.
class ChanceTable {
 public:
  ChanceTable() {
    // Needing nothing more: bank at the first chance; only a roll whose dice
    // all score forces the six to be rolled again.
    reached_[6] = forcedSixReached();
    for (int dice = 1; dice <= 5; ++dice) {
      reached_[dice] = expectOverRolls(dice, [&](int left, int32_t) { return left == 0 ? reached_[6] : 1.0; });
    }
  }

  double roll(int dice, int32_t need) {
    if (need <= 0) return reached_[dice];
    const size_t row = static_cast<size_t>((need + kPointStep - 1) / kPointStep);
    std::lock_guard guard(lock_);
    if (row >= rows_[1].size()) grow(std::max({row + 1, 2 * rows_[1].size(), size_t{64}}));
    return rows_[dice][row];
  }

 private:
  // With a roll whose dice all score the six are rolled again, any other
  // scoring roll banks: q R + r = R, so R = r / (1 - q).
  static double forcedSixReached() {
    double allScore = 0;
    double someScore = 0;
    for (const RollOutcome& o : rollOutcomes(6)) {
      if (o.farkle) continue;
      (o.mostPointsLeaving[0] != kNoWay ? allScore : someScore) += static_cast<double>(o.ways) / orderedRolls(6);
    }
    return someScore / (1 - allScore);
  }

  void grow(size_t rows) {
    const size_t from = rows_[1].size();
    for (auto& column : rows_) column.resize(rows, 0.0);
    for (size_t row = std::max<size_t>(from, 1); row < rows; ++row) {
      const int32_t need = static_cast<int32_t>(row) * kPointStep;
      for (int dice = 1; dice <= 6; ++dice) {
        rows_[dice][row] = expectOverRolls(dice, [&](int left, int32_t points) {
          const int32_t still = need - points;
          if (still <= 0) return left == 0 ? reached_[6] : 1.0;
          return rows_[left == 0 ? 6 : left][static_cast<size_t>(still / kPointStep)];
        });
      }
    }
  }

  std::array<double, 7> reached_{};
  std::array<std::vector<double>, 7> rows_;
  std::mutex lock_;
};

ChanceTable& chances() {
  static ChanceTable table;
  return table;
}

}  // namespace

ReachTarget::ReachTarget(int32_t target, int32_t minimumBank) : target_(target), minimumBank_(minimumBank) {}

double ReachTarget::rollValue(int dice, int32_t turnScore) const {
  return chances().roll(std::clamp(dice, 1, 6), std::max(target_, minimumBank_) - turnScore);
}

std::optional<double> ReachTarget::bankValue(int32_t turnScore) const {
  if (turnScore < minimumBank_) return std::nullopt;
  return turnScore >= target_ ? 1.0 : 0.0;
}

}  // namespace tp::solver
