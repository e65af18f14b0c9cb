// The threshold styles Normal, Cautious and Fearless: what they set aside,
// when they roll on and when they bank.

#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "players/style_names.h"
#include "support/computer_table.h"
#include "support/dice_scripts.h"

namespace tp {
namespace {

using test::ComputerTable;
using test::farkleOf;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Plays the rest of the current turn in the given threshold style.
void playOn(ComputerTable& t, ComputerStyle style) {
  switch (style) {
    case ComputerStyle::Normal: t.players.Bot_Normal(); break;
    case ComputerStyle::Cautious: t.players.Bot_Cautious(); break;
    case ComputerStyle::Fearless: t.players.Bot_Fearless(); break;
    default: FAIL() << "not a threshold style";
  }
}

// Layouts that end in "rp" (nothing more to select) with a given number of dice
// to roll next, once the style has taken the single 1 of the roll.
struct Layout {
  std::vector<int> kept;
  std::vector<int> rolled;
};
Layout layoutLeaving(int diceUp) {
  switch (diceUp) {
    case 1: return {{2, 2, 2, 5}, {1, 2}};
    case 4: return {{5}, {1, 2, 3, 4, 6}};
    case 5: return {{}, {1, 2, 3, 4, 6, 6}};
    default: return {};
  }
}

struct ThresholdCase {
  ComputerStyle style;
  int diceUp;
  int32_t threshold;
};
void PrintTo(const ThresholdCase& c, std::ostream* os) {
  *os << styleName(c.style) << " with " << c.diceUp << " dice up";
}

class PassThreshold : public testing::TestWithParam<std::tuple<ThresholdCase, bool>> {};

TEST_P(PassThreshold, BanksFromTheThresholdAndRollsFiftyBelowIt) {
  const auto& [c, atThreshold] = GetParam();
  const int32_t turnScore = atThreshold ? c.threshold : c.threshold - 50;
  ComputerTable t;
  t.options.ComputerSpeed = speed::Ridiculous;
  t.start({{"Cy", true, c.style, 1000}, {"Ann"}});
  const Layout layout = layoutLeaving(c.diceUp);
  t.state.TurnScore = turnScore - 100;  // the roll's 1 makes up the rest
  t.lay(layout.rolled, layout.kept);
  t.scriptRolls({farkleOf(c.diceUp)});

  playOn(t, c.style);

  EXPECT_THAT(t.scriptErrors, IsEmpty());
  if (atThreshold) {
    EXPECT_THAT(t.rollStarts, IsEmpty());
    EXPECT_EQ(t.state.Players[0].PlayerScore, 1000 + turnScore);
  } else {
    ASSERT_EQ(t.rollStarts.size(), 1u);
    EXPECT_EQ(t.rollStarts[0].dice, c.diceUp);
    EXPECT_EQ(t.rollStarts[0].turnScore, turnScore);
    EXPECT_EQ(t.state.Players[0].PlayerScore, 1000);
  }
  EXPECT_EQ(t.state.WhoTurn, 1);
}

INSTANTIATE_TEST_SUITE_P(StylesAndDice, PassThreshold,
                         testing::Combine(testing::Values(ThresholdCase{ComputerStyle::Normal, 1, 350},
                                                          ThresholdCase{ComputerStyle::Cautious, 1, 250},
                                                          ThresholdCase{ComputerStyle::Fearless, 1, 400},
                                                          ThresholdCase{ComputerStyle::Normal, 4, 600},
                                                          ThresholdCase{ComputerStyle::Cautious, 4, 500},
                                                          ThresholdCase{ComputerStyle::Fearless, 4, 1100},
                                                          ThresholdCase{ComputerStyle::Normal, 5, 900},
                                                          ThresholdCase{ComputerStyle::Cautious, 5, 700},
                                                          ThresholdCase{ComputerStyle::Fearless, 5, 1500}),
                                          testing::Bool()));

class ThresholdStyle : public testing::TestWithParam<ComputerStyle> {
 protected:
  void SetUp() override { t.options.ComputerSpeed = speed::Ridiculous; }
  ComputerTable t;
};

TEST_P(ThresholdStyle, NotYetOnTheBoardBanksAsSoonAsPassingIsOffered) {
  t.start({{"Cy", true, GetParam(), 0}, {"Ann"}});
  t.state.TurnScore = 450;
  t.lay({1, 2, 3, 4, 6, 6});
  playOn(t, GetParam());
  EXPECT_THAT(t.rollStarts, IsEmpty()) << "five dice up and 550 would roll for a player on the board";
  EXPECT_EQ(t.state.Players[0].PlayerScore, 550);
}

TEST_P(ThresholdStyle, NotYetOnTheBoardKeepsSelectingFrom500) {
  t.start({{"Cy", true, GetParam(), 0}, {"Ann"}});
  t.state.TurnScore = 400;
  t.lay({1, 2, 3, 4, 4, 5});
  playOn(t, GetParam());
  EXPECT_THAT(t.rollStarts, IsEmpty()) << "took the 5 too instead of rolling five dice";
  EXPECT_EQ(t.state.Players[0].PlayerScore, 550);
}

TEST_P(ThresholdStyle, Below500NotYetOnTheBoardRollsOnWithFiveDice) {
  t.start({{"Cy", true, GetParam(), 0}, {"Ann"}});
  t.state.TurnScore = 300;
  t.lay({1, 2, 3, 4, 4, 5});
  t.scriptRolls({farkleOf(5)});
  playOn(t, GetParam());
  ASSERT_EQ(t.rollStarts.size(), 1u);
  EXPECT_EQ(t.rollStarts[0].kept, std::vector<int>{1});
  EXPECT_EQ(t.rollStarts[0].turnScore, 400);
}

// Ann went out with 5050; Cy has 4000 and five dice up.
TEST_P(ThresholdStyle, InTheFinalTurnATieWithTheLeaderRollsAndFiftyMoreBanks) {
  for (const int32_t total : {5050, 5100}) {
    SCOPED_TRACE(total);
    ComputerTable table;
    table.options.ComputerSpeed = speed::Ridiculous;
    table.start({{"Cy", true, GetParam(), 4000}, {"Ann", false, ComputerStyle::Normal, 5050}});
    table.state.WentOutPlayer = 1;
    table.state.TurnScore = total - 4000 - 100;
    table.lay({1, 2, 3, 4, 6, 6});
    table.scriptRolls({farkleOf(5)});
    playOn(table, GetParam());
    if (total == 5050) {
      EXPECT_EQ(table.rollStarts.size(), 1u);
      EXPECT_EQ(table.state.Players[0].PlayerScore, 4000);
    } else {
      EXPECT_THAT(table.rollStarts, IsEmpty());
      EXPECT_EQ(table.state.Players[0].PlayerScore, 5100);
    }
    EXPECT_EQ(table.hooks.gameOvers, 1);
  }
}

TEST_P(ThresholdStyle, ARollInWhichEveryDieScoresIsTakenWholeAndRolledAgain) {
  t.start({{"Cy", true, GetParam(), 1000}, {"Ann"}});
  t.lay({1, 1, 1, 5, 5, 5});
  t.scriptRolls({farkleOf(6)});
  playOn(t, GetParam());
  ASSERT_EQ(t.rollStarts.size(), 1u);
  EXPECT_EQ(t.rollStarts[0].kept, std::vector<int>({1, 1, 1, 5, 5, 5}));
  EXPECT_EQ(t.rollStarts[0].turnScore, 1500);
}

// A combination on the table takes every scoring die with it: 1 + 400 + 50,
// which reaches the break-in, so the player banks it at once.
TEST_P(ThresholdStyle, ACombinationTakesTheSinglesWithIt) {
  t.start({{"Cy", true, GetParam(), 0}, {"Ann"}});
  t.lay({1, 4, 4, 4, 5, 6});
  playOn(t, GetParam());
  EXPECT_THAT(t.rollStarts, IsEmpty());
  EXPECT_EQ(t.state.Players[0].PlayerScore, 550);
}

INSTANTIATE_TEST_SUITE_P(Styles, ThresholdStyle,
                         testing::Values(ComputerStyle::Normal, ComputerStyle::Cautious, ComputerStyle::Fearless),
                         [](const testing::TestParamInfo<ComputerStyle>& style) { return styleName(style.param); });

// What each style sets aside from a roll before it rolls again, and how many
// dice that next roll has. Not yet on the board, so it never banks here.
struct SelectionCase {
  const char* what;
  ComputerStyle style;
  std::vector<int> kept;
  std::vector<int> rolled;
  std::vector<int> takes;
  int cycles;  // turns of the style loop up to the roll, the roll's included
  int nextRoll;
};
void PrintTo(const SelectionCase& c, std::ostream* os) { *os << styleName(c.style) << ": " << c.what; }

class Selection : public testing::TestWithParam<SelectionCase> {};

TEST_P(Selection, TakesItsUnitsThenRollsTheRest) {
  const SelectionCase& c = GetParam();
  ComputerTable t;
  t.options.ComputerSpeed = speed::Normal;
  t.start({{"Cy", true, c.style, 0}, {"Ann"}});
  t.state.TurnScore = 50 * static_cast<int32_t>(c.kept.size());
  t.lay(c.rolled, c.kept);
  t.scriptRolls({farkleOf(c.nextRoll)});
  t.timeline.clear();

  playOn(t, c.style);

  // Each turn of the loop starts with its 100 ms pause, right after the rolling
  // row was disabled or the last turn pumped events.
  int cycles = 0;
  for (size_t i = 1; i < t.timeline.size() && t.timeline[i] != "status:Rolling..."; ++i) {
    if (t.timeline[i] == "pause:100" && (t.timeline[i - 1] == "pump" || t.timeline[i - 1] == "row:off")) ++cycles;
  }
  EXPECT_EQ(cycles, c.cycles);

  EXPECT_THAT(t.scriptErrors, IsEmpty());
  ASSERT_EQ(t.rollStarts.size(), 1u);
  std::vector<int> kept = c.kept;
  kept.insert(kept.end(), c.takes.begin(), c.takes.end());
  EXPECT_THAT(t.rollStarts[0].kept, ElementsAreArray(kept));
  EXPECT_EQ(t.rollStarts[0].dice, c.nextRoll);
}

INSTANTIATE_TEST_SUITE_P(
    RollOnAndTakeAll, Selection,
    testing::Values(
        // Four dice still to roll after taking the 1: Normal and Fearless roll, Cautious selects again.
        SelectionCase{"1 and 5 in five dice", ComputerStyle::Normal, {5}, {1, 2, 3, 5, 6}, {1}, 2, 4},
        SelectionCase{"1 and 5 in five dice", ComputerStyle::Fearless, {5}, {1, 2, 3, 5, 6}, {1}, 2, 4},
        SelectionCase{"1 and 5 in five dice", ComputerStyle::Cautious, {5}, {1, 2, 3, 5, 6}, {1, 5}, 3, 3},
        // Four dice in the roll: Cautious takes all at once; three left, Fearless rolls, Normal takes the 5.
        SelectionCase{"1 and 5 in four dice", ComputerStyle::Cautious, {5, 5}, {1, 2, 3, 5}, {1, 5}, 2, 2},
        SelectionCase{"1 and 5 in four dice", ComputerStyle::Normal, {5, 5}, {1, 2, 3, 5}, {1, 5}, 3, 2},
        SelectionCase{"1 and 5 in four dice", ComputerStyle::Fearless, {5, 5}, {1, 2, 3, 5}, {1}, 2, 3},
        // Three dice in the roll: Normal takes all at once, Fearless the 1 and then the rest.
        SelectionCase{"1 and 5 in three dice", ComputerStyle::Normal, {5, 5, 5}, {1, 2, 5}, {1, 5}, 2, 1},
        SelectionCase{"1 and 5 in three dice", ComputerStyle::Fearless, {5, 5, 5}, {1, 2, 5}, {1, 5}, 3, 1},
        // Six dice: the single 1 first, keeping five dice to roll.
        SelectionCase{"1 before three 2s", ComputerStyle::Normal, {}, {1, 2, 2, 2, 4, 6}, {1}, 2, 5},
        SelectionCase{"1 before three 2s", ComputerStyle::Cautious, {}, {1, 2, 2, 2, 4, 6}, {1}, 2, 5},
        // Three 2s and nothing else: the 2s, then three dice to roll.
        SelectionCase{"three 2s alone", ComputerStyle::Normal, {}, {2, 2, 2, 3, 4, 6}, {2, 2, 2}, 2, 3},
        // Every die left scores: all of it, then six dice again.
        SelectionCase{"1 and two 5s in three dice", ComputerStyle::Fearless, {2, 2, 2}, {1, 5, 5}, {1, 5, 5}, 2, 6}));

// Broken in with 400 from earlier rolls, Normal rolls 2-2-2-3-4-6: after the
// three 2s it still counts the two 2s that moved with the clicked one, sees
// five dice up instead of three, and rolls on with 600 where three dice would bank.
TEST(ThreeTwos, TheDiceCountAfterTakingThemIsTwoTooHigh) {
  ComputerTable t;
  t.options.ComputerSpeed = speed::Ridiculous;
  t.start({{"Cy", true, ComputerStyle::Normal, 1000}, {"Ann"}});
  t.state.TurnScore = 400;
  t.lay({2, 2, 2, 3, 4, 6});
  t.scriptRolls({farkleOf(3)});

  t.players.Bot_Normal();

  ASSERT_EQ(t.rollStarts.size(), 1u);
  EXPECT_EQ(t.rollStarts[0].dice, 3);
  EXPECT_EQ(t.rollStarts[0].turnScore, 600);
  EXPECT_EQ(t.players.NumDiceUp, 5);
  EXPECT_EQ(t.state.Players[0].PlayerScore, 1000);
}

TEST(ComputerKeep, RollDiceClearsTheMarksAndGetNumDiceUpCountsTheUnclickedDice) {
  ComputerTable t;
  t.options.ComputerSpeed = speed::Ridiculous;
  t.start({{"Cy", true, ComputerStyle::Normal, 1000}, {"Ann"}});
  t.lay({1, 5, 2, 3}, {4, 4});
  EXPECT_EQ(t.players.GetNumDiceUp(), 4);
  t.state.ComputerKeep[0] = true;
  EXPECT_EQ(t.players.GetNumDiceUp(), 3);
  t.scriptRolls({{1, 5, 2, 3}});
  t.players.RollDice();
  EXPECT_EQ(t.state.ComputerKeep, PlaceFlags{});
  EXPECT_EQ(t.players.GetNumDiceUp(), 4);
}

}  // namespace
}  // namespace tp
