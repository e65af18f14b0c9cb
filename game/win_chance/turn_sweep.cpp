#include "game/win_chance/turn_sweep.h"

#include <algorithm>

namespace tp::win {

namespace {

// Where each keep of a roll of n dice is read, relative to the row it is rolled from.
struct KeepAt {
  uint32_t rowsUp;
  uint32_t slot;
};

struct RollPlan {
  double farkleShare;  // farkle ways / ordered rolls
  std::vector<double> classShare;
  std::vector<bool> mayPass;
  std::vector<uint32_t> first, count;
  std::vector<KeepAt> keeps;
};

// Forced to roll six above the solved rows, where every bank is taken and
// counted as a win: F = q F + s + f y, so F = (s + f y) / (1 - q), with q the
// chance that every die scores, s that some but not all do, f a farkle.
struct ForcedSixAbove {
  double base = 0;
  double perFarkle = 0;
};

struct Plans {
  std::array<RollPlan, 7> roll;
  ForcedSixAbove above;
};

const Plans& plans() {
  static const Plans p = [] {
    Plans out;
    for (int n = 1; n <= 6; ++n) {
      const RollChoices& rc = rollChoices(n);
      RollPlan& plan = out.roll[static_cast<size_t>(n)];
      const double rolls = rc.orderedRolls;
      plan.farkleShare = rc.farkleWays / rolls;
      for (const RollClass& c : rc.classes) {
        plan.classShare.push_back(c.ways / rolls);
        plan.mayPass.push_back(c.someDieScoresNothing && n < 6);
        plan.first.push_back(static_cast<uint32_t>(plan.keeps.size()));
        plan.count.push_back(c.count);
        for (uint32_t k = c.first; k < c.first + c.count; ++k) {
          const Keep keep = rc.keeps[k];
          plan.keeps.push_back(
              {static_cast<uint32_t>(keep.steps), static_cast<uint32_t>(keep.left == 0 ? 5 : 5 + keep.left)});
        }
      }
    }
    const RollChoices& six = rollChoices(6);
    double allScore = 0;
    for (const RollClass& c : six.classes) {
      if (!c.someDieScoresNothing) allScore += c.ways;
    }
    const double q = allScore / six.orderedRolls;
    const double f = static_cast<double>(six.farkleWays) / six.orderedRolls;
    out.above.base = (1 - q - f) / (1 - q);
    out.above.perFarkle = f / (1 - q);
    return out;
  }();
  return p;
}

}  // namespace

template <int L, bool Slopes>
void TurnSweep<L, Slopes>::solve(int rows, const std::vector<Lanes>& bank, const Lanes& farkle) {
  const Plans& p = plans();
  rows_ = rows;
  const int allRows = rows + kMostSteps + 1;
  value_.assign(at(allRows, 0), 0.0);
  if constexpr (Slopes) slope_.assign(at(allRows, 0), 0.0);

  // Above the solved rows: bank with dice left, and the forced six in closed form.
  for (int row = rows; row < allRows; ++row) {
    for (int left = 1; left <= 5; ++left) {
      for (int l = 0; l < L; ++l)
        value_[at(row, standSlot(left)) + static_cast<size_t>(l)] = bank[static_cast<size_t>(row)][l];
    }
    for (int l = 0; l < L; ++l) {
      value_[at(row, 5) + static_cast<size_t>(l)] = p.above.base + p.above.perFarkle * farkle[l];
      if constexpr (Slopes) slope_[at(row, 5) + static_cast<size_t>(l)] = p.above.perFarkle;
    }
  }

  for (int row = rows - 1; row >= 0; --row) {
    const Lanes& bankNow = bank[static_cast<size_t>(row)];
    for (int dice = 1; dice <= 6; ++dice) {
      const RollPlan& plan = p.roll[static_cast<size_t>(dice)];
      Lanes sum, sumSlope{};
      for (int l = 0; l < L; ++l) sum[l] = plan.farkleShare * farkle[l];
      if constexpr (Slopes) sumSlope.fill(plan.farkleShare);
      const double* base = value_.data() + at(row, 0);
      const double* baseSlope = Slopes ? slope_.data() + at(row, 0) : nullptr;
      for (size_t c = 0; c < plan.classShare.size(); ++c) {
        Lanes best, bestSlope{};
        if (plan.mayPass[c])
          best = bankNow;
        else
          best.fill(kNotAllowed);
        const KeepAt* keep = plan.keeps.data() + plan.first[c];
        for (uint32_t k = 0; k < plan.count[c]; ++k, ++keep) {
          const size_t offset = (static_cast<size_t>(keep->rowsUp) * kSlots + keep->slot) * L;
          const double* v = base + offset;
          if constexpr (Slopes) {
            const double* s = baseSlope + offset;
            for (int l = 0; l < L; ++l) {
              const bool better = v[l] > best[l];
              bestSlope[l] = better ? s[l] : bestSlope[l];
              best[l] = better ? v[l] : best[l];
            }
          } else {
            for (int l = 0; l < L; ++l) best[l] = std::max(best[l], v[l]);
          }
        }
        const double share = plan.classShare[c];
        for (int l = 0; l < L; ++l) sum[l] += share * best[l];
        if constexpr (Slopes) {
          for (int l = 0; l < L; ++l) sumSlope[l] += share * bestSlope[l];
        }
      }
      for (int l = 0; l < L; ++l) value_[at(row, dice - 1) + static_cast<size_t>(l)] = sum[l];
      if constexpr (Slopes) {
        for (int l = 0; l < L; ++l) slope_[at(row, dice - 1) + static_cast<size_t>(l)] = sumSlope[l];
      }
    }
    // Standing with dice left: bank when allowed and better (a bank does not
    // depend on the farkle value), else roll them.
    for (int left = 1; left <= 5; ++left) {
      for (int l = 0; l < L; ++l) {
        const double rolling = value_[at(row, left - 1) + static_cast<size_t>(l)];
        const bool banks = bankNow[l] > rolling;
        value_[at(row, standSlot(left)) + static_cast<size_t>(l)] = banks ? bankNow[l] : rolling;
        if constexpr (Slopes) {
          slope_[at(row, standSlot(left)) + static_cast<size_t>(l)] =
              banks ? 0.0 : slope_[at(row, left - 1) + static_cast<size_t>(l)];
        }
      }
    }
  }
}

template class TurnSweep<1, false>;
template class TurnSweep<4, true>;

}  // namespace tp::win
