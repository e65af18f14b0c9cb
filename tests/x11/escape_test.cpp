// Escape answers only the window it was typed in: the main window acts on a
// key's release, and a release whose press closed another window is not its
// to act on. Shift+F2 restarts whichever key is let go first.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QListWidget>

#include "shell/frm_main.h"
#include "shell/options/options_panel.h"
#include "shell/pip_button.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/gui_driver.h"
#include "support/modal_watch.h"
#include "support/x_input.h"

namespace tp::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const GameSetup kAnnAndBob{{{"Ann", false, 0}, {"Bob", false, 0}}};

// When the next modal window shows, gives it the keyboard and types Escape there.
void escapeInNextModal() {
  AppFixture::onNextModal([](QDialog* dialog) {
    EXPECT_TRUE(waitUntilActive(dialog));
    EXPECT_TRUE(typeKeys({"Escape"}));
  });
}

TEST(RealEscape, EscapeInTheNewGameDialogLeavesTheProgramRunning) {
  REQUIRE_X_SERVER();
  AppFixture f;
  FrmMain& main = f.mainWindow();
  ASSERT_TRUE(waitUntilActive(&main));
  ModalWatch modals;
  escapeInNextModal();
  ASSERT_TRUE(typeKeys({"F2"}));
  settle();
  EXPECT_THAT(modals.titles, ElementsAre(" Start New Game - Tumblepip"));
  EXPECT_TRUE(main.isVisible());
  EXPECT_FALSE(f.appState().Quitting);
}

TEST(RealEscape, EscapeInHighRollersLeavesTheProgramRunning) {
  REQUIRE_X_SERVER();
  AppFixture f;
  FrmMain& main = f.mainWindow();
  ASSERT_TRUE(waitUntilActive(&main));
  ModalWatch modals;
  escapeInNextModal();
  ASSERT_TRUE(clickOn(control<PipButton>(main, "cmdHighRollers")));
  settle();
  EXPECT_THAT(modals.titles, ElementsAre("Tumblepip - High Rollers"));
  EXPECT_TRUE(main.isVisible());
  EXPECT_FALSE(f.appState().Quitting);
}

TEST(RealEscape, EscapeInTheQuitBoxKeepsTheGameWithoutAskingAgain) {
  REQUIRE_X_SERVER();
  AppFixture f({}, AppFixture::Start::Returning, AppFixture::Welcome::Counted, RealParts{.prompts = true});
  startGame(f, kAnnAndBob);
  FrmMain& main = f.mainWindow();
  ASSERT_TRUE(waitUntilActive(&main));
  const std::string before = describeGame(f);
  ModalWatch modals;
  escapeInNextModal();
  ASSERT_TRUE(typeKeys({"F2"}));
  settle();
  EXPECT_THAT(modals.titles, ElementsAre("Quit?"));
  EXPECT_EQ(describeGame(f), before);
  EXPECT_TRUE(main.isVisible());
}

TEST(RealEscape, ShiftF2RestartsWhicheverKeyIsLetGoFirst) {
  for (const char* lastReleased : {"F2", "Shift_L"}) {
    SCOPED_TRACE(std::string("last released: ") + lastReleased);
    REQUIRE_X_SERVER();
    AppFixture f;
    startGame(f, kAnnAndBob);
    FrmMain& main = f.mainWindow();
    ASSERT_TRUE(waitUntilActive(&main));
    const QString first = QString(lastReleased) == "F2" ? "Shift_L" : "F2";
    ASSERT_TRUE(pressAndRelease({"+Shift_L", "+F2", "-" + first, QString("-") + lastReleased}));
    settle();
    EXPECT_TRUE(f.prompts.shown.empty()) << f.prompts.shown.front().title;
    // The saved setup (none saved: Player1 against the computer) plays at once.
    EXPECT_EQ(f.state().Players[0].PlayerName, "Player1");
    EXPECT_EQ(f.state().WhoTurn, 0);
  }
}

TEST(RealEscape, EscapeInTheOptionsPanelCancelsItAndKeepsTheGame) {
  REQUIRE_X_SERVER();
  AppFixture f;
  startGame(f, kAnnAndBob);
  FrmMain& main = f.mainWindow();
  ASSERT_TRUE(waitUntilActive(&main));
  const std::string before = describeGame(f);
  ASSERT_TRUE(clickOn(control<PipButton>(main, "cmdOptions")));
  settle();
  ASSERT_TRUE(f.appState().OptionsOpen);
  ASSERT_TRUE(clickOn(control<QListWidget>(f.optionsPanel(), "lstSkin")));  // the keyboard is in the panel now
  settle();
  ASSERT_TRUE(typeKeys({"Escape"}));
  settle();
  EXPECT_FALSE(f.appState().OptionsOpen);
  EXPECT_FALSE(f.optionsPanel().isVisible());
  EXPECT_THAT(f.prompts.shown, IsEmpty());
  EXPECT_FALSE(f.appState().Quitting);
  EXPECT_TRUE(main.isVisible());
  EXPECT_EQ(describeGame(f), before);
}

}  // namespace
}  // namespace tp::test
