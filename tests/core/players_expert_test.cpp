// The Expert style plays for the win: where the most points and the best
// chance part ways it takes the chance, it passes at once when that is best,
// and through a whole seeded game every roll it chose was worth at least the
// bank it gave up.

#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/new_game.h"
#include "game/win_chance/field_turn.h"
#include "game/win_chance/heads_up_turn.h"
#include "game/win_chance/win_tables.h"
#include "players/style_names.h"
#include "support/computer_table.h"
#include "support/dice_scripts.h"

namespace tp {
namespace {

using test::ComputerTable;
using testing::IsEmpty;

struct Setting {
  ComputerStyle style;
  int32_t banks;  // what Cy's score becomes
};

class ExpertAgainstMaxPoints : public testing::TestWithParam<Setting> {
 protected:
  void SetUp() override { t.options.ComputerSpeed = speed::Ridiculous; }
  void TearDown() override {
    EXPECT_FALSE(t.runaway) << "the computer turn never ended";
    EXPECT_THAT(t.scriptErrors, IsEmpty());
  }
  // Cy is to move at 4500 against Ann's 4900, with `turnScore` and this roll on the table.
  void lay(int32_t turnScore, std::vector<int> rolled, std::vector<int> kept = {}) {
    t.start({{"Cy", true, GetParam().style, 4500}, {"Ann", false, ComputerStyle::Normal, 4900}});
    t.state.TurnScore = turnScore;
    t.lay(std::move(rolled), std::move(kept));
  }
  void play() {
    if (GetParam().style == ComputerStyle::Expert)
      t.players.Bot_Expert();
    else
      t.players.Bot_MaxPoints();
  }
  ComputerTable t;
};

// 4-4-4-5-5-6: all five scorers go out at exactly 5000 and leave Ann a last
// turn needing 150 (about 4 % for Cy); 4-4-4-5 banks 4950 (about 46 %).
class GoingOut : public ExpertAgainstMaxPoints {};

TEST_P(GoingOut, ExpertStaysBelowTheTargetWhereMaxPointsGoesOut) {
  lay(0, {4, 4, 4, 5, 5, 6});
  play();
  EXPECT_THAT(t.rollStarts, IsEmpty());
  EXPECT_EQ(t.state.Players[0].PlayerScore, GetParam().banks);
  EXPECT_EQ(t.state.WhoTurn, 1);
}

INSTANTIATE_TEST_SUITE_P(Styles, GoingOut,
                         testing::Values(Setting{ComputerStyle::Expert, 4950}, Setting{ComputerStyle::MaxPoints, 5000}),
                         [](const auto& p) { return styleName(p.param.style); });

// 4-4-4 and a 5 set aside in earlier rolls (450), then a roll of 5-3: the 5
// would go out at 5000; passing at once banks 4950.
class PassAtOnce : public ExpertAgainstMaxPoints {};

TEST_P(PassAtOnce, ExpertPassesWithoutTakingTheFiveMaxPointsTakesIt) {
  lay(450, {5, 3}, {4, 4, 4, 5});
  ASSERT_EQ(t.state.TurnPhase, Phase::sp);
  play();
  EXPECT_THAT(t.rollStarts, IsEmpty());
  EXPECT_EQ(t.state.Players[0].PlayerScore, GetParam().banks);
}

INSTANTIATE_TEST_SUITE_P(Styles, PassAtOnce,
                         testing::Values(Setting{ComputerStyle::Expert, 4950}, Setting{ComputerStyle::MaxPoints, 5000}),
                         [](const auto& p) { return styleName(p.param.style); });

TEST(Expert, EveryRollOfASeededGameWasWorthAtLeastTheBankItGaveUp) {
  for (const uint32_t seed : {7u, 2024u}) {
    SCOPED_TRACE(seed);
    ComputerTable t;
    t.options.ComputerSpeed = speed::Ridiculous;
    t.hooks.state = &t.state;
    t.dice.generator().seed(seed);
    t.start({{"Cy", true, ComputerStyle::Expert}, {"Di", true, ComputerStyle::Expert}});
    t.players.afterPlay();
    ASSERT_FALSE(t.runaway);
    ASSERT_EQ(t.hooks.gameOvers, 1);

    const win::WinTable& table = win::winTable({5000, 500});
    int weighed = 0;
    for (const test::Table::RollStart& r : t.rollStarts) {
      const int32_t mover = r.scores[r.player];
      const int32_t other = r.scores[1 - r.player];
      // Only rolls with dice of this turn in the kept row could have been a bank,
      // and only before anyone went out.
      if (r.dice == 6 || std::max(mover, other) >= 5000) continue;
      const win::HeadsUpTurn turn(table, mover, other);
      const std::optional<double> bank = turn.bankValue(r.turnScore);
      if (!bank) continue;
      ++weighed;
      EXPECT_GE(turn.rollValue(r.dice, r.turnScore), *bank - 1e-12)
          << r.dice << " dice at " << r.turnScore << ", " << mover << " against " << other;
    }
    EXPECT_GT(weighed, 5);
  }
}

}  // namespace
}  // namespace tp

namespace tp::win {
namespace {

GameState fieldOf(std::vector<int32_t> scores) {
  GameState s;
  std::vector<PlayerRow> rows;
  for (size_t i = 0; i < scores.size(); ++i) rows.push_back({"P" + std::to_string(i), true, 8, scores[i]});
  startGame(s, rows, 5000, 500);
  return s;
}

// With three or more players Expert plays one plan for the whole turn: the
// most points, but not stopping below the plan's least bank.
TEST(ExpertInAField, PlaysForPointsUntilTheEndPressesThenForMore) {
  const auto leastBank = [](const GameState& s) {
    const std::unique_ptr<solver::TurnGoal> plan = fieldTurn(s);
    int32_t t = 0;
    while (!plan->bankValue(t)) t += 50;
    return t;
  };
  EXPECT_EQ(leastBank(fieldOf({0, 0, 0})), 500) << "the break-in";
  EXPECT_EQ(leastBank(fieldOf({2000, 1500, 1000})), 0) << "early on: the most points";
  EXPECT_GE(leastBank(fieldOf({1000, 4900, 1000})), 750) << "far behind a player about to go out";
  EXPECT_GE(leastBank(fieldOf({4500, 4900, 4800})), 1000) << "going out only with a margin over two close behind";
}

}  // namespace
}  // namespace tp::win
