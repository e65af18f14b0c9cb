// The library's windows in the game: the scorepad follows a game from its
// start to its end, and "About Tumblepip..." opens the about and credits windows.

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include "shell/frm_congrats.h"
#include "shell/frm_main.h"
#include "shell/frm_new_game.h"
#include "shell/game_flow.h"
#include "shell/pip_button.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/dialog_script.h"
#include "support/gui_driver.h"
#include "support/library_windows.h"

namespace tp::test {
namespace {

// Plays games through the main window and checks the library's scorepad, about and credits windows
// by whether they exist, where they stand and which pixels they draw. The scorepad is looked up by
// name at each use, so a null result means it is not open. Its rows are read from a drawn picture:
// the highlight from one sampled pixel, a score by comparing its strip with one drawn earlier.
// Dialogs and windows are answered by handlers that must be set up before the click or call that
// opens them.
const GameSetup kAnnBobAndCy{{{"Ann", false, 0}, {"Bob", false, 0}, {"Cy", false, 0}}};
// Compared for equality with a drawn pixel, so the highlight has to be painted in exactly this
// opaque colour.
const QRgb kHighlight = qRgb(0x56, 0x0C, 0x60);

QWidget* scorepad() { return libraryWindow("scorepad_win"); }

// The highlighted row, or -1.
int highlightedRow(int rows) {
  const QImage pad = drawn(scorepad());
  for (int i = 0; i < rows; ++i) {
    // Rows are 23 pixels high and start at y 88, so row 2 is sampled at x 105, y 88 + 46 + 1 =
    // 135. The first match is returned.
    if (pad.pixel(105, 88 + 23 * i + 1) == kHighlight) return i;
  }
  return -1;
}

// The score column of a row as drawn without the highlight; the highlight is
// then given back to the player whose turn it is.
QImage scoreOf(AppFixture& f, int row) {
  // The highlight changes a row's pixels as well, so two pictures of one score can be compared
  // only with it switched off.
  library().ScorepadSetActivePlayer(-1);
  const QImage score = drawn(scorepad()).copy(120, 88 + 23 * row, 90, 23);
  library().ScorepadSetActivePlayer(f.state().WhoTurn);
  return score;
}

TEST(ScorepadInTheGame, OpensBesideTheBoardWithTheFirstPlayersTurn) {
  AppFixture f;
  EXPECT_EQ(scorepad(), nullptr) << "no game, no scorepad";
  startGame(f, kAnnBobAndCy);
  ASSERT_NE(scorepad(), nullptr);
  const QRect board = f.mainWindow().frameGeometry();
  EXPECT_EQ(scorepad()->pos(), QPoint(board.x() + board.width() + 5, board.y()));
  // Three players give 98 + 69 = 167 pixels.
  EXPECT_EQ(scorepad()->height(), 98 + 23 * 3);
  EXPECT_EQ(highlightedRow(3), 0);
}

TEST(ScorepadInTheGame, ShowsEachBankAndTheNextPlayer) {
  AppFixture f;
  startGame(f, kAnnBobAndCy);
  FrmMain& main = f.mainWindow();
  // Both pictures are taken before anyone banks, because they are the empty scores that the later
  // ones are compared with.
  const QImage annAtStart = scoreOf(f, 0);
  const QImage bobAtStart = scoreOf(f, 1);

  nextPersonRollShows(f, {1, 1, 1, 2, 3, 4});
  pressKey(main, Qt::Key_R);
  pressKey(main, Qt::Key_1);
  pressKey(main, Qt::Key_P);
  ASSERT_EQ(f.state().Players[0].PlayerScore, 1000);
  EXPECT_EQ(highlightedRow(3), 1);
  EXPECT_GT(differingPixels(scoreOf(f, 0), annAtStart), 0) << "Ann's 1000 shows";
  EXPECT_EQ(differingPixels(scoreOf(f, 1), bobAtStart), 0) << "Bob still has nothing";

  nextPersonRollShows(f, {2, 3, 4, 6, 6, 2});  // a farkle: nothing banked
  pressKey(main, Qt::Key_R);
  // The roll alone ends Bob's turn: no pass key is pressed, and the turn moves on to Cy in row 2.
  EXPECT_EQ(f.state().WhoTurn, 2);
  EXPECT_EQ(highlightedRow(3), 2);
  EXPECT_EQ(differingPixels(scoreOf(f, 1), bobAtStart), 0);
}

TEST(ScorepadInTheGame, ClosesForANewGameFromTheButtonAndWhenTheProgramEnds) {
  AppFixture f;
  startGame(f, kAnnBobAndCy);
  f.state().WhoTurn = kNoPlayer;  // the game is over
  f.board().showNoGame();
  DialogScript dialogs;
  dialogs.then<FrmNewGame>([](FrmNewGame& d) {
    EXPECT_EQ(scorepad(), nullptr) << "closed before the dialog opens";
    click(control<PipButton>(d, "cmdCancel"));
  });
  click(control<PipButton>(f.mainWindow(), "ARCmdNewGame"));
  EXPECT_TRUE(dialogs.finished());

  startGame(f, kAnnBobAndCy);
  ASSERT_NE(scorepad(), nullptr);
  f.state().WhoTurn = kNoPlayer;
  f.mainWindow().close();
  EXPECT_EQ(scorepad(), nullptr);
}

TEST(ScorepadInTheGame, HighlightsNobodyOnceTheGameIsOver) {
  AppFixture f;
  startGame(f, {{{"Ann", false, 0}, {"Cy", true, 1}}});
  // Cy, a computer player, went out and won: no high score list is offered.
  f.state().Players[1].PlayerScore = 5200;
  f.state().WentOutPlayer = 1;
  f.state().WhoTurn = 1;
  // Starts as a real row, so the -1 expected at the end can only come from the handler having
  // looked at the pad.
  int highlighted = 0;
  DialogScript dialogs;
  dialogs.then<FrmCongrats>([](FrmCongrats& d) { click(control<PipButton>(d, "cmdDifferentGame")); });
  dialogs.then<FrmNewGame>([&](FrmNewGame& d) {
    EXPECT_NE(scorepad(), nullptr);
    // EXPECT_NE lets the handler run on after a failure, so the pointer is tested again before the
    // pad is drawn.
    if (scorepad()) highlighted = highlightedRow(2);
    click(control<PipButton>(d, "cmdCancel"));
  });
  f.flow().GameOver();
  EXPECT_TRUE(dialogs.finished());
  EXPECT_EQ(highlighted, -1);
}

TEST(AboutInTheGame, CreditsFromTheAboutWindowOpenTheCreditsWindow) {
  AppFixture f;
  QAction* about = control<QAction>(f.mainWindow(), "mnuAbout");
  EXPECT_TRUE(about->isEnabled());
  const struct {
    const char* button;
    bool creditsFollow;
  } cases[] = {{"Okay", false}, {"Credits", true}};
  for (const auto& c : cases) {
    bool creditsShown = false;
    onWindow("about_win", [&](QWidget* window) {
      if (c.creditsFollow) {
        // Set up inside the about window's handler, before the click that opens the credits
        // window. The check after trigger() relies on both handlers having run by then.
        onWindow("credits_win", [&](QWidget* credits) {
          creditsShown = true;
          buttonOf(credits, "Okay")->click();
        });
      }
      buttonOf(window, c.button)->click();
    });
    about->trigger();
    EXPECT_EQ(creditsShown, c.creditsFollow) << c.button;
    EXPECT_TRUE(f.mainWindow().isVisible()) << "the game goes on";
  }
}

}  // namespace
}  // namespace tp::test
