// The dice keys go by their place on the keyboard: the top-row 1 to 6 with
// or without Shift and on a French layout, and the keypad with NumLock off
// (Ins rolls, Del passes), all through the X server's real keyboard.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/dice_tray.h"
#include "shell/die_view.h"
#include "shell/frm_main.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/gui_driver.h"
#include "support/x_input.h"

namespace tp::test {
namespace {

using ::testing::ElementsAreArray;

const GameSetup kAnnAndBob{{{"Ann", false, 0}, {"Bob", false, 0}}};

std::vector<int> keptFaces(const FrmMain& main) {
  std::vector<int> faces;
  for (int k = 0; k < 6; ++k) faces.push_back(control<DiceTray>(main, "picTray2")->die(k)->face());
  return faces;
}

TEST(KeyPlaces, DiceKeysActWhateverTheLayoutShiftAndNumLock) {
  struct Case {
    const char* name;
    std::string layout;
    QStringList keys;  // xdotool key names, after the roll
    std::vector<int> keptAfter;
  };
  // The roll is 5, 1, 3, 4, 6, 6: a five and a one to set aside.
  const Case cases[] = {
      {"Shift+5 and Shift+1", "us", {"shift+5", "shift+1"}, {5, 1, 0, 0, 0, 0}},
      {"French keys of 1 and 5, unshifted", "fr", {"ampersand", "parenleft"}, {1, 5, 0, 0, 0, 0}},
      {"French digits, shifted", "fr", {"5", "1"}, {5, 1, 0, 0, 0, 0}},
      {"German digits", "de", {"1", "5"}, {1, 5, 0, 0, 0, 0}},
      {"keypad with NumLock off", "us", {"KP_Begin", "KP_End"}, {5, 1, 0, 0, 0, 0}},
      {"keypad with NumLock on", "us", {"KP_1", "KP_5"}, {1, 5, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    REQUIRE_X_SERVER();
    ASSERT_TRUE(setKeyboardLayout(c.layout));
    AppFixture f;
    f.settings().setSortDice(0);
    startGame(f, kAnnAndBob);
    FrmMain& main = f.mainWindow();
    ASSERT_TRUE(waitUntilActive(&main));
    nextPersonRollShows(f, {5, 1, 3, 4, 6, 6});
    ASSERT_TRUE(typeKeys({"r"}));
    settle();
    ASSERT_EQ(control<DiceTray>(main, "picTray1")->die(0)->face(), 5);
    ASSERT_TRUE(typeKeys(c.keys));
    settle();
    EXPECT_THAT(keptFaces(main), ElementsAreArray(c.keptAfter));
    EXPECT_EQ(f.state().TurnScore, 150);
  }
  setKeyboardLayout("us");
}

TEST(KeyPlaces, KeypadInsRollsAndDelPassesWithNumLockOff) {
  REQUIRE_X_SERVER();
  ASSERT_TRUE(setKeyboardLayout("us"));
  AppFixture f;
  startGame(f, kAnnAndBob);
  FrmMain& main = f.mainWindow();
  ASSERT_TRUE(waitUntilActive(&main));
  nextPersonRollShows(f, {1, 1, 1, 2, 3, 4});
  ASSERT_TRUE(typeKeys({"KP_Insert"}));
  settle();
  ASSERT_EQ(control<QLabel>(main, "lblStatus")->text(), "Select Dice.");
  ASSERT_TRUE(typeKeys({"KP_End", "KP_Delete"}));
  settle();
  EXPECT_EQ(f.state().Players[0].PlayerScore, 1000);
  EXPECT_EQ(f.state().WhoTurn, 1);
}

}  // namespace
}  // namespace tp::test
