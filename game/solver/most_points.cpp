#include "game/solver/most_points.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace tp::solver {

// Why the table stops at kTurnScoreCap: solved with the cap at 100 000, the
// best play never changes from a turn total of 3 050 on: bank whenever the
// rules allow and, when forced to roll six, take the most points. Rolling on
// beats banking last at 3 000 with five dice left (1 000 with four, 400 with
// three, 200 with two, 250 with one), and a set-aside other than the one with
// the most points is best last at 2 350. Every value below the cap came out
// the same with either cap (a whole turn from nothing: 541.588 points), so
// 20 000 keeps more than six times the margin needed, at 401 rows per dice count.
//
// Above the cap, a forced roll of six dice is worth a * t + b: with q the
// chance that every die scores (forced to roll six again) and r the chance
// that some but not all do (take the most and bank),
//   V(t) = q E[V(t + p)] + r (t + E[most points]),
// so a = r / (1 - q) and b = (q a E[p | all score] + r E[most | some]) / (1 - q),
// the expectations weighted as above.
class MostPoints::Table {
 public:
  explicit Table(int32_t minimumBank) : minimumBank_(minimumBank) {
    fitForcedSix();
    const size_t rows = kTurnScoreCap / kPointStep + 1;
    for (auto& column : roll_) column.assign(rows, 0.0);
    for (size_t row = rows; row-- > 0;) {
      const int32_t t = static_cast<int32_t>(row) * kPointStep;
      for (int dice = 1; dice <= 6; ++dice) {
        roll_[dice][row] = expectOverRolls(dice, [&](int left, int32_t points) { return stand(left, t + points); });
      }
    }
  }

  double roll(int dice, int32_t t) const {
    if (t <= kTurnScoreCap) return roll_[dice][static_cast<size_t>(t / kPointStep)];
    if (dice == 6) return forcedSixA_ * t + forcedSixB_;
    return expectOverRolls(dice, [&](int left, int32_t points) { return stand(left, t + points); });
  }

  // The value after setting aside, with `left` dice in the row.
  double stand(int left, int32_t t) const {
    if (left == 0) return roll(6, t);
    if (t > kTurnScoreCap) return t;  // bank: see above
    const double rolling = roll(left, t);
    return t >= minimumBank_ ? std::max(static_cast<double>(t), rolling) : rolling;
  }

 private:
  void fitForcedSix() {
    double allScore = 0;    // q
    double someScore = 0;   // r
    double allPoints = 0;   // q E[p | all score]
    double mostPoints = 0;  // r E[most | some]
    const double rolls = orderedRolls(6);
    for (const RollOutcome& o : rollOutcomes(6)) {
      if (o.farkle) continue;
      const double chance = o.ways / rolls;
      // A roll whose dice all score must be taken whole; any other leaves dice.
      if (o.mostPointsLeaving[0] != kNoWay) {
        allScore += chance;
        allPoints += chance * o.mostPointsLeaving[0];
      } else {
        someScore += chance;
        mostPoints += chance * *std::max_element(o.mostPointsLeaving.begin(), o.mostPointsLeaving.end());
      }
    }
    forcedSixA_ = someScore / (1 - allScore);
    forcedSixB_ = (allPoints * forcedSixA_ + mostPoints) / (1 - allScore);
  }

  int32_t minimumBank_;
  std::array<std::vector<double>, 7> roll_;
  double forcedSixA_ = 0;
  double forcedSixB_ = 0;
};

namespace {

const MostPoints::Table& tableFor(int32_t minimumBank) {
  static std::mutex lock;
  static std::map<int32_t, std::unique_ptr<MostPoints::Table>> tables;
  std::lock_guard guard(lock);
  auto& table = tables[minimumBank];
  if (!table) table = std::make_unique<MostPoints::Table>(minimumBank);
  return *table;
}

}  // namespace

MostPoints::MostPoints(int32_t minimumBank) : table_(tableFor(minimumBank)), minimumBank_(minimumBank) {}

double MostPoints::solveAfresh(int32_t minimumBank) { return Table(minimumBank).roll(6, 0); }

double MostPoints::rollValue(int dice, int32_t turnScore) const {
  return table_.roll(std::clamp(dice, 1, 6), turnScore);
}

std::optional<double> MostPoints::bankValue(int32_t turnScore) const {
  if (turnScore < minimumBank_) return std::nullopt;
  return turnScore;
}

}  // namespace tp::solver
