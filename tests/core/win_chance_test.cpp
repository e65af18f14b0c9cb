// The chance to win a two-player game: the tables against their own
// equations and against an independent brute force, the turn sweep against
// the max-points solver where the two must agree, the shape of the tables,
// and positions where the most points and the best chance part ways.

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "game/scoring.h"
#include "game/solver/most_points.h"
#include "game/win_chance/heads_up_turn.h"
#include "game/win_chance/position_advice.h"
#include "game/win_chance/turn_sweep.h"
#include "game/win_chance/win_table.h"
#include "game/win_chance/win_tables.h"

namespace tp::win {
namespace {

constexpr Rules kOffered[] = {{5000, 500}, {5000, 1000}, {10000, 500}, {10000, 1000}};

std::vector<int32_t> possible(const Rules& rules) {
  std::vector<int32_t> scores;
  for (int n = 0; n < possibleScores(rules); ++n) scores.push_back(scoreOfNumber(rules, n));
  return scores;
}

// Points instead of chances: banking t is worth t, a farkle 0. With that
// objective a sweep is the expected-points turn of game/solver/most_points.h,
// every distinct set-aside and the pass at once included (neither can beat
// the most points for the dice left when points are the goal).
TurnSweep<1, false> pointsSweep(int32_t minimumBank) {
  const int rows = solver::kTurnScoreCap / kStep + 1;
  std::vector<std::array<double, 1>> bank(static_cast<size_t>(rows + kMostSteps + 1));
  for (size_t r = 0; r < bank.size(); ++r) {
    const int32_t t = static_cast<int32_t>(r) * kStep;
    bank[r][0] = t >= minimumBank ? t : kNotAllowed;
  }
  TurnSweep<1, false> sweep;
  sweep.solve(rows, bank, {0.0});
  return sweep;
}

TEST(WinSweep, WithPointsForChancesIsTheMaxPointsTurn) {
  for (const int32_t minimumBank : {0, 500, 1000}) {
    SCOPED_TRACE(minimumBank);
    const TurnSweep<1, false> sweep = pointsSweep(minimumBank);
    const solver::MostPoints points(minimumBank);
    for (int dice = 1; dice <= 6; ++dice) {
      for (int32_t t : {0, 50, 300, 450, 1000, 2500, 5000}) {
        const double want = points.rollValue(dice, t);
        EXPECT_NEAR(sweep.roll(dice, t / kStep, 0), want, 1e-8 * want) << dice << " dice at " << t;
      }
    }
    if (minimumBank == 0) {
      EXPECT_NEAR(sweep.roll(6, 0, 0), 541.588, 5e-4);
    }
  }
}

TEST(WinTables, TheFirstPlayersChanceForEachTargetAndBreakIn) {
  const std::map<std::pair<int32_t, int32_t>, double> first = {
      {{5000, 500}, 0.544445}, {{5000, 1000}, 0.538277}, {{10000, 500}, 0.533177}, {{10000, 1000}, 0.529999}};
  for (const Rules& rules : kOffered) {
    ASSERT_TRUE(builtIn(rules));
    EXPECT_NEAR(winTable(rules).chance(0, 0), first.at({rules.target, rules.breakIn}), 5e-7) << rules.target;
  }
}

// Each chance is the value of the mover's turn, played best, with every bank
// and farkle read from the table itself: the table solves its own equations.
TEST(WinTables, SolveTheirOwnEquationsAtSampledPairs) {
  for (const Rules& rules : kOffered) {
    SCOPED_TRACE(rules.target + rules.breakIn);
    const WinTable& table = winTable(rules);
    const std::vector<int32_t> scores = possible(rules);
    // The corners, the start, and a spread of pairs (a fixed stride through all of them).
    std::vector<std::pair<int32_t, int32_t>> pairs = {
        {0, 0}, {0, scores.back()}, {scores.back(), 0}, {scores.back(), scores.back()}, {scores[1], scores[1]}};
    const size_t all = scores.size() * scores.size();
    for (size_t k = 7; k < all; k += all / 37 + 1)
      pairs.push_back({scores[k / scores.size()], scores[k % scores.size()]});
    double largest = 0;
    for (const auto& [mover, other] : pairs) {
      const HeadsUpTurn turn(table, mover, other);
      largest = std::max(largest, std::abs(turn.chanceNow() - table.chance(mover, other)));
    }
    EXPECT_LT(largest, 1e-12);
  }
}

TEST(WinTables, TheChanceFallsWithTheOpponentsScoreAndRisesWithOnesOwn) {
  for (const Rules& rules : kOffered) {
    SCOPED_TRACE(rules.target + rules.breakIn);
    const WinTable& table = winTable(rules);
    const std::vector<int32_t> scores = possible(rules);
    for (size_t i = 0; i < scores.size(); ++i) {
      for (size_t j = 0; j + 1 < scores.size(); ++j) {
        ASSERT_LT(table.chance(scores[i], scores[j + 1]), table.chance(scores[i], scores[j]))
            << scores[i] << " against " << scores[j];
        ASSERT_LT(table.chance(scores[j], scores[i]), table.chance(scores[j + 1], scores[i]))
            << scores[j] << " against " << scores[i];
      }
    }
  }
}

// The dice are worth having: in either seat of a pair, the player to move
// does better than when the other one moves. The two chances of a position
// add to one (somebody wins, a tie goes to the player who went out), so this
// says W(a, b) + W(b, a) > 1.
TEST(WinTables, ThePlayerToMoveDoesBetterThanWhenTheOtherMoves) {
  for (const Rules& rules : kOffered) {
    const WinTable& table = winTable(rules);
    for (const int32_t a : possible(rules)) {
      for (const int32_t b : possible(rules)) {
        ASSERT_GT(table.chance(a, b) + table.chance(b, a), 1.0) << a << " and " << b;
      }
    }
    EXPECT_GT(table.chance(0, 0), 0.5);
  }
}

// The whole game by plain value iteration, with nothing of the solver but the
// game's scoring: every ordered roll, every set of places a person could
// click (whole groups, singles alone), the rules of banking read from the
// turn phases as a person meets them.
class BruteGame {
 public:
  explicit BruteGame(Rules rules) : rules_(rules) {
    for (int dice = 1; dice <= 6; ++dice) kinds_[static_cast<size_t>(dice)] = rollKinds(dice);
    for (int32_t s = 0; s < rules.target; s += kStep) {
      if (s == 0 || s >= std::max(rules.breakIn, int32_t{50})) scores_.push_back(s);
    }
    // A last turn needing n: past n every bank wins, so solving up to n is exact.
    last_.resize(static_cast<size_t>((2 * rules.target + kReach) / kStep + 2));
    for (size_t need = 0; need < last_.size(); ++need) {
      const int32_t n = static_cast<int32_t>(need) * kStep;
      last_[need] = turn([&](int32_t t) { return t >= n ? 1.0 : 0.0; }, 0.0, n);
    }
  }

  // P(mover wins) for every pair: each pair's turn again and again, in
  // place, until nothing changes.
  std::map<std::pair<int32_t, int32_t>, double> solve() {
    std::map<std::pair<int32_t, int32_t>, double> w;
    std::vector<std::pair<int32_t, int32_t>> order;
    for (int32_t a : scores_) {
      for (int32_t b : scores_) {
        w[{a, b}] = 0.5;
        order.push_back({a, b});
      }
    }
    // Higher sums first: most of what a turn reads is then final already.
    std::stable_sort(order.begin(), order.end(),
                     [](auto& x, auto& y) { return x.first + x.second > y.first + y.second; });
    for (int round = 0; round < 500; ++round) {
      double change = 0;
      for (const auto& [a, b] : order) {
        double& chance = w[{a, b}];
        const auto bank = [&](int32_t t) -> double {
          if (a < rules_.breakIn && t < rules_.breakIn) return -1;
          const int32_t s = a + t;
          if (s < rules_.target) return 1 - w.at({b, s});
          const size_t need = static_cast<size_t>((s - b + kStep) / kStep);
          return 1 - (need < last_.size() ? last_[need] : 0.0);
        };
        const double next = turn(bank, 1 - w.at({b, a}), rules_.target - a + kReach);
        change = std::max(change, std::abs(next - chance));
        chance = next;
      }
      if (change < 1e-15) break;
    }
    return w;
  }

 private:
  static constexpr int32_t kReach = 15000;  // turn totals solved past the last one that matters

  struct Kind {
    uint32_t ways = 0;
    bool passAtOnce = false;
    std::vector<std::pair<int32_t, int>> keeps;  // points, dice left
  };

  static std::vector<Kind> rollKinds(int dice) {
    std::map<std::vector<int>, Kind> bySortedFaces;
    uint32_t rolls = 1;
    for (int i = 0; i < dice; ++i) rolls *= 6;
    for (uint32_t r = 0; r < rolls; ++r) {
      std::array<int16_t, 6> values{99, 99, 99, 99, 99, 99};
      uint32_t x = r;
      for (int i = 0; i < dice; ++i, x /= 6) values[static_cast<size_t>(i)] = static_cast<int16_t>(x % 6 + 1);
      std::vector<int> sorted(values.begin(), values.begin() + dice);
      std::sort(sorted.begin(), sorted.end());
      Kind& kind = bySortedFaces[sorted];
      ++kind.ways;
      if (kind.ways > 1) continue;
      const auto codes = scoreRoll(values, static_cast<uint8_t>(dice));
      bool nonScorer = false;
      for (int i = 0; i < dice; ++i) nonScorer = nonScorer || !codes[static_cast<size_t>(i)].scores();
      for (int mask = 1; mask < (1 << dice); ++mask) {
        bool legal = true;
        int taken = 0;
        int32_t points = 0;
        std::map<char, int> groups;
        for (int i = 0; i < dice; ++i) {
          const ScoringCode code = codes[static_cast<size_t>(i)];
          const bool in = (mask >> i) & 1;
          if (!code.scores()) {
            legal = legal && !in;
            continue;
          }
          if (!in) continue;
          ++taken;
          if (code.isSingle())
            points += pointsFor(code);
          else if (groups[code.letter()]++ == 0)
            points += pointsFor(code);
        }
        for (int i = 0; i < dice; ++i) {
          const ScoringCode code = codes[static_cast<size_t>(i)];
          if (code.scores() && !code.isSingle() && groups.count(code.letter()) && !((mask >> i) & 1)) legal = false;
        }
        // While every die left scores, the player must go on setting dice aside.
        if (!legal || (taken < dice && !nonScorer)) continue;
        kind.keeps.push_back({points, dice - taken});
      }
      kind.passAtOnce = nonScorer && dice < 6;
    }
    // Rolls that offer the same are counted together.
    std::map<std::pair<bool, std::vector<std::pair<int32_t, int>>>, uint32_t> byOffer;
    for (auto& [faces, kind] : bySortedFaces) {
      std::sort(kind.keeps.begin(), kind.keeps.end());
      kind.keeps.erase(std::unique(kind.keeps.begin(), kind.keeps.end()), kind.keeps.end());
      byOffer[{kind.passAtOnce, kind.keeps}] += kind.ways;
    }
    std::vector<Kind> kinds;
    for (const auto& [offer, ways] : byOffer) kinds.push_back({ways, offer.first, offer.second});
    return kinds;
  }

  // A turn from nothing: banking turn total t is worth bank(t) (-1: not
  // allowed), a farkle `farkle`; totals are solved up to `solvedTo`, above
  // which the player banks at once and a forced roll of six counts every
  // bank as won.
  template <class Bank>
  double turn(Bank&& bank, double farkle, int32_t solvedTo) const {
    const int rows = solvedTo / kStep + 1;
    const int top = rows + 8000 / kStep + 1;
    std::vector<std::array<double, 7>> roll(static_cast<size_t>(top));
    std::vector<std::array<double, 6>> stand(static_cast<size_t>(top));
    double allScore = 0, farkles = 0;
    for (const Kind& k : kinds_[6]) {
      if (k.keeps.empty()) farkles += k.ways;
      if (!k.keeps.empty() && !k.passAtOnce &&
          std::all_of(k.keeps.begin(), k.keeps.end(), [](auto& p) { return p.second == 0; }))
        allScore += k.ways;
    }
    allScore /= 46656;
    farkles /= 46656;
    for (int r = rows; r < top; ++r) {
      for (int m = 1; m <= 5; ++m) stand[static_cast<size_t>(r)][static_cast<size_t>(m)] = bank(r * kStep);
      stand[static_cast<size_t>(r)][0] = (1 - allScore - farkles + farkles * farkle) / (1 - allScore);
    }
    for (int r = rows - 1; r >= 0; --r) {
      const double bankNow = bank(r * kStep);
      for (int dice = 1; dice <= 6; ++dice) {
        double sum = 0;
        uint32_t rolls = 1;
        for (int i = 0; i < dice; ++i) rolls *= 6;
        for (const Kind& k : kinds_[static_cast<size_t>(dice)]) {
          if (k.keeps.empty()) {
            sum += k.ways * farkle;
            continue;
          }
          double best = k.passAtOnce ? bankNow : -1;
          for (const auto& [points, left] : k.keeps) {
            best = std::max(best, stand[static_cast<size_t>(r + points / kStep)][static_cast<size_t>(left)]);
          }
          sum += k.ways * best;
        }
        roll[static_cast<size_t>(r)][static_cast<size_t>(dice)] = sum / rolls;
      }
      stand[static_cast<size_t>(r)][0] = roll[static_cast<size_t>(r)][6];
      for (int m = 1; m <= 5; ++m) {
        stand[static_cast<size_t>(r)][static_cast<size_t>(m)] =
            std::max(bankNow, roll[static_cast<size_t>(r)][static_cast<size_t>(m)]);
      }
    }
    return roll[0][6];
  }

  Rules rules_;
  std::array<std::vector<Kind>, 7> kinds_;
  std::vector<int32_t> scores_;
  std::vector<double> last_;  // a last turn's chance, by points needed
};

TEST(WinTable, MatchesABruteForceOfTheWholeGameForSmallTargets) {
  for (const Rules rules : {Rules{500, 0}, Rules{400, 200}}) {
    SCOPED_TRACE(std::to_string(rules.target) + "/" + std::to_string(rules.breakIn));
    SolveReport report;
    const WinTable table = solveWinTable(rules, 2, &report);
    EXPECT_LT(report.largestResidual, 1e-12);
    for (const auto& [pair, chance] : BruteGame(rules).solve()) {
      ASSERT_NEAR(table.chance(pair.first, pair.second), chance, 1e-12) << pair.first << " against " << pair.second;
    }
  }
}

TEST(WinTable, IsTheSameOnAnyNumberOfThreads) {
  const WinTable one = solveWinTable({1000, 500}, 1);
  const WinTable many = solveWinTable({1000, 500}, 5);
  ASSERT_EQ(one.chances().size(), many.chances().size());
  EXPECT_TRUE(std::equal(one.chances().begin(), one.chances().end(), many.chances().begin()));
}

std::vector<std::vector<int>> keeps(const PositionAdvice& advice) {
  std::vector<std::vector<int>> out;
  for (const PositionChoice& c : advice.choices) out.push_back(c.keep);
  return out;
}

const PositionChoice& choiceKeeping(const PositionAdvice& advice, const std::vector<int>& keep) {
  const auto it = std::find_if(advice.choices.begin(), advice.choices.end(),
                               [&](const PositionChoice& c) { return c.keep == keep; });
  EXPECT_NE(it, advice.choices.end());
  return *it;
}

TEST(PositionAdvice, GoingOutWithTheMostPointsCanLoseWhereStayingBelowWins) {
  // 4500 against 4900, 4-4-4-5-5-6: all five scorers bank 5000 and go out, but
  // the other player then needs only 150 in a last turn; 4-4-4-5 banks 4950.
  const std::vector<int> roll = {4, 4, 4, 5, 5, 6};
  const PositionAdvice advice = advisePosition({5000, 500}, 4500, 4900, 0, roll);
  ASSERT_FALSE(advice.farkle);
  EXPECT_EQ(advice.choices.front().keep, (std::vector<int>{4, 4, 4, 5}));
  EXPECT_NEAR(*advice.choices.front().bank, 0.456924, 1e-6);
  EXPECT_DOUBLE_EQ(advice.winChance, *advice.choices.front().bank);
  const PositionChoice& all = choiceKeeping(advice, {4, 4, 4, 5, 5});
  EXPECT_NEAR(*all.bank, 0.044064, 1e-6);
  // Every distinct set-aside once: 5, 5 5, 4 4 4, 4 4 4 5, 4 4 4 5 5.
  EXPECT_EQ(advice.choices.size(), 5u);
}

TEST(PositionAdvice, PassingAtOnceCanBeatTakingMore) {
  // 450 set aside already, 5-3 rolled: taking the 5 goes out at exactly 5000.
  const std::vector<int> roll = {5, 3};
  const PositionAdvice advice = advisePosition({5000, 500}, 4500, 4900, 450, roll);
  ASSERT_EQ(keeps(advice), (std::vector<std::vector<int>>{{}, {5}}));
  EXPECT_FALSE(advice.choices.front().roll);
  EXPECT_NEAR(*advice.choices.front().bank, 1 - winTable({5000, 500}).chance(4900, 4950), 1e-15);
  EXPECT_GT(advice.choices.front().best(), advice.choices.back().best());
}

TEST(PositionAdvice, NoPassAtOnceOnSixDiceAndNoBankBeforeTheBreakIn) {
  // Six dice with points in the turn: hot dice cleared the kept row.
  const std::vector<int> six = {1, 2, 3, 4, 6, 6};
  for (const PositionChoice& c : advisePosition({5000, 500}, 1000, 1000, 600, six).choices)
    EXPECT_FALSE(c.keep.empty());
  // 300 before the break-in of 500: taking the 1 makes 400, and banking it is not allowed.
  const std::vector<int> two = {1, 3};
  const PositionAdvice early = advisePosition({5000, 500}, 0, 1000, 300, two);
  ASSERT_EQ(keeps(early), (std::vector<std::vector<int>>{{1}}));
  EXPECT_FALSE(early.choices.front().bank);
}

TEST(PositionAdvice, AFarkleHandsTheDiceOver) {
  const std::vector<int> roll = {2, 2, 3, 3, 4, 6};
  const PositionAdvice advice = advisePosition({5000, 500}, 1500, 2500, 0, roll);
  EXPECT_TRUE(advice.farkle);
  EXPECT_TRUE(advice.choices.empty());
  EXPECT_DOUBLE_EQ(advice.winChance, 1 - winTable({5000, 500}).chance(2500, 1500));
}

}  // namespace
}  // namespace tp::win
