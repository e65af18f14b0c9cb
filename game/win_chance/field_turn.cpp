#include "game/win_chance/field_turn.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <span>
#include <unordered_map>
#include <vector>

#include "game/bank_rule.h"
#include "game/solver/most_points.h"
#include "game/win_chance/bank_chances.h"
#include "game/win_chance/roll_choices.h"
#include "game/win_chance/win_tables.h"

namespace tp::win {

namespace {

// The least banks of the plans.
constexpr std::array<int32_t, 11> kLeastBanks = {0, 500, 750, 1000, 1250, 1500, 2000, 2500, 3000, 4000, 5000};
// Totals a plan's outcomes are followed to; the little that goes further is
// counted as banked there.
constexpr int kReachSteps = 12000 / kStep;

// What a whole turn played by one plan ends in, from six dice.
struct PlanOutcomes {
  std::vector<double> banks;  // by the total banked, in steps of 50
  double farkle = 0;
};

// The chance mass of the turn's states, moved forward over the turn totals:
// every move adds points, so each total is final once the lower ones are done.
PlanOutcomes outcomesOf(int32_t leastBank) {
  const solver::MostPoints plan(leastBank);
  PlanOutcomes out;
  out.banks.assign(kReachSteps + 1, 0.0);
  // mass[row][dice]: about to roll `dice` dice at turn total 50 row.
  std::vector<std::array<double, 7>> mass(kReachSteps + 1, std::array<double, 7>{});
  mass[0][6] = 1;
  for (int row = 0; row <= kReachSteps; ++row) {
    for (int dice = 1; dice <= 6; ++dice) {
      const double here = mass[static_cast<size_t>(row)][static_cast<size_t>(dice)];
      if (here == 0) continue;
      if (row == kReachSteps) {
        out.banks[static_cast<size_t>(row)] += here;
        continue;
      }
      const RollChoices& rc = rollChoices(dice);
      out.farkle += here * rc.farkleWays / rc.orderedRolls;
      for (const RollClass& c : rc.classes) {
        // The plan's choice: the most on average after setting aside.
        const Keep* best = nullptr;
        double bestValue = 0;
        for (uint32_t k = c.first; k < c.first + c.count; ++k) {
          const Keep& keep = rc.keeps[k];
          const double v = plan.standValue(keep.left, (row + keep.steps) * kStep);
          if (!best || v > bestValue) best = &keep, bestValue = v;
        }
        const double share = here * c.ways / rc.orderedRolls;
        const int next = std::min(row + best->steps, kReachSteps);
        const int32_t total = next * kStep;
        const std::optional<double> bank = plan.bankValue(total);
        if (best->left > 0 && bank && *bank >= plan.rollValue(best->left, total)) {
          out.banks[static_cast<size_t>(next)] += share;
        } else {
          mass[static_cast<size_t>(next)][static_cast<size_t>(best->left == 0 ? 6 : best->left)] += share;
        }
      }
    }
  }
  return out;
}

// A plan's values, kept by the plans.
class PlanTurn final : public solver::TurnGoal {
 public:
  explicit PlanTurn(const solver::MostPoints& plan) : plan_(plan) {}
  double rollValue(int dice, int32_t turnScore) const override { return plan_.rollValue(dice, turnScore); }
  std::optional<double> bankValue(int32_t turnScore) const override { return plan_.bankValue(turnScore); }

 private:
  const solver::MostPoints& plan_;
};

// Every plan's outcomes, worked out once, each followed as far as its banks
// beyond weigh less than 1e-9 in all (counted as banked at the last total).
struct PlanBook {
  std::array<PlanOutcomes, kLeastBanks.size()> plans;
  size_t reach = 0;
  std::vector<solver::MostPoints> play;  // each plan's values, by the same number
};

const PlanBook& planBook() {
  static const PlanBook book = [] {
    PlanBook b;
    for (size_t p = 0; p < kLeastBanks.size(); ++p) {
      b.play.emplace_back(kLeastBanks[p]);
      b.plans[p] = outcomesOf(kLeastBanks[p]);
      double beyond = 0;
      size_t j = b.plans[p].banks.size();
      while (j > 1 && beyond + b.plans[p].banks[j - 1] < 1e-9) beyond += b.plans[p].banks[--j];
      b.reach = std::max(b.reach, j);
    }
    for (PlanOutcomes& plan : b.plans) {
      const double beyond =
          std::accumulate(plan.banks.begin() + static_cast<std::ptrdiff_t>(b.reach), plan.banks.end(), 0.0);
      plan.banks.resize(b.reach);
      plan.banks.back() += beyond;
    }
    return b;
  }();
  return book;
}

// Four running sums: the additions of one would wait on each other.
double dot(const std::vector<double>& a, const std::vector<double>& b) {
  std::array<double, 4> sum{};
  size_t j = 0;
  for (; j + 4 <= a.size(); j += 4) {
    for (size_t k = 0; k < 4; ++k) sum[k] += a[j + k] * b[j + k];
  }
  for (; j < a.size(); ++j) sum[0] += a[j] * b[j];
  return (sum[0] + sum[1]) + (sum[2] + sum[3]);
}

size_t choosePlan(const GameState& s) {
  const Rules rules{s.PlayToScore, s.BreakInScore};
  const WinTable& table = winTable(rules);
  const PlanBook& book = planBook();
  const int32_t mover = s.current().PlayerScore;
  int32_t strongest = 0;
  std::array<int32_t, kMaxPlayers> others{};
  int count = 0;
  for (int i = 0; i < s.NumPlayers; ++i) {
    if (i == s.WhoTurn) continue;
    others[static_cast<size_t>(count++)] = s.Players[static_cast<size_t>(i)].PlayerScore;
    strongest = std::max(strongest, s.Players[static_cast<size_t>(i)].PlayerScore);
  }
  // What banking each total is worth (below the target: the strongest other
  // moves next; from it on: nobody beats it in the last round), and a farkle.
  thread_local std::vector<double> bankWins;
  bankWins.assign(book.reach, 1.0);
  const size_t out = static_cast<size_t>(std::max(0, (rules.target - mover) / kStep));
  const std::span<const double> strongestMoves = table.against(strongest);
  for (size_t j = 0; j < std::min(out, book.reach); ++j) {
    const int32_t total = mover + static_cast<int32_t>(j) * kStep;
    bankWins[j] = total >= lowestBanked(rules) ? 1 - strongestMoves[static_cast<size_t>(scoreNumber(rules, total))] : 0;
  }
  const std::span<const double> beats = lastTurn().byNeed();
  for (int i = 0; i < count; ++i) {
    // Needed to end above the total of step j: (total - other) / 50 + 1 steps.
    size_t need = static_cast<size_t>((mover - others[static_cast<size_t>(i)]) / kStep + 1) + out;
    for (size_t j = out; j < book.reach && need < beats.size(); ++j, ++need) bankWins[j] *= 1 - beats[need];
  }
  const double farkleWins = 1 - table.chance(strongest, mover);

  // Before the break-in only the plans that wait for it can be played.
  const int32_t least = minimumBank(mover, s.BreakInScore);
  size_t bestPlan = 0;
  double bestValue = -1;
  for (size_t p = 0; p < kLeastBanks.size(); ++p) {
    if (kLeastBanks[p] < least) continue;
    const PlanOutcomes& o = book.plans[p];
    const double value = o.farkle * farkleWins + dot(o.banks, bankWins);
    if (value > bestValue + 1e-12) bestValue = value, bestPlan = p;
  }
  return bestPlan;
}

// A position as a plan sees it: the rules, the mover's score and the others'
// scores in order (who holds which does not matter).
struct PlanKey {
  int32_t target = 0;
  int32_t breakIn = 0;
  std::array<int32_t, kMaxPlayers> scores{};  // the mover's first, then the others' in increasing order
  bool operator==(const PlanKey&) const = default;
};

struct PlanKeyHash {
  size_t operator()(const PlanKey& k) const {
    uint64_t h = 1469598103934665603u;
    const auto mix = [&](int32_t v) { h = (h ^ static_cast<uint32_t>(v)) * 1099511628211u; };
    mix(k.target);
    mix(k.breakIn);
    for (const int32_t score : k.scores) mix(score);
    return static_cast<size_t>(h);
  }
};

size_t fieldPlan(const GameState& s) {
  PlanKey key{s.PlayToScore, s.BreakInScore, {}};
  key.scores.fill(-1);
  key.scores[0] = s.current().PlayerScore;
  size_t n = 1;
  for (int i = 0; i < s.NumPlayers; ++i) {
    if (i != s.WhoTurn) key.scores[n++] = s.Players[static_cast<size_t>(i)].PlayerScore;
  }
  std::sort(key.scores.begin() + 1, key.scores.begin() + static_cast<std::ptrdiff_t>(n));
  // Positions come back often (every decision of a turn asks, and games
  // played out for the coach pass the same ones): each thread keeps its choices.
  thread_local std::unordered_map<PlanKey, size_t, PlanKeyHash> chosen;
  if (const auto it = chosen.find(key); it != chosen.end()) return it->second;
  if (chosen.size() >= 1 << 16) chosen.clear();
  return chosen[key] = choosePlan(s);
}

}  // namespace

std::unique_ptr<solver::TurnGoal> fieldTurn(const GameState& s) {
  return std::make_unique<PlanTurn>(planBook().play[fieldPlan(s)]);
}

}  // namespace tp::win
