// Closing the main window: the Exit button, the Game menu's Exit entry and the
// window's own close all ask "Quit?" during a game and nothing between games.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "shell/clickable_label.h"
#include "shell/frm_main.h"
#include "shell/pip_button.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/dialog_script.h"
#include "support/gui_driver.h"

namespace tp::test {
namespace {

using ::testing::IsEmpty;

// Runs each closing test once for every entry of kWays, with a new AppFixture each time, so that
// one way's outcome cannot carry over to the next. A test queues the answer first, then closes,
// then reads which prompts were shown, the Quitting flag and whether the window is still visible.
// The ways act through the window they are given and look up its controls at the time of the call,
// as each fixture has its own window.
struct Way {
  const char* name;
  std::function<void(FrmMain&)> close;
};

// Goes through real mouse clicks instead of triggering the action, so the menu must open and the
// entry must lie where it is drawn. A failed ASSERT here leaves only this helper; the calling test
// goes on.
void chooseGameMenuEntry(FrmMain& main, QAction* entry) {
  click(control<ClickableLabel>(main, "lblMnuGame"));
  ASSERT_TRUE(control<QMenu>(main, "mnuGame")->isVisible());
  // The menu drops from the label's left edge, just below it.
  const QPoint below = control<ClickableLabel>(main, "lblMnuGame")
                           ->parentWidget()
                           ->mapToGlobal(QPoint(control<ClickableLabel>(main, "lblMnuGame")->x(),
                                                control<ClickableLabel>(main, "lblMnuGame")->y() +
                                                    control<ClickableLabel>(main, "lblMnuGame")->height()));
  // An open menu is a window of its own, so its pos() is in screen coordinates, like the mapped
  // point.
  EXPECT_EQ(control<QMenu>(main, "mnuGame")->pos(), below);
  QTest::mouseClick(control<QMenu>(main, "mnuGame"), Qt::LeftButton, {},
                    control<QMenu>(main, "mnuGame")->actionGeometry(entry).center());
}

const Way kWays[] = {
    {"Exit button", [](FrmMain& m) { click(control<PipButton>(m, "cmdExit")); }},
    {"Exit menu entry", [](FrmMain& m) { chooseGameMenuEntry(m, control<QAction>(m, "mnuExit")); }},
    {"the window's close", [](FrmMain& m) { m.close(); }},
};

TEST(Closing, DuringAGameAsksQuitAndNoKeepsWindowAndGame) {
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.name);
    AppFixture f;
    startGame(f, {{{"Ann", false, 0}, {"Bob", false, 0}}});
    FrmMain& main = f.mainWindow();
    nextPersonRollShows(f, {1, 5, 2, 3, 4, 6});
    click(control<PipButton>(main, "cmdRoll"));
    // Taken after the roll, so the comparison covers a turn in progress and not just the scores.
    const std::string before = describeGame(f);

    // The answer must be waiting before the close, because the question is asked and answered
    // inside that call.
    f.prompts.answerNext(MsgResult::No);
    way.close(main);
    // Stops here if nothing was asked, since the next line reads the first prompt.
    ASSERT_EQ(f.prompts.shown.size(), 1u);
    const ScriptedPrompts::Shown& asked = f.prompts.shown[0];
    EXPECT_EQ(asked.text, "Are you sure you want to quit the current game?");
    EXPECT_EQ(asked.title, "Quit?");
    EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
    EXPECT_EQ(asked.icon, MsgIcon::Question);
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(f.appState().Quitting);
    EXPECT_EQ(describeGame(f), before);
  }
}

// No roll is made first: a game that has only just started already asks.
TEST(Closing, DuringAGameYesEndsTheProgram) {
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.name);
    AppFixture f;
    startGame(f, {{{"Ann", false, 0}, {"Bob", false, 0}}});
    FrmMain& main = f.mainWindow();
    f.prompts.answerNext(MsgResult::Yes);
    way.close(main);
    // Exactly one: a way that asks and then closes the window must not ask a second time.
    EXPECT_EQ(f.prompts.shown.size(), 1u);
    EXPECT_TRUE(f.appState().Quitting);
    EXPECT_FALSE(main.isVisible());
  }
}

TEST(Closing, BetweenGamesEndsTheProgramWithoutAQuestion) {
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.name);
    AppFixture f;
    way.close(f.mainWindow());
    EXPECT_THAT(f.prompts.shown, IsEmpty());
    EXPECT_TRUE(f.appState().Quitting);
    EXPECT_FALSE(f.mainWindow().isVisible());
  }
}

// Starting a new game shares the "Quit?" title with closing, and No must likewise leave the
// running game as it was.
TEST(Closing, TheGameMenusNewGameEntryAsksBeforeAbandoningTheGame) {
  AppFixture f;
  startGame(f, {{{"Ann", false, 0}, {"Bob", false, 0}}});
  FrmMain& main = f.mainWindow();
  const std::string before = describeGame(f);
  f.prompts.answerNext(MsgResult::No);
  chooseGameMenuEntry(main, control<QAction>(main, "mnuNewGame"));
  ASSERT_EQ(f.prompts.shown.size(), 1u);
  EXPECT_EQ(f.prompts.shown[0].title, "Quit?");
  EXPECT_EQ(describeGame(f), before);
}

}  // namespace
}  // namespace tp::test
