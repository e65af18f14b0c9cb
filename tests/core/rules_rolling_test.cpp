// The roll action: the animation, the hot-dice clearing of the kept row,
// sorting, the "Mark Points" markers and what the player may do after a roll.

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/headless.h"
#include "game/new_game.h"
#include "pipcore/die_generator.h"
#include "support/error_capture.h"
#include "support/scripted_prompts.h"
#include "support/table.h"

namespace tp {
namespace {

using test::Table;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

// Puts `count` dice into the kept row as earlier rolls of this turn would have.
void keep(Table& t, int count, int face = 2) {
  // Writes all six slots, so a smaller count also empties what an earlier call filled. State and
  // board are set together, and the board's array holds the kept row from index 6 on, while face()
  // and the clicks address it from 10.
  for (int k = 0; k < 6; ++k) {
    t.state.KeptFilled[k] = k < count;
    t.state.KeptValue[k] = static_cast<int16_t>(k < count ? face : 0);
    t.board.dice[6 + k] = k < count ? face : 0;
  }
}

// The faces drawn in the rolling row, in order.
std::vector<int> rollingRowDraws(const Table& t) {
  // Drawings at place 6 and above are left out, so clearing or redrawing the kept row does not
  // disturb the counts.
  std::vector<int> faces;
  for (const auto& [place, face] : t.board.drawn) {
    if (place < 6) faces.push_back(face);
  }
  return faces;
}

// How many faces the die source gave between two generator states.
int drawsBetween(uint32_t from, uint32_t to) {
  // Steps a second generator from the first state until it reaches the other, counting the steps.
  // Equal states give 0. If 1000 steps do not get there the result is -1, which matches no
  // expected count.
  DieGenerator g(from);
  for (int n = 0; n < 1000; ++n) {
    if (g.state() == to) return n;
    g.nextOutput();
  }
  return -1;
}

// One row per number of dice rolled; `kept` and `dice` add up to six. `pauseMs` is the wait after
// a single die, not after a whole frame.
struct AnimationRow {
  int kept;
  int dice;
  const char* sound;
  int frames;
  int pauseMs;
};
void PrintTo(const AnimationRow& r, std::ostream* os) { *os << r.kept << " kept"; }

class RollAnimation : public testing::TestWithParam<AnimationRow> {};

TEST_P(RollAnimation, DrawsEveryFrameWithItsPauseAndSoundThenTheFinalFaces) {
  const AnimationRow& row = GetParam();
  Table t;
  t.options.SortDice = false;
  t.start({{"Ann"}, {"Bob"}});
  keep(t, row.kept);
  // All 1s, since each of them scores. A farkle would add its own sound and pauses to the lists
  // compared below.
  const std::vector<int> finalFaces(static_cast<size_t>(row.dice), 1);
  t.nextRollShows(finalFaces);
  const uint32_t before = t.dice.generator().state();

  t.game.cmdRoll_Click();

  EXPECT_THAT(t.sounds.events, ElementsAre(row.sound));
  // One pause per die in every frame: four kept dice give 15 frames of 2 dice, so 30 pauses of 15
  // ms.
  const std::vector<int> pauses(static_cast<size_t>(row.frames * row.dice), row.pauseMs);
  EXPECT_THAT(t.pacer.pauses, ElementsAreArray(pauses));
  // The generator's state shows how many faces were really drawn, whatever reached the board. For
  // six dice that is 5 * 6 + 6 = 36.
  EXPECT_EQ(drawsBetween(before, t.dice.generator().state()), row.frames * row.dice + row.dice)
      << "one face per die per frame, and one per die for the roll";
  // Every frame draws each die once; then the final faces, drawn again after sorting.
  const std::vector<int> draws = rollingRowDraws(t);
  // The redraw after sorting happens even with sorting switched off, so the final faces count
  // twice: one die makes 20 + 2 = 22 drawings.
  ASSERT_EQ(static_cast<int>(draws.size()), row.frames * row.dice + 2 * row.dice);
  EXPECT_THAT(std::vector<int>(draws.end() - 2 * row.dice, draws.end()),
              ElementsAreArray(std::vector<int>(static_cast<size_t>(2 * row.dice), 1)));
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(t.state.DiceInPlay[i], i < row.dice) << "position " << i;
    // Places that were not rolled hold kNoDie rather than an old face, so that nothing from an
    // earlier roll can count.
    EXPECT_EQ(t.state.DiceValue[i], i < row.dice ? 1 : kNoDie) << "position " << i;
  }
  EXPECT_EQ(t.state.KeptBeforeRoll, row.kept);
  EXPECT_EQ(t.board.dividerSlot, row.kept) << "the divider stands left of the slot the next kept die takes";
}

// More dice get fewer frames and shorter pauses, which keeps the whole animation between 300 ms (5
// * 6 * 10) and 450 ms (15 * 2 * 15).
INSTANTIATE_TEST_SUITE_P(ByDiceRolled, RollAnimation,
                         testing::Values(AnimationRow{5, 1, "OneDie", 20, 20}, AnimationRow{4, 2, "MultiDie", 15, 15},
                                         AnimationRow{3, 3, "MultiDie", 10, 13}, AnimationRow{2, 4, "MultiDie", 8, 13},
                                         AnimationRow{1, 5, "MultiDie", 7, 11}, AnimationRow{0, 6, "MultiDie", 5, 10}));

// Sorting is off so that the faces can be compared in the order they were rolled.
TEST(RollFinalFaces, AreTheRollNotTheLastAnimationFrame) {
  Table t;
  t.options.SortDice = false;
  t.start({{"Ann"}, {"Bob"}});
  keep(t, 3);
  t.nextRollShows({1, 5, 5});
  t.game.cmdRoll_Click();
  const std::vector<int> draws = rollingRowDraws(t);
  // The last animation frame drew three faces before the final three.
  const std::vector<int> lastFrame(draws.end() - 9, draws.end() - 6);
  // The last nine drawings are three groups of three: the last frame, the roll, and the roll again
  // after the sorting step.
  EXPECT_THAT(std::vector<int>(draws.end() - 6, draws.end() - 3), ElementsAre(1, 5, 5));
  // Guards the test itself: if the last frame happened to show 1, 5, 5 too, the check above could
  // not tell the roll from that frame.
  EXPECT_NE(lastFrame, std::vector<int>({1, 5, 5})) << "pick a seed whose last frame differs";
  // RolledValue fills the places without a die with 0, unlike DiceValue, which uses kNoDie there.
  EXPECT_THAT(t.state.RolledValue, ElementsAre(1, 5, 5, 0, 0, 0));
}

TEST(RollHotDice, SixKeptDiceAreClearedAndAllSixRollWithTheTurnScoreKept) {
  Table t;
  t.start({{"Ann"}, {"Bob"}});
  // All six slots are full, so there is no die left to roll until the kept row is cleared. The 700
  // points have to survive that clearing.
  keep(t, 6, 5);
  t.state.TurnScore = 700;
  t.nextRollShows({1, 2, 3, 4, 6, 6});
  const uint32_t before = t.dice.generator().state();

  t.game.cmdRoll_Click();

  EXPECT_THAT(t.state.KeptFilled, ElementsAre(false, false, false, false, false, false));
  EXPECT_THAT(t.state.KeptValue, ElementsAre(0, 0, 0, 0, 0, 0));
  for (int k = 0; k < 6; ++k) EXPECT_EQ(t.board.face(10 + k), 0) << "kept slot " << k;
  // The count is taken after the clearing. Taken before, it would be 6, and the new roll would
  // look as if six dice were already set aside.
  EXPECT_EQ(t.state.KeptBeforeRoll, 0);
  EXPECT_EQ(t.state.TurnScore, 700);
  EXPECT_EQ(drawsBetween(before, t.dice.generator().state()), 5 * 6 + 6);
  EXPECT_THAT(t.state.DiceInPlay, ElementsAre(true, true, true, true, true, true));
  EXPECT_EQ(t.board.dividerSlot, 0);
  // Looks at the whole timeline, because a divider drawn at slot 6 and then moved to 0 would not
  // show in the final position.
  EXPECT_THAT(t.timeline, testing::Not(testing::Contains(testing::StartsWith("divider:6"))));
  EXPECT_EQ(t.state.TurnPhase, Phase::s);
  EXPECT_EQ(t.board.status(), "Select Dice.") << "the kept row is empty again";
}

struct SortCase {
  bool sortDice;
  std::vector<int> shown;
};

class RollSorting : public testing::TestWithParam<SortCase> {};

// Board, DiceValue and RolledValue must agree on one order, sorted or not, since a click names a
// die by its place.
TEST_P(RollSorting, SortedRollsShowAndRememberTheSortedOrder) {
  Table t;
  t.options.SortDice = GetParam().sortDice;
  t.start({{"Ann"}, {"Bob"}});
  keep(t, 3);
  t.nextRollShows({6, 1, 4});
  t.game.cmdRoll_Click();
  const std::vector<int> expected = GetParam().shown;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(t.board.face(i), expected[i]) << "position " << i;
    EXPECT_EQ(t.state.DiceValue[i], expected[i]) << "position " << i;
    EXPECT_EQ(t.state.RolledValue[i], expected[i]) << "position " << i;
  }
  for (int i = 3; i < 6; ++i) EXPECT_EQ(t.state.RolledValue[i], 0) << "position " << i;
  // The 1 scores wherever it lies.
  EXPECT_EQ(t.state.DiceCode[t.game.options().SortDice ? 0 : 1].text(), "1");
}

INSTANTIATE_TEST_SUITE_P(SortDiceOption, RollSorting,
                         testing::Values(SortCase{true, {1, 4, 6}}, SortCase{false, {6, 1, 4}}));

// The first call may touch two places alone: 5, 3 become 3, 5, while the smaller 1 behind them
// stays where it is.
TEST(Bubble, SortsOnlyTheFirstValues) {
  Table t;
  t.state.DiceValue = {5, 3, 1, 6, 2, 2};
  t.game.Bubble(2);
  EXPECT_THAT(t.state.DiceValue, ElementsAre(3, 5, 1, 6, 2, 2));
  t.game.Bubble(6);
  EXPECT_THAT(t.state.DiceValue, ElementsAre(1, 2, 2, 3, 5, 6));
}

// The sorting network against a plain sort, for every count and for values
// that are no faces: the places after the count keep theirs, even when they
// are smaller than the sorted ones.
TEST(Bubble, SortsAnyValuesLikeAPlainSortForEveryCount) {
  // The rows cover reversed, equal and alternating values, the two ends of the 16-bit range, and
  // values smaller than the ones sorted before them.
  const std::vector<std::array<int16_t, 6>> rows = {{6, 5, 4, 3, 2, 1},           {1, 1, 1, 1, 1, 1},
                                                    {4, 1, 4, 1, 4, 1},           {99, 3, 99, 2, 6, 5},
                                                    {0, -7, 6, 32767, -32768, 2}, {2, 6, 1, 5, 3, 4}};
  for (const auto& row : rows) {
    for (int16_t count = 0; count <= 6; ++count) {
      // A new table for each count, so that every sort starts from the untouched row.
      Table t;
      t.state.DiceValue = row;
      t.game.Bubble(count);
      std::vector<int16_t> expected(row.begin(), row.end());
      std::sort(expected.begin(), expected.begin() + count);
      EXPECT_THAT(t.state.DiceValue, ElementsAreArray(expected)) << "count " << count << ", first value " << row[0];
    }
  }
}

struct MarkerCase {
  std::vector<int> faces;
  std::vector<bool> markers;
};

class MarkPoints : public testing::TestWithParam<MarkerCase> {};

// Markers belong to places after sorting. The roll 4, 2, 4, 4 lies as 2, 4, 4, 4, so places 1 to 3
// are marked and the 2 is not.
TEST_P(MarkPoints, MarkersStandOverTheScoringDiceOnly) {
  const MarkerCase& c = GetParam();
  Table t;
  t.start({{"Ann"}, {"Bob"}});
  keep(t, 6 - static_cast<int>(c.faces.size()));
  // With every marker on beforehand, the roll has to switch off those over dice that do not score
  // and over empty places.
  for (int i = 0; i < 6; ++i) t.board.setMarkerVisible(i, true);  // left from the last roll
  t.nextRollShows(c.faces);
  t.game.cmdRoll_Click();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(t.board.markerVisible(i), c.markers[i]) << "marker " << i;
}

INSTANTIATE_TEST_SUITE_P(Rolls, MarkPoints,
                         testing::Values(MarkerCase{{1, 2, 3}, {true, false, false, false, false, false}},
                                         MarkerCase{{4, 2, 4, 4}, {false, true, true, true, false, false}},
                                         MarkerCase{{5, 3, 1, 1, 2, 5}, {true, true, false, false, true, true}}));

TEST(MarkPointsOff, NoMarkerIsShown) {
  Table t;
  t.options.MarkScorers = false;
  t.start({{"Ann"}, {"Bob"}});
  keep(t, 3);
  t.nextRollShows({1, 2, 3});
  t.game.cmdRoll_Click();
  EXPECT_THAT(t.timeline, testing::Not(testing::Contains(testing::StartsWith("marker on"))));
}

TEST(RollFarkle, AFarkleDisablesBothButtonsAndStartsTheAnnouncement) {
  Table t;
  t.start({{"Ann"}, {"Bob"}});
  keep(t, 3, 1);
  t.state.TurnScore = 300;
  // Both buttons start enabled, so that the farkle has something to switch off and the timeline
  // shows when it does.
  t.board.setRollEnabled(true);
  t.board.setPassEnabled(true);
  t.nextRollShows({2, 3, 4});
  // Entries from setting up the table must not count as the buttons going off.
  t.timeline.clear();

  t.game.cmdRoll_Click();

  const auto at = [&](const std::string& entry) {
    return std::find(t.timeline.begin(), t.timeline.end(), entry) - t.timeline.begin();
  };
  const auto announcement = at("status:FARKLE !!!");
  // A missing entry is found at the end of the timeline. This check has to come first, or the two
  // comparisons below could pass with no announcement at all.
  ASSERT_LT(announcement, static_cast<long>(t.timeline.size()));
  EXPECT_LT(at("pass:off"), announcement);
  EXPECT_LT(at("roll:off"), announcement);
  // The flag is still set after the dice have gone to the next player; the hand-over does not
  // clear it.
  EXPECT_TRUE(t.state.Farkled);
  EXPECT_EQ(t.state.WhoTurn, 1) << "a person's farkle passes the dice";
  EXPECT_EQ(t.scorepad.scores.size(), 0u) << "nothing is banked";
}

struct SpeedCase {
  bool computer;
  int32_t speed;
  bool animates;
};
void PrintTo(const SpeedCase& c, std::ostream* os) {
  *os << (c.computer ? "computer" : "person") << " at speed " << c.speed;
}

class RollSpeed : public testing::TestWithParam<SpeedCase> {};

// The skip needs both conditions, a computer player and Ridiculous speed. A person at the same
// speed sees the full animation.
TEST_P(RollSpeed, OnlyAComputerPlayerAtRidiculousSpeedSkipsTheAnimation) {
  const SpeedCase& c = GetParam();
  Table t;
  t.options.ComputerSpeed = c.speed;
  t.start({{"Bob", c.computer, ComputerStyle::Normal}, {"Ann"}});
  // The two 1s keep the roll from farkling, which would bring sounds and pauses of its own, and
  // the faces are already in sorted order.
  t.nextRollShows({1, 1, 2, 3, 4, 6});
  const uint32_t before = t.dice.generator().state();

  t.game.cmdRoll_Click();

  const int animationDraws = c.animates ? 5 * 6 : 0;
  // Six draws without the animation, 30 + 6 = 36 with it. The 12 drawings of the final faces, six
  // dice twice, happen either way.
  EXPECT_EQ(drawsBetween(before, t.dice.generator().state()), animationDraws + 6);
  EXPECT_EQ(static_cast<int>(rollingRowDraws(t).size()), animationDraws + 12);
  EXPECT_EQ(t.sounds.events.empty(), !c.animates);
  EXPECT_EQ(t.pacer.pauses.empty(), !c.animates);
  EXPECT_THAT(t.state.RolledValue, ElementsAre(1, 1, 2, 3, 4, 6));
}

INSTANTIATE_TEST_SUITE_P(Players, RollSpeed,
                         testing::Values(SpeedCase{true, speed::Ridiculous, false}, SpeedCase{true, speed::Fast, true},
                                         SpeedCase{true, speed::Normal, true},
                                         SpeedCase{false, speed::Ridiculous, true}));

struct AfterRollCase {
  const char* what;
  int32_t playerScore;
  int32_t turnScore;
  std::vector<int> kept;
  std::vector<int> rolled;
  // The state of Pass before the roll. Together with `pass` it shows whether the roll switched the
  // button off or left it alone.
  bool passBefore;
  const char* status;
  Phase phase;
  bool pass;
};
void PrintTo(const AfterRollCase& c, std::ostream* os) { *os << c.what; }

class AfterRoll : public testing::TestWithParam<AfterRollCase> {};

// All the rolls in the table contain a scoring die, so none of them ends in a farkle.
TEST_P(AfterRoll, StatusPhaseAndButtonsFollowTheRoll) {
  const AfterRollCase& c = GetParam();
  Table t;
  t.start({{"Ann", false, ComputerStyle::Normal, c.playerScore}, {"Bob"}});
  t.state.TurnScore = c.turnScore;
  t.board.setRollEnabled(true);
  t.board.setPassEnabled(c.passBefore);
  t.lay(c.rolled, c.kept);
  EXPECT_EQ(t.board.status(), c.status);
  EXPECT_EQ(t.state.TurnPhase, c.phase);
  EXPECT_EQ(t.board.passEnabled(), c.pass);
  EXPECT_FALSE(t.board.rollEnabled()) << "after a roll something must be set aside first";
  EXPECT_FALSE(t.state.Farkled);
}

// Passing takes points set aside and a player who has broken in or holds enough to do so: 450
// falls short of 500, 550 does not. Even then the roll leaves Pass as it was and never turns it
// on. If every rolled die scores, as with 1 and 5, Pass goes off despite the 600 points.
INSTANTIATE_TEST_SUITE_P(
    Rolls, AfterRoll,
    testing::Values(
        AfterRollCase{"first roll of a turn, already broken in",
                      1000,
                      0,
                      {},
                      {1, 2, 3, 4, 6, 6},
                      true,
                      "Select Dice.",
                      Phase::s,
                      false},
        AfterRollCase{
            "450 set aside, not broken in", 0, 450, {4, 4, 4, 5}, {1, 2}, true, "Select Dice.", Phase::s, false},
        AfterRollCase{"550 set aside, not broken in",
                      0,
                      550,
                      {5, 5, 5, 5},
                      {1, 2},
                      true,
                      "Select Dice or Pass Dice.",
                      Phase::sp,
                      true},
        AfterRollCase{"may bank, Pass keeps its disabled state",
                      1000,
                      100,
                      {1},
                      {1, 2, 3, 4, 6},
                      false,
                      "Select Dice or Pass Dice.",
                      Phase::sp,
                      false},
        AfterRollCase{
            "every rolled die scores", 1000, 600, {1, 5, 5, 5}, {1, 5}, true, "Select Dice.", Phase::s, false}));

// Faces from a list, through roll() alone: the dice of the window, which
// draw one face per call, as the headless sources' rollSix must match.
class ListedDice final : public DieSource {
 public:
  explicit ListedDice(std::vector<int32_t> faces) : faces_(std::move(faces)) {}
  // Notes the call first, so the length of the list less one is the index of the face to give: 0
  // on the first call. Asking for more faces than listed throws from at() instead of reading past
  // the end.
  int32_t roll(int32_t sides) override {
    sidesAsked.push_back(sides);
    return faces_.at(sidesAsked.size() - 1);
  }
  // Serves both as the record of the calls and as the position in the list of faces.
  std::vector<int32_t> sidesAsked;

 private:
  std::vector<int32_t> faces_;
};

// rollSix fills whatever span it is given, here five and then three faces; the six is the number
// of sides. The seeded source must give the same sequence as a generator with the same seed, so
// that both ways of rolling play the same game.
TEST(RollSix, DrawsTheFacesOfAsManyCallsOfRollInOrder) {
  SeededDice seeded(12345);
  DieGenerator generator(12345);
  std::array<int32_t, 5> faces{};
  seeded.rollSix(faces);
  for (int32_t face : faces) EXPECT_EQ(face, generator.nextFace());

  ListedDice listed({4, 1, 6});
  std::array<int32_t, 3> listedFaces{};
  // ListedDice has no rollSix of its own, so this runs the inherited one, which has to come down
  // to one roll(6) per face.
  listed.rollSix(listedFaces);
  EXPECT_THAT(listedFaces, ElementsAre(4, 1, 6));
  EXPECT_THAT(listed.sidesAsked, ElementsAre(6, 6, 6));
}

// A game of its own, for dice other than the table's.
struct OwnDiceGame {
  // The options are changed after the game has been built and still take effect, so the game has
  // to work on this object and not on a copy.
  explicit OwnDiceGame(DieSource& dice)
      : game(state, options, GameServices{board, pacer, dice, prompts, sounds, scorepad}) {
    options.SortDice = false;
    // Both seats are computer players, because Ridiculous speed skips the animation for them
    // alone.
    const PlayerRow players[2] = {{"Ann", true, 1, 0}, {"Bob", true, 1, 0}};
    startGame(state, players, 5000, 500);
    options.ComputerSpeed = speed::Ridiculous;  // no animation: the final faces alone
  }
  GameState state;
  PlayOptions options;
  HeadlessBoard board;
  InstantPacer pacer;
  test::ScriptedPrompts prompts;
  SilentSounds sounds;
  NoScorepad scorepad;
  // Declared last: members are built in the order of declaration, and the game is handed the
  // state, the options and the services above it.
  Game game;
};

// The list holds exactly the six faces of the roll. A single animation frame would use them up and
// make the next draw throw.
TEST(RollFaces, AreDrawnOnePerDieFromDiceThatDrawOneAtATime) {
  ListedDice dice({3, 1, 5, 2, 2, 6});
  OwnDiceGame g(dice);
  g.game.cmdRoll_Click();
  EXPECT_THAT(g.state.DiceValue, ElementsAre(3, 1, 5, 2, 2, 6));
  EXPECT_THAT(g.state.RolledValue, ElementsAre(3, 1, 5, 2, 2, 6));
  EXPECT_EQ(dice.sidesAsked.size(), 6u);
}

TEST(RollErrors, AFaceOutOfRangeReachesTheErrorRoutineUnderRoll0) {
  // The 7 comes second, after a valid face, so the range check has to look at each die and not
  // just at the first.
  ListedDice dice({3, 7, 5, 2, 2, 6});
  OwnDiceGame g(dice);
  test::CapturedErrors errors;
  const std::string report = errors.reportOf([&] { g.game.cmdRoll_Click(); });
  EXPECT_THAT(report, HasSubstr("Die face out of range: 7"));
  // The stack in the report starts at the roll of one die and names the sides asked for, although
  // the click began at the Roll button.
  EXPECT_THAT(report, HasSubstr("Call Stack: Module1.Roll0(NumSides=6)"));
}

TEST(RollErrors, ARollOfNoDiceReachesTheErrorRoutineUnderRollEm) {
  Table t;
  t.start({{"Ann"}, {"Bob"}});
  test::CapturedErrors errors;
  // RollEm is called directly here. The expected stack starts with RollEm and not with Roll0, so
  // the error arises there and not in the roll of a single die.
  const std::string report = errors.reportOf([&] { t.game.RollEm(7); });
  EXPECT_THAT(report, HasSubstr("Call Stack: frmMain.RollEm(HowMany=7)"));
}

}  // namespace
}  // namespace tp
