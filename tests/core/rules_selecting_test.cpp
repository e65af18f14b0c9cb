// Setting dice aside with a click, taking back the dice of the current roll,
// and what the player may do after each.

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/table.h"

namespace tp {
namespace {

using test::Table;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Button numbers as the mouse handlers take them.
constexpr int16_t kLeft = 1;
constexpr int16_t kRight = 2;

// The index names a place on the board: 0 to 5 are the rolling positions and 10 to 15 the kept
// slots, so 13 is kept slot 3.
void click(Table& t, int index, int16_t button = kLeft) {
  t.game.Picture1_MouseUp(static_cast<int16_t>(index), button, 0, 100, 100);
}

// Skips empty slots, so a gap between kept dice would not show in the result. Tests that care
// about the exact slot look at KeptFilled or the board face as well.
std::vector<int> keptFaces(const Table& t) {
  std::vector<int> faces;
  for (int k = 0; k < 6; ++k) {
    if (t.state.KeptFilled[k]) faces.push_back(t.state.KeptValue[k]);
  }
  return faces;
}

// Everything of the dice and the turn a click could change.
auto tray(const Table& t) {
  // make_tuple copies the values, so a snapshot stays as it was while the game goes on. Statuses
  // and sounds go in as counts, which exposes even a repeat of the same text. Beeps and the Roll
  // and Pass buttons are left out, so tests check those separately.
  const GameState& s = t.state;
  return std::make_tuple(s.DiceValue, s.DiceCode, s.DiceInPlay, s.RolledValue, s.KeptValue, s.KeptFilled, s.TurnScore,
                         s.TurnPhase, t.board.dice, t.board.statuses.size(), t.sounds.events.size());
}

// Each test gets a fresh Table with a game between two players already started.
class SettingAside : public testing::Test {
 protected:
  void SetUp() override { t.start({{"Ann"}, {"Bob"}}); }
  Table t;
};

TEST_F(SettingAside, ANonScoringDieBeepsAndStaysInPlay) {
  t.lay({4, 4, 4, 2, 3, 6});
  const auto before = tray(t);
  // Position 3 holds the lone 2, which belongs to no group.
  click(t, 3);
  EXPECT_EQ(t.board.beeps, 1);
  EXPECT_EQ(tray(t), before);
}

TEST_F(SettingAside, OneClickSetsAsideAllThreeOfAKindForItsPointsOnce) {
  t.lay({4, 4, 4, 2, 3, 6});
  for (int i = 0; i < 3; ++i) t.board.setMarkerVisible(i, true);  // as the roll marked them
  // Drops earlier pauses, so the check below sees just those of the click.
  t.pacer.pauses.clear();
  click(t, 1);
  EXPECT_THAT(keptFaces(t), ElementsAre(4, 4, 4));
  EXPECT_THAT(t.state.DiceInPlay, ElementsAre(false, false, false, true, true, true));
  // The triple's 400 is added once for the click, although three dice move and each has its own
  // sound and pause.
  EXPECT_EQ(t.state.TurnScore, 400);
  EXPECT_EQ(t.board.turnScore, "400");
  EXPECT_EQ(t.board.status(), "Roll the dice.");
  EXPECT_EQ(t.state.TurnPhase, Phase::r);
  EXPECT_THAT(t.sounds.events, ElementsAre("MoveDie", "MoveDie", "MoveDie"));
  EXPECT_THAT(t.pacer.pauses, ElementsAre(200, 200, 200));
  // A die that is set aside must vanish from its old place in three records: the drawn face,
  // RolledValue and the marker.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(t.board.face(i), 0) << "position " << i;
    EXPECT_EQ(t.board.face(10 + i), 4) << "kept slot " << i;
    EXPECT_EQ(t.state.RolledValue[i], 0) << "position " << i;
    EXPECT_FALSE(t.board.markerVisible(i)) << "marker " << i;
  }
}

// The parameters are the faces rolled and the position that is clicked.
class AllSixGroups : public testing::TestWithParam<std::tuple<std::vector<int>, int>> {};

TEST_P(AllSixGroups, AnyDieTakesAllSixSortedByFace) {
  const auto& [faces, clicked] = GetParam();
  Table t;
  t.start({{"Ann"}, {"Bob"}});
  t.lay(faces);
  click(t, clicked);
  // The kept row is expected in face order, whatever the rolled order and whichever die was
  // clicked: 3-6-1-5-2-4 ends up as 1 to 6.
  std::vector<int> sorted = faces;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_THAT(keptFaces(t), ElementsAreArray(sorted));
  const bool straight = sorted == std::vector<int>({1, 2, 3, 4, 5, 6});
  EXPECT_EQ(t.state.TurnScore, straight ? 1500 : 500);
  EXPECT_EQ(t.board.status(), "All dice score - You must roll.");
  EXPECT_EQ(t.state.TurnPhase, Phase::r);
  EXPECT_TRUE(t.board.rollEnabled());
  // Passing is off even though 1500 or 500 points would reach the break-in, because using up the
  // six dice forces another roll.
  EXPECT_FALSE(t.board.passEnabled());
}

INSTANTIATE_TEST_SUITE_P(StraightAndThreePairs, AllSixGroups,
                         testing::Combine(testing::Values(std::vector<int>{3, 6, 1, 5, 2, 4},
                                                          std::vector<int>{2, 6, 3, 2, 6, 3}),
                                          testing::Values(0, 2, 5)));

// Two 1s are singles, not a group, so the first click must leave the second 1 in play.
TEST_F(SettingAside, SingleOnesAreSetAsideOneClickAtATime) {
  t.lay({1, 1, 2, 3, 4, 6});
  click(t, 0);
  EXPECT_EQ(t.state.TurnScore, 100);
  EXPECT_THAT(keptFaces(t), ElementsAre(1));
  EXPECT_TRUE(t.state.DiceInPlay[1]);
  EXPECT_THAT(t.pacer.pauses, IsEmpty()) << "a single die is set aside without a pause";
  click(t, 1);
  EXPECT_EQ(t.state.TurnScore, 200);
  EXPECT_THAT(keptFaces(t), ElementsAre(1, 1));
}

TEST_F(SettingAside, TwoFivesAloneInPlayMustBothBeTakenThenRolled) {
  // Matches the kept 4-4-4, so the total after both 5s is 400 + 50 + 50 = 500.
  t.state.TurnScore = 400;
  t.lay({5, 5}, {4, 4, 4, 2});
  // Both buttons start enabled, so the first click has to switch them off for the checks to hold.
  t.board.setRollEnabled(true);
  t.board.setPassEnabled(true);
  click(t, 0);
  // The die left is a 5 and scores too, so the player has to take it and may neither roll nor pass
  // yet.
  EXPECT_EQ(t.board.status(), "Select Dice.");
  EXPECT_EQ(t.state.TurnPhase, Phase::s);
  EXPECT_FALSE(t.board.rollEnabled());
  EXPECT_FALSE(t.board.passEnabled());
  click(t, 1);
  EXPECT_EQ(t.board.status(), "All dice score - You must roll.");
  EXPECT_EQ(t.state.TurnPhase, Phase::r);
  EXPECT_TRUE(t.board.rollEnabled());
  EXPECT_EQ(t.state.TurnScore, 500);
}

// Slots fill in the order of the clicks, not of the positions. With three dice kept, the 1 clicked
// first goes to slot 3 (place 13) and the 5 to slot 4 (place 14).
TEST_F(SettingAside, KeptDiceSlideIntoTheFirstEmptySlot) {
  t.lay({5, 1, 2}, {3, 3, 3});
  click(t, 1);
  click(t, 0);
  EXPECT_THAT(keptFaces(t), ElementsAre(3, 3, 3, 1, 5));
  EXPECT_THAT(t.state.KeptFilled, ElementsAre(true, true, true, true, true, false));
  EXPECT_EQ(t.board.face(13), 1);
  EXPECT_EQ(t.board.face(14), 5);
  EXPECT_EQ(t.board.face(15), 0);
}

// The kept dice come from before this roll. The earlier clicks prepare the tray, and the click on
// index is the one that must change nothing.
struct NoOpClick {
  const char* what;
  std::vector<int> rolled;
  std::vector<int> kept;
  std::vector<int> earlierClicks;
  int index;
};
void PrintTo(const NoOpClick& c, std::ostream* os) { *os << c.what; }

class ClicksThatDoNothing : public testing::TestWithParam<NoOpClick> {};

TEST_P(ClicksThatDoNothing, LeaveTheTrayAndTurnAsTheyWere) {
  const NoOpClick& c = GetParam();
  Table t;
  t.start({{"Ann"}, {"Bob"}});
  t.lay(c.rolled, c.kept);
  for (int index : c.earlierClicks) click(t, index);
  // Taken after the earlier clicks, since those do change the tray.
  const auto before = tray(t);
  click(t, c.index);
  EXPECT_EQ(tray(t), before);
  // Unlike a click on a die that scores nothing, these clicks are ignored in silence.
  EXPECT_EQ(t.board.beeps, 0);
}

// Place 11 holds a die from an earlier roll, which can't be taken back. Place 14 holds the 1 just
// set aside, but with 4 + 2 = 6 dice kept, nothing is in play and undo no longer applies. Place 8
// lies between the two rows.
INSTANTIATE_TEST_SUITE_P(
    Clicks, ClicksThatDoNothing,
    testing::Values(NoOpClick{"an empty position", {1, 2, 3}, {4, 4, 4}, {}, 4},
                    NoOpClick{"a die kept in an earlier roll", {1, 2, 3}, {4, 4, 4}, {0}, 11},
                    NoOpClick{"an empty kept slot", {1, 2, 3}, {4, 4, 4}, {0}, 15},
                    NoOpClick{"the place of a die already set aside", {1, 5, 3}, {4, 4, 4}, {0}, 0},
                    NoOpClick{"a kept die once every die of the roll is set aside", {1, 5}, {4, 4, 4, 2}, {0, 1}, 14},
                    NoOpClick{"a number that is no die place", {1, 2, 3}, {4, 4, 4}, {0}, 8}));

// Rolling 1-5-3 with three dice kept from earlier rolls.
class UndoCurrentRoll : public testing::TestWithParam<std::tuple<int, int32_t>> {};

TEST_P(UndoCurrentRoll, EitherKeptDieOfThisRollPutsBothBack) {
  const auto& [slot, playerScore] = GetParam();
  Table t;
  t.start({{"Ann", false, ComputerStyle::Normal, playerScore}, {"Bob"}});
  // The positions used below rely on the roll staying in the order 1-5-3, which sorting would turn
  // into 1-3-5.
  t.options.SortDice = false;
  // The earlier dice are filled in by hand because the current ones come from a real roll through
  // cmdRoll_Click.
  for (int k = 0; k < 3; ++k) {
    t.state.KeptFilled[k] = true;
    t.state.KeptValue[k] = 2;
  }
  t.state.TurnScore = 200;
  t.board.setPassEnabled(true);
  t.nextRollShows({1, 5, 3});
  t.game.cmdRoll_Click();
  click(t, 0);
  click(t, 1);
  // The 200 from before plus 100 for the 1 and 50 for the 5.
  EXPECT_EQ(t.state.TurnScore, 350);
  EXPECT_THAT(keptFaces(t), ElementsAre(2, 2, 2, 1, 5));
  // Read after the two clicks, because setting dice aside may itself switch Pass: with 350 points
  // this turn it is off for a player at 0 and on for one at 1000.
  const bool passBefore = t.board.passEnabled();
  // Forced on, so that the undo has to turn it off for the later check to pass.
  t.board.setRollEnabled(true);
  t.sounds.events.clear();

  click(t, 10 + slot);

  EXPECT_THAT(keptFaces(t), ElementsAre(2, 2, 2));
  // keptFaces skips unfilled slots, so this checks separately that undo also resets their values
  // to 0.
  EXPECT_THAT(t.state.KeptValue, ElementsAre(2, 2, 2, 0, 0, 0));
  EXPECT_THAT(t.state.DiceInPlay, ElementsAre(true, true, true, false, false, false));
  EXPECT_THAT(t.state.RolledValue, ElementsAre(1, 5, 3, 0, 0, 0)) << "a new dice set redraws the restored dice";
  EXPECT_EQ(t.board.face(0), 1);
  EXPECT_EQ(t.board.face(1), 5);
  EXPECT_EQ(t.board.face(13), 0);
  EXPECT_EQ(t.board.face(14), 0);
  EXPECT_TRUE(t.board.markerVisible(0));
  EXPECT_TRUE(t.board.markerVisible(1));
  EXPECT_EQ(t.state.TurnScore, 200);
  EXPECT_EQ(t.board.turnScore, "200");
  // The 200 points left in the turn are short of 500, so just the player who already has 1000 may
  // pass.
  const bool mayBank = playerScore >= 500;
  EXPECT_EQ(t.state.TurnPhase, mayBank ? Phase::sp : Phase::s);
  EXPECT_EQ(t.board.status(), mayBank ? "Select Dice or Pass Dice. (Undo)" : "Select Dice. (Undo)");
  EXPECT_THAT(t.sounds.events, testing::Contains("Undo"));
  EXPECT_FALSE(t.board.rollEnabled());
  EXPECT_EQ(t.board.passEnabled(), passBefore) << "undo leaves the Pass button alone";

  // The restored dice keep their codes and can be set aside again.
  click(t, 1);
  // The restored 5 adds its 50 to the 200 again, so undo must not have cleared its code.
  EXPECT_EQ(t.state.TurnScore, 250);
  EXPECT_THAT(keptFaces(t), ElementsAre(2, 2, 2, 5));
}

// Slot 3 holds the 1 and slot 4 the 5. The scores 0 and 1000 lie on either side of the break-in of
// 500.
INSTANTIATE_TEST_SUITE_P(SlotAndBreakIn, UndoCurrentRoll,
                         testing::Combine(testing::Values(3, 4), testing::Values(0, 1000)));

TEST_F(SettingAside, UndoTakesBackAWholeGroupAndOnlyThisRoll) {
  t.lay({2, 2, 2, 1, 4, 6}, {});
  // Takes the three 2s into slots 0 to 2 for 200 points; the next click puts the 1 into slot 3 for
  // 100 more.
  click(t, 0);
  click(t, 3);
  EXPECT_EQ(t.state.TurnScore, 300);
  // Place 12 is one of the 2s, yet the 1 from the separate click goes back as well: undo works on
  // the whole roll, not on one click.
  click(t, 12);
  EXPECT_THAT(keptFaces(t), IsEmpty());
  EXPECT_EQ(t.state.TurnScore, 0);
  EXPECT_THAT(t.state.DiceInPlay, ElementsAre(true, true, true, true, true, true));
}

class UndoStatus : public testing::TestWithParam<std::tuple<Phase, const char*>> {};

TEST_P(UndoStatus, TheRestoredPhaseChoosesTheText) {
  const auto& [phase, text] = GetParam();
  Table t;
  t.start({{"Ann"}, {"Bob"}});
  t.lay({1, 2, 3}, {4, 4, 4});
  click(t, 0);
  // Overwritten after the die was set aside and before the undo, so the phase under test is the
  // one the undo restores.
  t.state.UndoPhase = phase;
  const std::vector<std::string> shown = t.statusesDuring([&] { click(t, 13); });
  EXPECT_EQ(t.state.TurnPhase, phase);
  if (std::string(text).empty()) {
    EXPECT_THAT(shown, IsEmpty());
  } else {
    // Demands a single status, so a text shown on the way to the final one would fail too.
    EXPECT_THAT(shown, ElementsAre(text));
  }
}

INSTANTIATE_TEST_SUITE_P(Phases, UndoStatus,
                         testing::Values(std::make_tuple(Phase::r, "Roll the dice. (Undo)"),
                                         std::make_tuple(Phase::s, "Select Dice. (Undo)"),
                                         std::make_tuple(Phase::p, "Pass The Dice. (Undo)"),
                                         std::make_tuple(Phase::sp, "Select Dice or Pass Dice. (Undo)"),
                                         std::make_tuple(Phase::rp, "Roll or pass the dice. (Undo)"),
                                         std::make_tuple(Phase::rs, "Select dice or roll. (Undo)"),
                                         std::make_tuple(Phase::rsp, "Roll, select, or pass the dice. (Undo)"),
                                         std::make_tuple(Phase::none, "")));

// After a die was set aside: the status, the phase and the buttons.
enum class Button { Off, OnForAPerson };

// Both scores are those before the click, and the kept dice come from earlier rolls. The status,
// phase and buttons are what the click must leave behind.
struct AfterSetAside {
  const char* what;
  int32_t playerScore;
  int32_t turnScore;
  std::vector<int> kept;
  std::vector<int> rolled;
  int clicked;
  const char* status;
  Phase phase;
  Button pass;
  Button roll;
};
void PrintTo(const AfterSetAside& c, std::ostream* os) { *os << c.what; }

// The 1 clicked adds 100, so 450 becomes 550 and reaches 500, while 350 becomes 450 and does not.
// The first two rows show what comes before banking: they end at 500 and 650 points, yet Pass is
// off because dice must still be taken or rolled.
const AfterSetAside kAfterSetAside[] = {
    {"every die left scores", 0, 400, {4, 4, 4}, {1, 1, 5}, 0, "Select Dice.", Phase::s, Button::Off, Button::Off},
    {"no die left in play",
     0,
     600,
     {4, 4, 4, 1, 1},
     {5},
     0,
     "All dice score - You must roll.",
     Phase::r,
     Button::Off,
     Button::OnForAPerson},
    {"nothing left to select, may not bank",
     0,
     200,
     {2, 2, 2},
     {1, 2, 3},
     0,
     "Roll the dice.",
     Phase::r,
     Button::Off,
     Button::OnForAPerson},
    {"nothing left to select, may bank",
     1000,
     200,
     {2, 2, 2},
     {1, 2, 3},
     0,
     "Roll or pass the dice.",
     Phase::rp,
     Button::OnForAPerson,
     Button::OnForAPerson},
    {"more to select, may not bank",
     0,
     200,
     {2, 2, 2},
     {1, 5, 3},
     0,
     "Select dice or roll.",
     Phase::rs,
     Button::Off,
     Button::OnForAPerson},
    {"more to select, may bank",
     1000,
     200,
     {2, 2, 2},
     {1, 5, 3},
     0,
     "Roll, select, or pass the dice.",
     Phase::rsp,
     Button::OnForAPerson,
     Button::OnForAPerson},
    {"turn score reaches the break-in",
     0,
     450,
     {4, 4, 4, 5},
     {1, 2},
     0,
     "Roll or pass the dice.",
     Phase::rp,
     Button::OnForAPerson,
     Button::OnForAPerson},
    {"turn score 50 short of the break-in",
     0,
     350,
     {3, 3, 3, 5},
     {1, 2},
     0,
     "Roll the dice.",
     Phase::r,
     Button::Off,
     Button::OnForAPerson},
};

class AfterSettingAside : public testing::TestWithParam<std::tuple<AfterSetAside, bool, bool>> {};

TEST_P(AfterSettingAside, StatusPhaseAndButtonsFollowTheTable) {
  const auto& [c, computer, buttonsBefore] = GetParam();
  Table t;
  // At this speed a computer player's click makes no pauses.
  t.options.ComputerSpeed = speed::Ridiculous;
  t.start({{"Ann", computer, ComputerStyle::Normal, c.playerScore}, {"Bob"}});
  t.state.TurnScore = c.turnScore;
  t.lay(c.rolled, c.kept);
  // Both buttons are tried from on and from off. This is what tells a button left alone for a
  // computer player from one that was switched.
  t.board.setPassEnabled(buttonsBefore);
  t.board.setRollEnabled(buttonsBefore);

  click(t, c.clicked);

  EXPECT_EQ(t.board.status(), c.status);
  EXPECT_EQ(t.state.TurnPhase, c.phase);
  // A computer player's buttons keep their state where a person's would be enabled.
  const auto expected = [&](Button b) { return b == Button::Off ? false : (computer ? buttonsBefore : true); };
  EXPECT_EQ(t.board.passEnabled(), expected(c.pass)) << "Pass";
  EXPECT_EQ(t.board.rollEnabled(), expected(c.roll)) << "Roll";
}

// Eight rows, each for a person and a computer and with both starting states of the buttons, make
// 32 tests.
INSTANTIATE_TEST_SUITE_P(PersonAndComputer, AfterSettingAside,
                         testing::Combine(testing::ValuesIn(kAfterSetAside), testing::Bool(), testing::Bool()));

// The pauses expected, in order, from a click on a triple and then from one on a single die.
struct ClickPacing {
  bool computer;
  int32_t speed;
  std::vector<int> triplePauses;
  std::vector<int> singlePauses;
};
void PrintTo(const ClickPacing& c, std::ostream* os) {
  *os << (c.computer ? "computer" : "person") << " at speed " << c.speed;
}

class SetAsidePauses : public testing::TestWithParam<ClickPacing> {};

TEST_P(SetAsidePauses, GroupsPauseAfterEachDieAndComputersAfterTheClick) {
  const ClickPacing& c = GetParam();
  Table t;
  // Set before the game starts, so the speed already holds when the player's turn begins.
  t.options.ComputerSpeed = c.speed;
  t.start({{"Ann", c.computer}, {"Bob"}});
  t.lay({1, 3, 3, 3, 2, 6});
  click(t, 1);
  // A group gives 200 per die, and a computer player adds 100 after the click, hence 200, 200,
  // 200, 100.
  EXPECT_THAT(t.pacer.pauses, ElementsAreArray(c.triplePauses));
  // Without this the pauses of the triple would be counted again with those of the single die.
  t.pacer.pauses.clear();
  click(t, 0);
  EXPECT_THAT(t.pacer.pauses, ElementsAreArray(c.singlePauses));
}

// The speed matters for the computer player alone: a person at Ridiculous still gets the three
// pauses of a group, while a computer gets none.
INSTANTIATE_TEST_SUITE_P(Speeds, SetAsidePauses,
                         testing::Values(ClickPacing{false, speed::Normal, {200, 200, 200}, {}},
                                         ClickPacing{false, speed::Ridiculous, {200, 200, 200}, {}},
                                         ClickPacing{true, speed::Normal, {200, 200, 200, 100}, {100}},
                                         ClickPacing{true, speed::Fast, {200, 200, 200, 100}, {100}},
                                         ClickPacing{true, speed::Ridiculous, {}, {}}));

// The places that take a right click: a die itself or the background of either row.
enum class Target { Die, RollingRow, KeptRow };

class RightClick : public testing::TestWithParam<std::tuple<Target, bool>> {};

TEST_P(RightClick, RollsOnlyWhileRollIsEnabled) {
  const auto& [target, rollEnabled] = GetParam();
  Table t;
  t.start({{"Ann"}, {"Bob"}});
  t.lay({1, 2, 3}, {4, 4, 4});
  click(t, 0);  // "Roll the dice."
  // Set after the click on the 1, because that click enables Roll by itself and would undo the
  // setting.
  t.board.setRollEnabled(rollEnabled);
  // Queued in both cases, but used up only if the right click really rolls.
  t.nextRollShows({1, 5});
  const auto before = tray(t);

  switch (target) {
    case Target::Die: click(t, 1, kRight); break;
    case Target::RollingRow: t.game.picTray1_MouseUp(kRight, 0, 5, 5); break;
    case Target::KeptRow: t.game.picTray2_MouseUp(kRight, 0, 5, 5); break;
  }

  if (rollEnabled) {
    EXPECT_EQ(t.state.TurnPhase, Phase::s) << "rolled the two dice left";
    // The two dice left lay at positions 1 and 2. The roll puts them at positions 0 and 1 and
    // empties the rest.
    EXPECT_THAT(t.state.RolledValue, ElementsAre(1, 5, 0, 0, 0, 0));
  } else {
    EXPECT_EQ(tray(t), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, RightClick,
                         testing::Combine(testing::Values(Target::Die, Target::RollingRow, Target::KeptRow),
                                          testing::Bool()));

TEST(TrayBackground, ALeftClickDoesNothing) {
  Table t;
  t.start({{"Ann"}, {"Bob"}});
  // With Roll disabled a left click could not roll anyway, so the test would prove nothing.
  t.board.setRollEnabled(true);
  const auto before = tray(t);
  t.game.picTray1_MouseUp(kLeft, 0, 5, 5);
  t.game.picTray2_MouseUp(kLeft, 0, 5, 5);
  EXPECT_EQ(tray(t), before);
}

TEST(Markers, TheThemePanelsSavedMarkersAreShownAgain) {
  Table t;
  t.start({{"Ann"}, {"Bob"}});
  t.board.setMarkerVisible(0, true);
  t.board.setMarkerVisible(2, true);
  t.game.saveMarkerStates();
  // Hides the markers after saving, so they can come back only from the saved states.
  for (int i = 0; i < 6; ++i) t.board.setMarkerVisible(i, false);
  t.game.update_pic_marker();
  // Checks the other four as well, since showing all six again would be just as wrong.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(t.board.markerVisible(i), i == 0 || i == 2) << "marker " << i;
}

}  // namespace
}  // namespace tp
