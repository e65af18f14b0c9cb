// The computer turn driver: dispatch, pacing, the options panel and closing
// the window, and the styles that only choose or keep it simple (Random,
// Genius, Simple, Moron).

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/computer_table.h"
#include "support/dice_scripts.h"

namespace tp {
namespace {

using test::ComputerTable;
using test::EndedAtOnce;
using test::farkleOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The duration comes first and the count second: repeat(10, 30) is thirty pauses of 10 ms each,
// not ten of 30.
std::vector<int> repeat(int ms, int times) { return std::vector<int>(static_cast<size_t>(times), ms); }

// Flattens groups of pauses into one list, so that an expected sequence can be written step by
// step and still be compared as a whole.
std::vector<int> joined(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Gives the position of the first matching entry. An entry that never occurs gets the timeline's
// size and so ranks after everything recorded, which matters when two positions are compared.
long indexOf(const ComputerTable& t, const std::string& entry) {
  return std::find(t.timeline.begin(), t.timeline.end(), entry) - t.timeline.begin();
}

// The dice already kept when the given roll started, so index 1 shows what was taken from the
// first roll. An index past the last roll throws, which is why callers assert the number of rolls
// first.
std::vector<int> keptAtRoll(const ComputerTable& t, size_t roll) { return t.rollStarts.at(roll).kept; }

class ComputerTurn : public testing::Test {
 protected:
  void SetUp() override { t.options.ComputerSpeed = speed::Ridiculous; }
  // Runs after each test of this fixture, so a turn that had to be cut off fails the test even if
  // its other expectations hold.
  void TearDown() override { EXPECT_FALSE(t.runaway) << "the computer turn never ended"; }
  ComputerTable t;
};

// --- Turn dispatch ---------------------------------------------------------

TEST_F(ComputerTurn, PlayStartsAComputerPlayerWithoutAPause) {
  // Overrides the fixture's speed, because the check below needs the pauses of the style loop to
  // be recorded.
  t.options.ComputerSpeed = speed::Normal;
  t.start({{"Cy", true, ComputerStyle::Simple}, {"Ann"}});
  t.scriptRolls({farkleOf(6)});
  t.players.afterPlay();
  ASSERT_FALSE(t.pacer.pauses.empty());
  EXPECT_EQ(t.pacer.pauses.front(), 100) << "the first pause is the style loop's";
  // The whole computer turn runs inside afterPlay: by the time it returns, Cy has rolled, farkled
  // and handed over to player 1.
  EXPECT_EQ(t.state.WhoTurn, 1);
}

TEST_F(ComputerTurn, PlayLeavesAPersonToMove) {
  t.start({{"Ann"}, {"Cy", true}});
  t.players.afterPlay();
  // Ann is on turn for both calls. That the other player is a computer must not matter until the
  // turn reaches him.
  t.players.afterPass();
  EXPECT_THAT(t.rollStarts, IsEmpty());
  EXPECT_THAT(t.pacer.pauses, IsEmpty());
  // A computer turn disables the rolling row before it rolls, so the missing entry shows that none
  // was begun.
  EXPECT_THAT(t.timeline, testing::Not(testing::Contains("row:off")));
}

TEST_F(ComputerTurn, APersonsFarkleHandsOverToAComputerTurnThatStartsWithARoll) {
  t.start({{"Ann"}, {"Cy", true, ComputerStyle::Simple}});
  // The first roll is Ann's: no 1, no 5 and no three of a kind, only two pairs, so it scores
  // nothing. The second is Cy's.
  t.scriptRolls({{2, 3, 4, 6, 6, 3}, farkleOf(6)});
  // This one click carries through Ann's farkle, the pass to Cy, his whole turn and the pass back,
  // which is why the checks below find her on turn again.
  t.game.cmdRoll_Click();
  ASSERT_EQ(t.rollStarts.size(), 2u);
  EXPECT_EQ(t.rollStarts[1].player, 1) << "Cy rolled before passing";
  EXPECT_EQ(t.state.WhoTurn, 0);
  EXPECT_TRUE(t.board.rollEnabled());
  EXPECT_EQ(t.board.status(), "Roll the dice.");
}

TEST_F(ComputerTurn, APassIntoAFinishedGameStartsNoTurn) {
  t.options.ComputerSpeed = speed::Normal;
  t.start({{"Cy", true}, {"Ann"}});
  t.state.GameEnded = true;
  t.players.afterPass();
  // The pause that follows a pass comes even when the game is over; only the turn after it is left
  // out.
  EXPECT_THAT(t.pacer.pauses, ElementsAre(1000));
  EXPECT_THAT(t.rollStarts, IsEmpty());

  t.state.WhoTurn = kNoPlayer;
  t.players.afterPass();
  // The recorded pauses are not cleared between the two calls, so the single 1000 is still the
  // first call's. A second pause would make the list two long.
  EXPECT_THAT(t.pacer.pauses, ElementsAre(1000)) << "no game, no pause";
}

// --- Pacing ----------------------------------------------------------------

struct PacingCase {
  int32_t speed;
  // Every pause of the scenario in milliseconds, in the order in which it must occur.
  std::vector<int> pauses;
};
void PrintTo(const PacingCase& c, std::ostream* os) { *os << "speed " << c.speed; }

class ComputerPacing : public testing::TestWithParam<PacingCase> {};

// Ann passes after a farkle; Simple Bob rolls 1-2-3-4-6-6 and takes the 1,
// rolls 1-2-3-4-6 and clicks the 1 and the empty place 5, then farkles with four dice.
TEST_P(ComputerPacing, PausesBeforeTheTurnEachCycleAfterRollsAndAfterClicks) {
  ComputerTable t;
  t.options.ComputerSpeed = GetParam().speed;
  t.start({{"Ann"}, {"Bob", true, ComputerStyle::Simple}});
  t.scriptRolls({{1, 2, 3, 4, 6, 6}, {1, 2, 3, 4, 6}, farkleOf(4)});
  // Setting the flag lets Ann pass without a roll of her own, so all the scripted rolls belong to
  // Bob.
  t.state.Farkled = true;
  t.game.cmdPassDice_Click();
  EXPECT_THAT(t.scriptErrors, IsEmpty());
  // Bob must have used all three rolls. Otherwise the pauses would belong to a different course of
  // play than the one listed.
  EXPECT_EQ(t.scriptedRollsLeft(), 0u);
  EXPECT_EQ(t.state.WhoTurn, 0);
  EXPECT_THAT(t.pacer.pauses, ElementsAreArray(GetParam().pauses));
}

// The dice are the same at each speed, so only the pauses differ. Fast keeps the steps of the
// rolls and the 100 ms of each cycle, but drops the second before Bob's turn and the one after
// each roll, shortens the 200 ms click pauses to 100 and cuts the farkle's sequence to 20.
// Ridiculous leaves a single 20. A roll takes longer with fewer dice: 30 x 10 = 300 ms for six, 35
// x 11 = 385 for five, 32 x 13 = 416 for four.
INSTANTIATE_TEST_SUITE_P(
    Speeds, ComputerPacing,
    testing::Values(PacingCase{speed::Normal,
                               joined({{1000},                          // Ann's pass
                                       {1000},                          // before Bob's turn
                                       {100},  repeat(10, 30), {1000},  // cycle, roll, after the roll
                                       {100},  {100, 200},              // cycle, click on the 1
                                       {100},  repeat(11, 35), {1000},  // cycle, roll of five
                                       {100},  {100, 200},     {200},   // cycle, the 1, the empty place
                                       {100},  repeat(13, 32),          // cycle, roll of four
                                       {250},  repeat(100, 6), {300},  repeat(20, 13), {20},  // the farkle
                                       {1000},                                                // after the roll
                                       {100},  {1000}})},                                     // cycle, Bob's pass
                    PacingCase{speed::Fast, joined({{1000},
                                                    {100},
                                                    repeat(10, 30),
                                                    {100},
                                                    {100, 100},
                                                    {100},
                                                    repeat(11, 35),
                                                    {100},
                                                    {100, 100},
                                                    {100},
                                                    {100},
                                                    repeat(13, 32),
                                                    {20},
                                                    {100},
                                                    {1000}})},
                    PacingCase{speed::Ridiculous, {20}}));

// --- The options panel and closing the window ------------------------------

class OptionsPanel : public testing::TestWithParam<ComputerStyle> {};

TEST_P(OptionsPanel, HoldsEveryStyleButCautiousUntilItCloses) {
  const ComputerStyle style = GetParam();
  ComputerTable t;
  t.options.ComputerSpeed = speed::Ridiculous;
  t.start({{"Cy", true, style, 1000}, {"Ann"}});
  t.scriptRolls({farkleOf(6)});
  t.program.OptionsOpen = true;
  int eventsWhileOpen = 0;
  // The panel closes itself at the third event pump. A waiting style depends on this hook to get
  // out of its wait.
  t.pacer.onEvents = [&] {
    // The open flag is tested first, so counting stops once the panel is closed and the marker
    // enters the timeline only once.
    if (t.program.OptionsOpen && ++eventsWhileOpen == 3) {
      t.program.OptionsOpen = false;
      t.timeline.push_back("options closed");
    }
  };

  t.players.afterPlay();

  ASSERT_EQ(t.rollStarts.size(), 1u);
  if (style == ComputerStyle::Cautious) {
    EXPECT_EQ(t.pacer.waits, 0);
    // This also holds if the turn ends before a third pump, since a marker that was never written
    // ranks last.
    EXPECT_LT(indexOf(t, "status:Rolling..."), indexOf(t, "options closed")) << "Cautious plays on";
  } else {
    EXPECT_GE(t.pacer.waits, 1);
    EXPECT_GT(indexOf(t, "status:Rolling..."), indexOf(t, "options closed"));
  }
  EXPECT_EQ(t.state.WhoTurn, 1);
}

// Random and Genius have no case of their own here; the tests further down show them playing as
// one of the other styles.
INSTANTIATE_TEST_SUITE_P(Styles, OptionsPanel,
                         testing::Values(ComputerStyle::Normal, ComputerStyle::Cautious, ComputerStyle::Fearless,
                                         ComputerStyle::Simple, ComputerStyle::Moron));

class ClosingTheWindow : public testing::TestWithParam<ComputerStyle> {};

TEST_P(ClosingTheWindow, StopsTheComputerBeforeItsNextActionAndLeavesTheRowDisabled) {
  ComputerTable t;
  t.options.ComputerSpeed = speed::Ridiculous;
  t.start({{"Cy", true, GetParam(), 1000}, {"Ann"}});
  // The 1 in this roll gives each style something to take, so an untouched row really means that
  // the computer stopped.
  t.scriptRolls({{1, 2, 3, 4, 6, 6}});
  // The close arrives during the first roll and is handled at the next pump.
  t.pacer.onEvents = [&] {
    if (!t.rollStarts.empty()) t.program.Quitting = true;
  };

  t.players.afterPlay();

  EXPECT_EQ(t.rollStarts.size(), 1u);
  EXPECT_THAT(t.state.KeptFilled, ElementsAre(false, false, false, false, false, false)) << "nothing was set aside";
  EXPECT_THAT(t.state.DiceInPlay, ElementsAre(true, true, true, true, true, true));
  EXPECT_EQ(t.state.WhoTurn, 0) << "no pass";
  EXPECT_THAT(t.scorepad.active, IsEmpty());
  // A turn that ends normally enables the row again; one broken off by closing must not.
  EXPECT_FALSE(t.board.rollingRowEnabled());
}

TEST_P(ClosingTheWindow, DuringThePassLeavesTheRowDisabled) {
  ComputerTable t;
  t.options.ComputerSpeed = speed::Ridiculous;
  t.start({{"Cy", true, GetParam(), 1000}, {"Ann"}});
  t.scriptRolls({farkleOf(6)});
  // The scorepad has an active player on record only once the pass is under way, so the close
  // falls inside the pass rather than before it.
  t.pacer.onEvents = [&] {
    if (!t.scorepad.active.empty()) t.program.Quitting = true;
  };
  t.players.afterPlay();
  // The pass is still completed and Ann is on turn; only the enabling of the row is left out.
  EXPECT_EQ(t.state.WhoTurn, 1);
  EXPECT_FALSE(t.board.rollingRowEnabled());
}

INSTANTIATE_TEST_SUITE_P(Styles, ClosingTheWindow,
                         testing::Values(ComputerStyle::Normal, ComputerStyle::Cautious, ComputerStyle::Fearless,
                                         ComputerStyle::Simple, ComputerStyle::Moron));

TEST_F(ComputerTurn, AClosingWindowStartsNoTurnAtAll) {
  t.start({{"Cy", true, ComputerStyle::Simple}, {"Ann"}});
  t.program.Quitting = true;
  t.players.afterPlay();
  EXPECT_THAT(t.rollStarts, IsEmpty());
  EXPECT_THAT(t.timeline, testing::Not(testing::Contains("row:off")));
}

TEST_F(ComputerTurn, TheRollingRowIsDisabledDuringTheTurnAndEnabledAfterIt) {
  t.start({{"Cy", true, ComputerStyle::Simple}, {"Ann"}});
  t.scriptRolls({farkleOf(6)});
  t.players.afterPlay();
  EXPECT_LT(indexOf(t, "row:off"), indexOf(t, "status:Rolling..."));
  // If the row were never enabled, the missing entry would also rank after the pass, so the check
  // of the row itself below is needed as well.
  EXPECT_GT(indexOf(t, "row:on"), indexOf(t, "active:1"));
  EXPECT_TRUE(t.board.rollingRowEnabled());
}

// --- Genius and Random -----------------------------------------------------

// Genius rolls 1-2-3-3-3-4 and takes the 1 and the three 3s: 400 with two dice
// left, where Normal banks and Fearless rolls on.
class GeniusChoice : public testing::TestWithParam<std::tuple<int32_t, ComputerStyle>> {};

TEST_P(GeniusChoice, PlaysFearlessOnlyWhenMoreThanAThousandBehind) {
  const auto& [own, style] = GetParam();
  ComputerTable t;
  t.options.ComputerSpeed = speed::Ridiculous;
  t.start({{"Cy", true, ComputerStyle::Genius, own}, {"Ann", false, ComputerStyle::Normal, 2050}});
  // The 1 and the three 3s make 100 + 300 = 400. The roll of two is there for Fearless; Normal
  // banks and leaves it unused.
  t.scriptRolls({{3, 1, 3, 2, 3, 4}, farkleOf(2)});

  t.players.afterPlay();

  EXPECT_EQ(t.players.lastStylePlayed(), style);
  if (style == ComputerStyle::Fearless) {
    EXPECT_EQ(t.rollStarts.size(), 2u);
    // The second roll is a farkle, so the 400 is lost and the score stays where it began.
    EXPECT_EQ(t.state.Players[0].PlayerScore, own);
  } else {
    EXPECT_EQ(t.rollStarts.size(), 1u);
    EXPECT_EQ(t.state.Players[0].PlayerScore, own + 400);
  }
}

// Ann has 2050. With 1000 Cy is 1050 behind and plays Fearless; with 1050 he is exactly 1000
// behind, which is not yet enough; with 2050 they are level.
INSTANTIATE_TEST_SUITE_P(Behind, GeniusChoice,
                         testing::Values(std::make_tuple(1000, ComputerStyle::Fearless),
                                         std::make_tuple(1050, ComputerStyle::Normal),
                                         std::make_tuple(2050, ComputerStyle::Normal)));

TEST(RandomStyle, ChoosesNormalCautiousOrFearlessAnewEachTurnFromTheProgramsGenerator) {
  ComputerTable t;
  t.options.ComputerSpeed = speed::Ridiculous;
  t.start({{"Ann"}, {"Cy", true, ComputerStyle::Random}}, 100000);  // nobody goes out
  // The twin must have the same seed as the table's generator and be drawn from once per turn of
  // Cy's. If the program took one number more or fewer, the two sequences would drift apart.
  ProgramRandom twin(4242);
  std::vector<ComputerStyle> played;
  std::vector<ComputerStyle> expected;
  for (int turn = 0; turn < 12; ++turn) {
    t.state.Farkled = true;  // Ann's turn ends; Cy plays inside her pass
    t.game.cmdPassDice_Click();
    ASSERT_EQ(t.state.WhoTurn, 0);
    played.push_back(t.players.lastStylePlayed());
    // A draw from 0 to just under 1 is scaled to three equal parts and cut to a whole number,
    // giving 1, 2 or 3. For example 0.5 becomes 1.5, then 1, then 2.
    expected.push_back(static_cast<ComputerStyle>(static_cast<int>(twin.next() * 3) + 1));
  }
  EXPECT_EQ(played, expected);
  const std::set<ComputerStyle> styles(played.begin(), played.end());
  // Guards the comparison above against a seed that happened to give the same style every time.
  EXPECT_TRUE(styles.count(ComputerStyle::Cautious) && styles.count(ComputerStyle::Fearless))
      << "twelve turns of this seed show more than one style";
}

// --- Simple ----------------------------------------------------------------

struct SimpleCase {
  const char* what;
  int32_t banked;
  int32_t turnScoreBefore;  // 1 and 5 kept from earlier rolls
  bool rolls;
};
void PrintTo(const SimpleCase& c, std::ostream* os) { *os << c.what; }

class SimpleStyle : public testing::TestWithParam<SimpleCase> {};

// Two 1s rolled with two dice: Simple takes both, then decides.
TEST_P(SimpleStyle, BanksOnlyAbove350WithNothingLeftToSelect) {
  const SimpleCase& c = GetParam();
  ComputerTable t;
  t.options.ComputerSpeed = speed::Ridiculous;
  t.start({{"Cy", true, ComputerStyle::Simple, c.banked}, {"Ann"}});
  // The score is set by hand and need not match the kept 1 and 5, which are worth 150; the cases
  // with 200 reach 400 this way.
  t.state.TurnScore = c.turnScoreBefore;
  t.lay({1, 1, 2, 3}, {1, 5});
  t.scriptRolls({farkleOf(2)});

  // Enters the style directly because the dice are already laid out in mid-turn, with a selection
  // due before any roll.
  t.players.Bot_Simple();

  if (c.rolls) {
    ASSERT_EQ(t.rollStarts.size(), 1u);
    // Two dice were kept before and the two 1s join them, which leaves two of the six to roll.
    EXPECT_EQ(t.rollStarts[0].dice, 2);
    EXPECT_EQ(t.rollStarts[0].turnScore, c.turnScoreBefore + 200);
    EXPECT_EQ(t.state.Players[0].PlayerScore, c.banked);
  } else {
    EXPECT_THAT(t.rollStarts, IsEmpty());
    EXPECT_EQ(t.state.Players[0].PlayerScore, c.banked + c.turnScoreBefore + 200);
  }
  EXPECT_EQ(t.state.WhoTurn, 1);
}

// The two 1s add 200: 150 becomes 350, which is not above the limit, while 200 becomes 400 and is
// banked. The last case has the same 400 but nothing banked yet, so it has to roll.
INSTANTIATE_TEST_SUITE_P(TurnScores, SimpleStyle,
                         testing::Values(SimpleCase{"exactly 350 rolls again", 1000, 150, true},
                                         SimpleCase{"400 banks", 1000, 200, false},
                                         SimpleCase{"400 before the break-in rolls", 0, 200, true}));

TEST_F(ComputerTurn, SimpleTakesEveryScoringDieOfTheRoll) {
  t.start({{"Cy", true, ComputerStyle::Simple}, {"Ann"}});
  // The 5, the three 2s and the 1 give 50 + 200 + 100 = 350 and leave only the 3 to roll again.
  t.scriptRolls({{5, 2, 2, 2, 1, 3}, farkleOf(1)});
  t.players.afterPlay();
  ASSERT_EQ(t.rollStarts.size(), 2u);
  EXPECT_THAT(keptAtRoll(t, 1), ElementsAre(1, 2, 2, 2, 5));
  EXPECT_EQ(t.rollStarts[1].turnScore, 350);
}

// --- Moron -----------------------------------------------------------------

struct MoronCase {
  const char* what;
  // Decides whether the dice are put in order of face before Moron looks for the first one that
  // scores.
  bool sortDice;
  std::vector<int> roll;
  std::vector<int> keptBeforeNextRoll;
  int32_t turnScore;
};
void PrintTo(const MoronCase& c, std::ostream* os) { *os << c.what; }

class MoronStyle : public testing::TestWithParam<MoronCase> {};

TEST_P(MoronStyle, TakesTheFirstScoringUnitOrAWholeScoringRollThenRolls) {
  const MoronCase& c = GetParam();
  ComputerTable t;
  t.options.ComputerSpeed = speed::Ridiculous;
  t.options.SortDice = c.sortDice;
  t.start({{"Cy", true, ComputerStyle::Moron}, {"Ann"}});
  // With all six dice kept none would be left, so the next roll is a fresh one of six; with three
  // kept it has three.
  const int next = 6 - static_cast<int>(c.keptBeforeNextRoll.size());
  t.scriptRolls({c.roll, farkleOf(next == 0 ? 6 : next)});

  t.players.afterPlay();

  EXPECT_THAT(t.scriptErrors, IsEmpty());
  ASSERT_EQ(t.rollStarts.size(), 2u);
  EXPECT_THAT(keptAtRoll(t, 1), ElementsAreArray(c.keptBeforeNextRoll));
  EXPECT_EQ(t.rollStarts[1].turnScore, c.turnScore);
}

// The first two cases have the same dice. Sorted, the 1 comes first and gives 100; unsorted, the 5
// lies first and gives 50. In the last two every die scores, so the whole roll is taken: 1000 +
// 500 for the triples, 1500 for the straight.
INSTANTIATE_TEST_SUITE_P(
    Rolls, MoronStyle,
    testing::Values(MoronCase{"a 1 before a 5", true, {5, 2, 1, 3, 6, 6}, {1}, 100},
                    MoronCase{"a 5 lying before the 1", false, {5, 2, 1, 3, 6, 6}, {5}, 50},
                    MoronCase{"a triple lying first", false, {4, 4, 4, 1, 3, 6}, {4, 4, 4}, 400},
                    MoronCase{"three 1s and three 5s", true, {5, 1, 5, 1, 5, 1}, {1, 1, 1, 5, 5, 5}, 1500},
                    MoronCase{"a straight", true, {6, 5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 6}, 1500}));

TEST_F(ComputerTurn, MoronPassesAtTheFirstChanceEvenWithoutTakingDice) {
  t.start({{"Cy", true, ComputerStyle::Moron, 1000}, {"Ann"}});
  t.state.TurnScore = 500;
  t.lay({1, 2, 3}, {5, 5, 5});
  // Pins the starting point: passing must already be allowed while the 1 can still be taken, or
  // the test would not show that Moron ignores it.
  ASSERT_EQ(t.state.TurnPhase, Phase::sp);
  t.players.Bot_Moron();
  // 1000 + 500. Had the 1 been taken first, this would be 1600.
  EXPECT_EQ(t.state.Players[0].PlayerScore, 1500);
  EXPECT_THAT(t.rollStarts, IsEmpty());
}

// --- The messages with which a threshold style gives up --------------------

TEST_F(ComputerTurn, ASelectionWithNothingToTakeEndsTheProgram) {
  t.start({{"Cy", true, ComputerStyle::Normal, 1000}, {"Ann"}});
  // No 1, no 5 and no three of a kind, so there is nothing for the selection to take.
  t.state.DiceValue = {2, 3, 4, 6, 6, 3};
  t.state.DiceInPlay = {true, true, true, true, true, true};
  t.state.ComputerTurnDone = false;  // in the middle of Cy's turn
  // The end of the program arrives here as an exception, so the test can go on and read the
  // message shown before it.
  EXPECT_THROW(t.players.SelectDiceNormal(), EndedAtOnce);
  ASSERT_EQ(t.prompts.shown.size(), 1u);
  EXPECT_EQ(t.prompts.shown[0].text, "Msg 519 -- Please contact Marrowick Tech Support.");
}

TEST_F(ComputerTurn, NoDiceToRollWhenOnlyRollingOrPassingIsAllowedAsksToClose) {
  t.start({{"Cy", true, ComputerStyle::Normal, 1000}, {"Ann"}});
  t.state.TurnPhase = Phase::rp;
  t.state.TurnScore = 300;
  // Marks every place as holding no die, which brings the count of dice up to the 0 quoted in the
  // message.
  for (auto& code : t.state.DiceCode) code = ScoringCode::noDie();
  t.program.onCloseRequest = [&] { t.program.Quitting = true; };  // the user answers Yes

  t.players.Bot_Normal();

  EXPECT_EQ(t.program.closeRequests, 1);
  ASSERT_EQ(t.prompts.shown.size(), 1u);
  EXPECT_EQ(t.prompts.shown[0].text, "NumDiceUp = 0\r\nError 529 - Bot Click - Please contact Marrowick.");
  // The 300 points of the turn are not banked: the turn is dropped rather than passed.
  EXPECT_EQ(t.state.Players[0].PlayerScore, 1000);
  EXPECT_FALSE(t.board.rollingRowEnabled());
}

}  // namespace
}  // namespace tp
