// The lab's MaxPoints style (Expert's play before it played for the win): it
// sets aside, banks and rolls as the turn solver values the choices for the
// most points, on the board, before the break-in and in the last round.

#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/solver/most_points.h"
#include "support/computer_table.h"
#include "support/dice_scripts.h"

namespace tp {
namespace {

using test::ComputerTable;
using test::farkleOf;
using testing::IsEmpty;

class MaxPoints : public testing::Test {
 protected:
  void SetUp() override { t.options.ComputerSpeed = speed::Ridiculous; }
  void TearDown() override {
    EXPECT_FALSE(t.runaway) << "the computer turn never ended";
    EXPECT_THAT(t.scriptErrors, IsEmpty());
  }
  // Cy (MaxPoints, `banked` points) is to move with `turnScore` and this roll on the table.
  void layFor(int32_t banked, int32_t turnScore, std::vector<int> rolled, std::vector<int> kept = {}) {
    t.start({{"Cy", true, ComputerStyle::MaxPoints, banked}, {"Ann", false, ComputerStyle::Normal, 1000}});
    t.state.TurnScore = turnScore;
    t.lay(std::move(rolled), std::move(kept));
  }
  ComputerTable t;
};

TEST_F(MaxPoints, KeepsALone1AndRollsFiveDiceRatherThanTakeThreeTwos) {
  layFor(1000, 0, {1, 2, 2, 2, 3, 4});
  t.scriptRolls({farkleOf(5)});
  t.players.Bot_MaxPoints();
  ASSERT_EQ(t.rollStarts.size(), 1u);
  EXPECT_EQ(t.rollStarts[0].kept, std::vector<int>{1});
  EXPECT_EQ(t.rollStarts[0].turnScore, 100);
  EXPECT_EQ(t.players.lastStylePlayed(), ComputerStyle::MaxPoints);
}

TEST_F(MaxPoints, LateInATurnTakesEveryScoringDieAndBanks) {
  layFor(1000, 2000, {1, 1, 5, 2, 3, 4});
  t.players.Bot_MaxPoints();
  EXPECT_THAT(t.rollStarts, IsEmpty());
  EXPECT_EQ(t.state.Players[0].PlayerScore, 1000 + 2250);
  EXPECT_EQ(t.state.WhoTurn, 1);
}

// With one die, four or five dice left after taking the roll's lone 1: the
// turn totals from which the solver banks rather than rolls.
struct FlipCase {
  std::vector<int> kept;
  std::vector<int> rolled;
  int diceLeft;
  int32_t bankFrom;
};

TEST_F(MaxPoints, BanksFromTheSolversTurnTotalAndRollsFiftyBelowIt) {
  const std::vector<FlipCase> cases = {
      {{2, 2, 2, 5}, {1, 2}, 1, 300}, {{5}, {1, 2, 3, 4, 6}, 4, 1050}, {{}, {1, 2, 3, 4, 6, 6}, 5, 3050}};
  const solver::MostPoints goal(0);
  for (const FlipCase& c : cases) {
    ASSERT_GE(static_cast<double>(c.bankFrom), goal.rollValue(c.diceLeft, c.bankFrom));
    ASSERT_LT(static_cast<double>(c.bankFrom - 50), goal.rollValue(c.diceLeft, c.bankFrom - 50));
    for (const bool atFlip : {false, true}) {
      SCOPED_TRACE(std::to_string(c.diceLeft) + " dice left, " + (atFlip ? "at" : "below") + " the flip");
      ComputerTable table;
      table.options.ComputerSpeed = speed::Ridiculous;
      table.start({{"Cy", true, ComputerStyle::MaxPoints, 1000}, {"Ann"}});
      const int32_t total = atFlip ? c.bankFrom : c.bankFrom - 50;
      table.state.TurnScore = total - 100;  // the roll's 1 makes up the rest
      table.lay(c.rolled, c.kept);
      table.scriptRolls({farkleOf(c.diceLeft)});
      table.players.Bot_MaxPoints();
      if (atFlip) {
        EXPECT_THAT(table.rollStarts, IsEmpty());
        EXPECT_EQ(table.state.Players[0].PlayerScore, 1000 + total);
      } else {
        ASSERT_EQ(table.rollStarts.size(), 1u);
        EXPECT_EQ(table.rollStarts[0].dice, c.diceLeft);
        EXPECT_EQ(table.rollStarts[0].turnScore, total);
      }
    }
  }
}

TEST_F(MaxPoints, NotYetOnTheBoardRollsOnWhereItWouldOtherwiseBank) {
  // 400 with one die left: on the board it banks; below the break-in of 500 it may not.
  layFor(0, 300, {1, 2}, {2, 2, 2, 5});
  t.scriptRolls({farkleOf(1)});
  t.players.Bot_MaxPoints();
  ASSERT_EQ(t.rollStarts.size(), 1u);
  EXPECT_EQ(t.rollStarts[0].dice, 1);
  EXPECT_EQ(t.state.Players[0].PlayerScore, 0);
}

TEST_F(MaxPoints, InTheLastRoundRollsUntilItBeatsTheLeaderThenBanks) {
  // Ann went out with 5100; Cy has 4000. After the roll's 1 Cy stands on 1100
  // (a tie: roll on) or 1150 (ahead: bank, though five dice would roll on otherwise).
  for (const int32_t before : {1000, 1050}) {
    SCOPED_TRACE(before);
    ComputerTable table;
    table.options.ComputerSpeed = speed::Ridiculous;
    table.start({{"Cy", true, ComputerStyle::MaxPoints, 4000}, {"Ann", false, ComputerStyle::Normal, 5100}});
    table.state.WentOutPlayer = 1;
    table.state.TurnScore = before;
    table.lay({1, 2, 3, 4, 6, 6});
    table.scriptRolls({farkleOf(5)});
    table.players.Bot_MaxPoints();
    if (before + 100 > 1100) {
      EXPECT_THAT(table.rollStarts, IsEmpty());
      EXPECT_EQ(table.state.Players[0].PlayerScore, 4000 + before + 100);
    } else {
      ASSERT_EQ(table.rollStarts.size(), 1u);
      EXPECT_EQ(table.rollStarts[0].turnScore, 1100);
    }
  }
}

}  // namespace
}  // namespace tp
