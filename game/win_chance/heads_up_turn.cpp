/*
 * Values a whole turn in the constructor: it lists what banking each turn total is worth, and the
 * sweep works out the roll values from that list and the worth of a farkle. Afterwards rollValue
 * and bankValue only read, so one solved turn can be shared. headsUpTurn keeps recently solved
 * turns for each thread, and headsUpGoal wraps such a turn for callers that want to own their
 * goal.
 */
#include "game/win_chance/heads_up_turn.h"

#include <algorithm>
#include <array>

#include "game/solver/roll_outcomes.h"
#include "game/win_chance/bank_chances.h"
#include "game/win_chance/win_tables.h"

namespace tp::win {

// A farkle loses the turn total, so the other player moves next against the mover's unchanged
// score. The table is read only during construction and need not outlive it.
HeadsUpTurn::HeadsUpTurn(const WinTable& table, int32_t mover, int32_t other)
    : rules_(table.rules()), mover_(mover), other_(other), farkle_(1 - table.chance(other, mover)) {
  // With a target of 10000 and a mover at 4000 this gives 21000 / 50 + 1 = 421 rows, for turn
  // totals 0 to 21000. The bank list runs further, by kMostSteps + 1 entries.
  const int rows = solvedRows(rules_, mover);
  std::vector<std::array<double, 1>> bank(static_cast<size_t>(rows + kMostSteps + 1));
  const auto chanceOf = [&](int32_t m, int32_t o) { return table.chance(m, o); };
  for (size_t r = 0; r < bank.size(); ++r) {
    bank[r][0] = bankChance(rules_, mover, other, static_cast<int32_t>(r) * kStep, chanceOf);
    bank_.push_back(bank[r][0]);
  }
  sweep_.solve(rows, bank, {farkle_});
}

double HeadsUpTurn::rollValue(int dice, int32_t turnScore) const {
  // Zero dice would become one here, not six, so a caller whose row is empty must ask for six
  // itself.
  dice = std::clamp(dice, 1, 6);
  const int row = std::max(0, turnScore) / kStep;
  if (row < sweep_.rows()) return sweep_.roll(dice, row, 0);
  // Some 15 000 points past the target: banking wins all but surely, a farkle does not.
  const double farkle = solver::farkleChance(dice);
  // With a farkle chance of 0.5 and farkle_ at 0.4 this gives 0.5 + 0.5 * 0.4 = 0.7.
  return (1 - farkle) + farkle * farkle_;
}

std::optional<double> HeadsUpTurn::bankValue(int32_t turnScore) const {
  const size_t row = static_cast<size_t>(std::max(0, turnScore) / kStep);
  const double chance = row < bank_.size() ? bank_[row] : 1.0;
  // The exact comparison works because the constructor stores the marker kNotAllowed unchanged.
  if (chance == kNotAllowed) return std::nullopt;
  return chance;
}

namespace {

// Shares ownership, so the turn stays alive after headsUpTurn has dropped it from its list.
class SharedTurn final : public solver::TurnGoal {
 public:
  explicit SharedTurn(std::shared_ptr<const HeadsUpTurn> turn) : turn_(std::move(turn)) {}
  double rollValue(int dice, int32_t turnScore) const override { return turn_->rollValue(dice, turnScore); }
  std::optional<double> bankValue(int32_t turnScore) const override { return turn_->bankValue(turnScore); }

 private:
  std::shared_ptr<const HeadsUpTurn> turn_;
};

}  // namespace

std::unique_ptr<solver::TurnGoal> headsUpGoal(Rules rules, int32_t mover, int32_t other) {
  return std::make_unique<SharedTurn>(headsUpTurn(rules, mover, other));
}

std::shared_ptr<const HeadsUpTurn> headsUpTurn(Rules rules, int32_t mover, int32_t other) {
  constexpr size_t kKept = 8;
  thread_local std::vector<std::shared_ptr<const HeadsUpTurn>> recent;
  for (size_t i = 0; i < recent.size(); ++i) {
    const auto& t = recent[i];
    if (t->rules() == rules && t->mover() == mover && t->other() == other) {
      // Moves the match to the front and keeps the order of the rest: a match at 2 turns A B C D
      // into C A B D. The reference t names a slot, not a turn, so after this it may show another
      // turn; hence the return of front().
      std::rotate(recent.begin(), recent.begin() + static_cast<std::ptrdiff_t>(i),
                  recent.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      return recent.front();
    }
  }
  auto turn = std::make_shared<const HeadsUpTurn>(winTable(rules), mover, other);
  recent.insert(recent.begin(), turn);
  // The last entry is the one unused for longest.
  if (recent.size() > kKept) recent.pop_back();
  return turn;
}

}  // namespace tp::win
