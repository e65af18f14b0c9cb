// The turn solver: exact chances, values checked by hand and by brute force,
// and the choices it ranks first.

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "game/scoring.h"
#include "game/solver/advice.h"
#include "game/solver/most_points.h"
#include "game/solver/reach_target.h"
#include "game/solver/roll_outcomes.h"
#include "game/solver/set_aside.h"

namespace tp::solver {
namespace {

// A roll of these faces at places 0 to n - 1, scored by the game.
std::vector<DieInPlay> rolled(const std::vector<int>& faces) {
  std::array<int16_t, 6> values{99, 99, 99, 99, 99, 99};
  for (size_t i = 0; i < faces.size(); ++i) values[i] = static_cast<int16_t>(faces[i]);
  const auto codes = scoreRoll(values, static_cast<uint8_t>(faces.size()));
  std::vector<DieInPlay> dice;
  for (size_t i = 0; i < faces.size(); ++i) dice.push_back({static_cast<int>(i), faces[i], codes[i]});
  return dice;
}

std::vector<int> facesOf(const SetAside& way) {
  std::vector<int> faces;
  for (const DieInPlay& d : way.taken) faces.push_back(d.face);
  std::sort(faces.begin(), faces.end());
  return faces;
}

TEST(FarkleChance, OneRollOfOneToSixDiceIsTheExactFraction) {
  // Counted by hand over the faces 2, 3, 4, 6, which alone score only as
  // three or more of a kind (or three pairs with six dice):
  //   1: 4/6; 2: 16/36; 3: 4^3 - 4 triples = 60/216; 4: 4^4 - 4 * 13 = 204/1296;
  //   5: 4^5 - 4 * 106 = 600/7776; 6: only two pairs and two singles, 6 * 180 = 1080/46656.
  const std::map<int, std::pair<uint64_t, uint64_t>> fraction = {{1, {2, 3}},    {2, {4, 9}},    {3, {5, 18}},
                                                                 {4, {17, 108}}, {5, {25, 324}}, {6, {5, 216}}};
  for (const auto& [dice, f] : fraction) {
    EXPECT_EQ(uint64_t{farkleWays(dice)} * f.second, f.first * orderedRolls(dice)) << dice << " dice";
  }
}

TEST(RollOutcomes, CoverEveryOrderedRollOnce) {
  for (int dice = 1; dice <= 6; ++dice) {
    uint64_t ways = 0;
    for (const RollOutcome& o : rollOutcomes(dice)) ways += o.ways;
    EXPECT_EQ(ways, orderedRolls(dice)) << dice << " dice";
  }
}

struct WaysCase {
  const char* what;
  std::vector<int> faces;
  bool tookFromThisRoll;
  std::vector<std::vector<int>> ways;  // faces taken, each way once
};

TEST(LegalSetAsides, AreTheGroupsAPersonCanClick) {
  const std::vector<WaysCase> cases = {
      {"singles one at a time, the same single once", {1, 1, 5, 2, 3, 4}, false, {{1}, {1, 1}, {5}, {1, 5}, {1, 1, 5}}},
      {"three of a kind only whole", {2, 2, 2, 1, 3, 4}, false, {{1}, {2, 2, 2}, {1, 2, 2, 2}}},
      {"a roll whose dice all score is taken whole", {1, 1, 5, 2, 2, 2}, false, {{1, 1, 2, 2, 2, 5}}},
      {"a straight is one group", {3, 1, 2, 6, 5, 4}, false, {{1, 2, 3, 4, 5, 6}}},
      {"three pairs are not singles", {1, 1, 5, 5, 3, 3}, false, {{1, 1, 3, 3, 5, 5}}},
      {"nothing scores", {2, 3, 4, 6, 6, 2}, false, {}},
      {"after a set-aside, taking nothing more is a way", {5, 2}, true, {{}, {5}}},
      {"unless every die left scores", {5, 1}, true, {{1, 5}}},
  };
  for (const WaysCase& c : cases) {
    std::vector<std::vector<int>> got;
    for (const SetAside& way : legalSetAsides(rolled(c.faces), c.tookFromThisRoll)) got.push_back(facesOf(way));
    auto want = c.ways;
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << c.what;
  }
}

TEST(LegalSetAsides, ClickOneDiePerGroup) {
  const auto ways = legalSetAsides(rolled({2, 1, 2, 4, 2, 1}), false);
  const auto all = std::find_if(ways.begin(), ways.end(), [](const SetAside& w) { return w.taken.size() == 5; });
  ASSERT_NE(all, ways.end());
  EXPECT_EQ(all->clicks, (std::vector<int>{0, 1, 5}));  // the three 2s by their first die, each 1 alone
  EXPECT_EQ(all->points, 400);
  EXPECT_EQ(all->diceLeft, 1);
}

// One die: a 1 or a 5 scores and, as every die then stands aside, all six
// must be rolled again; anything else farkles.
double oneDieByHand(const TurnGoal& g, int32_t t) { return (g.rollValue(6, t + 100) + g.rollValue(6, t + 50)) / 6; }

// Two dice, the 36 rolls by hand: 1-1, 5-5 and 1-5 (twice) score whole and
// force six dice; a 1 or a 5 beside one of 2, 3, 4, 6 (eight rolls each)
// leaves one die to bank or roll; the other sixteen farkle.
double twoDiceByHand(const TurnGoal& g, int32_t t) {
  const auto stand = [&](int32_t s) { return std::max(static_cast<double>(s), oneDieByHand(g, s)); };
  return (g.rollValue(6, t + 200) + g.rollValue(6, t + 100) + 2 * g.rollValue(6, t + 150) + 8 * stand(t + 100) +
          8 * stand(t + 50)) /
         36;
}

TEST(MostPoints, OneAndTwoDiceMatchTheHandComputation) {
  const MostPoints goal(0);
  for (int32_t t : {0, 50, 300, 1000, 5000, kTurnScoreCap, kTurnScoreCap + 1000}) {
    EXPECT_NEAR(goal.rollValue(1, t), oneDieByHand(goal, t), 1e-9) << "t " << t;
    EXPECT_NEAR(goal.rollValue(2, t), twoDiceByHand(goal, t), 1e-9) << "t " << t;
  }
}

TEST(MostPoints, ForcedRollOfSixAboveTheCapContinuesTheTable) {
  const MostPoints goal(0);
  const double step = goal.rollValue(6, kTurnScoreCap) - goal.rollValue(6, kTurnScoreCap - kPointStep);
  const double next = goal.rollValue(6, kTurnScoreCap + kPointStep) - goal.rollValue(6, kTurnScoreCap);
  EXPECT_NEAR(step, next, 1e-6);
  // Nearly every forced roll of six ends banked: the slope is the chance of that.
  EXPECT_GT(next / kPointStep, 0.97);
  EXPECT_LT(next / kPointStep, 1.0);
}

// The turn total from which banking is at least as good as rolling `dice`,
// for a player on the board.
int32_t bankFrom(const TurnGoal& goal, int dice) {
  for (int32_t t = kPointStep; t <= kTurnScoreCap; t += kPointStep) {
    if (*goal.bankValue(t) >= goal.rollValue(dice, t)) return t;
  }
  return -1;
}

TEST(MostPoints, BankOrRollFlipsOnceAtTheseTurnTotals) {
  const MostPoints goal(0);
  const std::map<int, int32_t> flip = {{1, 300}, {2, 250}, {3, 450}, {4, 1050}, {5, 3050}};
  for (const auto& [dice, from] : flip) {
    EXPECT_EQ(bankFrom(goal, dice), from) << dice << " dice";
    // And it never flips back below the cap: the policy is settled there.
    for (int32_t t = from; t <= kTurnScoreCap; t += kPointStep) {
      ASSERT_GE(t, goal.rollValue(dice, t)) << dice << " dice at " << t;
    }
  }
}

TEST(MostPoints, BeforeTheBreakInBankingWaitsForIt) {
  const MostPoints goal(500);
  EXPECT_FALSE(goal.bankValue(450));
  EXPECT_EQ(goal.bankValue(500), 500.0);
  // Taking the 1 makes 400 with one die left: a player on the board banks,
  // one not yet on it must roll.
  const TurnView view{300, rolled({1, 3}), true};
  EXPECT_TRUE(rankChoices(MostPoints(0), view).front().banks());
  EXPECT_FALSE(rankChoices(goal, view).front().banks());
}

struct BestCase {
  const char* what;
  int32_t turnScore;
  std::vector<int> faces;
  std::vector<int> best;
};

TEST(RankChoices, KnownBestSetAsides) {
  const std::vector<BestCase> cases = {
      {"a lone 1 and five dice beat three 2s", 0, {1, 2, 2, 2, 3, 4}, {1}},
      {"a lone 1 before a 1 and a 5", 0, {1, 5, 3, 4, 6, 6}, {1}},
      {"late in a turn everything, to bank it", 2000, {1, 1, 5, 2, 3, 4}, {1, 1, 5}},
      {"three 1s and the 5 too, as the two dice left are not worth rolling", 0, {1, 1, 1, 5, 2, 3}, {1, 1, 1, 5}},
  };
  const MostPoints goal(0);
  for (const BestCase& c : cases) {
    const auto choices = rankChoices(goal, {c.turnScore, rolled(c.faces), false});
    ASSERT_FALSE(choices.empty()) << c.what;
    EXPECT_EQ(facesOf(choices.front().way), c.best) << c.what;
    for (const Choice& other : choices) EXPECT_LE(other.value, choices.front().value) << c.what;
  }
}

TEST(RankChoices, EachChoiceCarriesItsNumbers) {
  const MostPoints goal(0);
  const auto choices = rankChoices(goal, {250, rolled({1, 2, 2, 2, 3, 4}), false});
  const auto three2s = std::find_if(choices.begin(), choices.end(), [](const Choice& c) {
    return facesOf(c.way) == std::vector<int>{2, 2, 2};
  });
  ASSERT_NE(three2s, choices.end());
  EXPECT_EQ(three2s->turnScore, 450);
  EXPECT_EQ(three2s->nextRollDice, 3);
  EXPECT_DOUBLE_EQ(three2s->nextRollFarkle, 60.0 / 216);
  EXPECT_EQ(three2s->bankValue, 450.0);
  EXPECT_DOUBLE_EQ(three2s->rollValue, goal.rollValue(3, 450));
  EXPECT_DOUBLE_EQ(three2s->value, std::max(450.0, goal.rollValue(3, 450)));
}

TEST(BestChoice, IsTheFirstOfTheRankingForEveryRoll) {
  const MostPoints onTheBoard(0);
  const MostPoints beforeTheBreakIn(500);
  for (int dice = 1; dice <= 6; ++dice) {
    for (const RollOutcome& o : rollOutcomes(dice)) {
      const std::vector<int> faces(o.faces.begin(), o.faces.begin() + dice);
      for (const TurnGoal* goal :
           {static_cast<const TurnGoal*>(&onTheBoard), static_cast<const TurnGoal*>(&beforeTheBreakIn)}) {
        for (const int32_t turnScore : {0, 300, 2000}) {
          for (const bool took : {false, true}) {
            const TurnView view{turnScore, rolled(faces), took};
            const std::vector<Choice> ranked = rankChoices(*goal, view);
            const std::optional<Choice> best = bestChoice(*goal, view);
            ASSERT_EQ(best.has_value(), !ranked.empty());
            if (!best) continue;
            ASSERT_EQ(facesOf(best->way), facesOf(ranked.front().way));
            ASSERT_EQ(best->way.clicks, ranked.front().way.clicks);
            ASSERT_EQ(best->value, ranked.front().value);
          }
        }
      }
    }
  }
}

// The last round by brute force: every ordered roll, every set of places a
// person could click (whole groups, singles alone), no tables.
class BruteReach {
 public:
  // The chance of banking at least `need` more points rolling `dice` dice.
  double roll(int dice, int32_t need) {
    if (need <= 0 && dice == 6) return forcedSixReached();
    const auto key = std::make_pair(dice, need);
    if (auto it = memo_.find(key); it != memo_.end()) return it->second;
    double sum = 0;
    std::vector<int> faces(static_cast<size_t>(dice), 1);
    for (;;) {
      sum += bestAfter(faces, need);
      size_t i = 0;
      while (i < faces.size() && faces[i] == 6) faces[i++] = 1;
      if (i == faces.size()) break;
      ++faces[i];
    }
    return memo_[key] = sum / orderedRolls(dice);
  }

 private:
  double bestAfter(const std::vector<int>& faces, int32_t need) {
    const int n = static_cast<int>(faces.size());
    std::array<int16_t, 6> values{99, 99, 99, 99, 99, 99};
    for (int i = 0; i < n; ++i) values[i] = static_cast<int16_t>(faces[i]);
    const auto codes = scoreRoll(values, static_cast<uint8_t>(n));
    double best = 0;
    for (int mask = 1; mask < (1 << n); ++mask) {
      bool wholeGroups = true;
      bool leftNonScorer = false;
      int taken = 0;
      int32_t points = 0;
      std::map<char, int> groupTaken;
      for (int i = 0; i < n; ++i) {
        const bool in = mask & (1 << i);
        if (!codes[i].scores()) {
          wholeGroups = wholeGroups && !in;
          leftNonScorer = true;
          continue;
        }
        if (!in) continue;
        ++taken;
        if (codes[i].isSingle())
          points += pointsFor(codes[i]);
        else if (groupTaken[codes[i].letter()]++ == 0)
          points += pointsFor(codes[i]);
      }
      for (int i = 0; i < n; ++i) {
        if (codes[i].scores() && !codes[i].isSingle() && groupTaken.count(codes[i].letter()) && !(mask & (1 << i))) {
          wholeGroups = false;
        }
      }
      if (!wholeGroups || (taken < n && !leftNonScorer)) continue;
      const int left = n - taken;
      const int32_t still = need - points;
      const double v = left == 0 ? roll(6, still) : (still <= 0 ? 1.0 : roll(left, still));
      best = std::max(best, v);
    }
    return best;
  }

  // Needing nothing more, forced to roll six: only a roll whose dice all
  // score forces another; counted over all 46 656 rolls.
  double forcedSixReached() {
    if (forcedSix_ >= 0) return forcedSix_;
    uint32_t allScore = 0;
    uint32_t someScore = 0;
    for (uint32_t r = 0; r < orderedRolls(6); ++r) {
      std::array<int16_t, 6> values{};
      uint32_t x = r;
      for (auto& v : values) {
        v = static_cast<int16_t>(x % 6 + 1);
        x /= 6;
      }
      const auto codes = scoreRoll(values, 6);
      const int scoring =
          static_cast<int>(std::count_if(codes.begin(), codes.end(), [](ScoringCode c) { return c.scores(); }));
      if (scoring == 6)
        ++allScore;
      else if (scoring > 0)
        ++someScore;
    }
    return forcedSix_ = static_cast<double>(someScore) / (orderedRolls(6) - allScore);
  }

  std::map<std::pair<int, int32_t>, double> memo_;
  double forcedSix_ = -1;
};

TEST(ReachTarget, LastRoundChanceMatchesBruteForce) {
  BruteReach brute;
  for (int32_t need : {50, 100, 150, 200}) {
    const ReachTarget goal(need, 0);
    for (int dice = 1; dice <= 6; ++dice) {
      EXPECT_NEAR(goal.rollValue(dice, 0), brute.roll(dice, need), 1e-12) << dice << " dice for " << need;
    }
  }
}

TEST(ReachTarget, BanksOnlyOnceTheTargetIsReached) {
  const ReachTarget goal(1000, 0);
  EXPECT_EQ(goal.bankValue(950), 0.0);
  EXPECT_EQ(goal.bankValue(1000), 1.0);
  // 850 in the turn: taking the 1 leaves one die and 50 to go, so a 1 or a 5
  // reaches the target, then all six are rolled and nearly any roll banks.
  const auto choices = rankChoices(goal, {850, rolled({1, 3}), true});
  EXPECT_EQ(facesOf(choices.front().way), std::vector<int>{1});
  EXPECT_EQ(choices.front().bankValue, 0.0);
  EXPECT_FALSE(choices.front().banks());
  EXPECT_GT(choices.front().value, 0.3);
  EXPECT_LT(choices.front().value, 1.0 / 3);
}

}  // namespace
}  // namespace tp::solver
