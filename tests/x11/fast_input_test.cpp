// Keys and clicks faster than the dice move, sent through the X server while
// the game really pauses: each acts on a finished state or not at all, so a
// die is set aside once, six dice at most are on the board, the turn score is
// the points of the kept groups, and the turn can always go on.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "scores/day_number.h"
#include "settings/setting_keys.h"
#include "shell/dice_tray.h"
#include "shell/die_view.h"
#include "shell/frm_main.h"
#include "shell/pip_button.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/dice_scripts.h"
#include "support/gui_driver.h"
#include "support/turn_check.h"
#include "support/x_input.h"

namespace tp::test {
namespace {

using ::testing::ElementsAreArray;

const GameSetup kAnnAndBob{{{"Ann", false, 0}, {"Bob", false, 0}}};

// A game of two people on the real clock, its main window active for the keyboard.
struct RealGame {
  explicit RealGame(const GameSetup& setup = kAnnAndBob) {
    f.settings().setSortDice(0);
    // A banked turn that enters the high score list asks nothing.
    f.settings().setNoHS(todayDayNumber());
    startGame(f, setup);
    EXPECT_TRUE(waitUntilActive(&main));
  }
  std::vector<int> rollingFaces() const { return faces(control<DiceTray>(main, "picTray1")); }
  std::vector<int> keptFaces() const { return faces(control<DiceTray>(main, "picTray2")); }
  static std::vector<int> faces(const DiceTray* tray) {
    std::vector<int> shown;
    for (int i = 0; i < 6; ++i) shown.push_back(tray->die(i)->face());
    return shown;
  }

  AppFixture f{{}, AppFixture::Start::Returning, AppFixture::Welcome::Counted, RealParts{.pauses = true}};
  FrmMain& main = f.mainWindow();
};

TEST(FastInput, KeysTypedWhileTheDiceRollAndSlideActOnTheFinishedMove) {
  struct Case {
    const char* name;
    std::vector<int> roll;
    QStringList keys;  // typed 15 ms apart, the first one rolls
    std::vector<int> rollingAfter;
    std::vector<int> keptAfter;
    int32_t turnScore;
  };
  const Case cases[] = {
      {"three 1s and three 5s",
       {1, 1, 1, 5, 5, 5},
       {"r", "1", "1", "1", "5", "5", "5", "2", "2", "2", "3", "3", "3"},
       {0, 0, 0, 0, 0, 0},
       {1, 1, 1, 5, 5, 5},
       1500},
      {"three 1s among nothing",
       {2, 1, 6, 1, 4, 1},
       {"r", "1", "1", "1", "5", "5", "5", "2", "2", "2", "3", "3", "3"},
       {2, 0, 6, 0, 4, 0},
       {1, 1, 1, 0, 0, 0},
       1000},
      {"a straight",
       {3, 6, 1, 4, 2, 5},
       {"r", "1", "2", "3", "4", "5", "6", "1", "1", "5", "5"},
       {0, 0, 0, 0, 0, 0},
       {1, 2, 3, 4, 5, 6},
       1500},
      {"singles", {1, 5, 3, 1, 6, 2}, {"r", "1", "5", "1", "5", "1", "p"}, {0, 0, 3, 0, 6, 2}, {1, 5, 1, 0, 0, 0}, 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    REQUIRE_X_SERVER();
    RealGame game;
    nextPersonRollShows(game.f, c.roll);
    ASSERT_TRUE(typeKeys(c.keys));
    settle();
    EXPECT_THAT(game.rollingFaces(), ElementsAreArray(c.rollingAfter));
    EXPECT_THAT(game.keptFaces(), ElementsAreArray(c.keptAfter));
    EXPECT_EQ(game.f.state().TurnScore, c.turnScore);
    EXPECT_EQ(control<QLabel>(game.main, "lblTurnScore")->text().toStdString(), std::to_string(c.turnScore));
    EXPECT_EQ(brokenTurnRules(game.f), "");
  }
}

TEST(FastInput, ADieClickedTwiceQuicklyIsSetAsideOnce) {
  REQUIRE_X_SERVER();
  RealGame game;
  nextPersonRollShows(game.f, {4, 2, 4, 3, 4, 6});
  ASSERT_TRUE(typeKeys({"r"}));
  settle();
  // The first click slides three 4s over 600 ms; the second lands on the emptied place.
  ASSERT_TRUE(clickOn(control<DiceTray>(game.main, "picTray1")->die(0), 1, 2));
  settle();
  EXPECT_THAT(game.keptFaces(), ElementsAreArray({4, 4, 4, 0, 0, 0}));
  EXPECT_THAT(game.rollingFaces(), ElementsAreArray({0, 2, 0, 3, 0, 6}));
  EXPECT_EQ(game.f.state().TurnScore, 400);
  EXPECT_EQ(brokenTurnRules(game.f), "");

  // A double click on a kept die takes the roll's dice back once.
  ASSERT_TRUE(clickOn(control<DiceTray>(game.main, "picTray2")->die(1), 1, 2));
  settle();
  EXPECT_THAT(game.keptFaces(), ElementsAreArray({0, 0, 0, 0, 0, 0}));
  EXPECT_THAT(game.rollingFaces(), ElementsAreArray({4, 2, 4, 3, 4, 6}));
  EXPECT_EQ(game.f.state().TurnScore, 0);
  EXPECT_EQ(brokenTurnRules(game.f), "");
}

TEST(FastInput, RightClicksInQuickSuccessionRollOnce) {
  REQUIRE_X_SERVER();
  RealGame game;
  nextPersonRollShows(game.f, {1, 2, 3, 4, 6, 6});
  // Three right clicks on the tray while the first roll's dice tumble.
  QWidget* tray = control<DiceTray>(game.main, "picTray1");
  ASSERT_TRUE(
      xdotool({"mousemove", "--sync", QString::number(tray->mapToGlobal(QPoint(2, 2)).x()),
               QString::number(tray->mapToGlobal(QPoint(2, 2)).y()), "click", "--repeat", "3", "--delay", "20", "3"}));
  settle();
  EXPECT_THAT(game.rollingFaces(), ElementsAreArray({1, 2, 3, 4, 6, 6}));
  EXPECT_EQ(control<QLabel>(game.main, "lblStatus")->text(), "Select Dice.");
  EXPECT_EQ(brokenTurnRules(game.f), "");
}

TEST(FastInput, KeysDuringAFarkleNeverActOnTheHalfPassedTurn) {
  REQUIRE_X_SERVER();
  RealGame game;
  nextPersonRollShows(game.f, farkleOf(6));
  // The farkle announcement and the pass take about three seconds; the keys come during it.
  ASSERT_TRUE(typeKeys({"r", "p", "2", "3", "BackSpace", "p", "r"}, 60));
  settle();
  const GameState& s = game.f.state();
  EXPECT_EQ(s.Players[0].PlayerScore, 0);
  EXPECT_EQ(s.Players[1].PlayerScore, 0);
  EXPECT_EQ(brokenTurnRules(game.f), "");
}

// Random keys in bursts faster than the dice move, through many turns of two
// people; between bursts every rule of the turn holds.
TEST(FastInput, HammeredKeysNeverBreakATurn) {
  REQUIRE_X_SERVER();
  RealGame game;
  game.f.dice.generator().seed(20261213);
  const QStringList keys = {"1", "2", "3", "4", "5", "6", "1", "5", "r", "r", "p", "BackSpace", "KP_1", "KP_5"};
  QRandomGenerator random(13);
  for (int burst = 0; burst < 8; ++burst) {
    QStringList typed;
    for (int i = 0; i < 12; ++i) typed << keys[static_cast<int>(random.bounded(keys.size()))];
    SCOPED_TRACE(typed.join(' ').toStdString());
    ASSERT_TRUE(typeKeys(typed, 10));
    settle();
    ASSERT_EQ(brokenTurnRules(game.f), "");
  }
}

}  // namespace
}  // namespace tp::test
