// The end of a game: the winner, the margin offered to "Biggest Whoopin'", the
// congratulations window and its three choices, and the board left behind.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "scores/day_number.h"
#include "settings/setting_keys.h"
#include "shell/frm_congrats.h"
#include "shell/frm_main.h"
#include "shell/frm_new_game.h"
#include "shell/game_flow.h"
#include "shell/pip_button.h"
#include "shell/scores/frm_view_hr_list_yn.h"
#include "shell/twips.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/dialog_script.h"
#include "support/gui_driver.h"
#include "support/show_count.h"

namespace tp::test {
namespace {

using ::testing::IsEmpty;

// The turn has come back to the player who went out: the game is over.
void endGame(AppFixture& f, std::vector<int32_t> scores, uint8_t wentOut) {
  GameState& s = f.state();
  for (size_t i = 0; i < scores.size(); ++i) s.Players[i].PlayerScore = scores[i];
  s.WentOutPlayer = wentOut;
  s.WhoTurn = wentOut;
  f.flow().GameOver();
}

void noPromptsToday(AppFixture& f) { f.settings().setNoHS(todayDayNumber()); }

// Text after the last line break is not returned, so a line counts only when it is terminated:
// "a\r\nb" gives just "a".
std::vector<std::string> fileLines(const AppFixture& f) {
  std::vector<std::string> lines;
  const std::string text = f.data.read("Tumblepip/highscores.dat");
  size_t start = 0;
  for (size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2) {
    lines.push_back(text.substr(start, at - start));
  }
  return lines;
}

// The board outside a game, as the end of a game leaves it.
void expectNoGameBoard(const AppFixture& f) {
  const FrmMain& main = f.mainWindow();
  EXPECT_EQ(f.state().WhoTurn, kNoPlayer);
  EXPECT_TRUE(f.state().GameEnded);
  EXPECT_EQ(control<QLabel>(main, "lblStatus")->text(), " ");
  EXPECT_EQ(control<QLabel>(main, "lblPlayer")->text(), " ");
  EXPECT_FALSE(control<PipButton>(main, "cmdRoll")->isEnabled());
  EXPECT_FALSE(control<PipButton>(main, "cmdPassDice")->isEnabled());
  EXPECT_FALSE(control<QLabel>(main, "lblLastRoll")->isVisible());
  EXPECT_EQ(control<QLabel>(main, "lblStatus")->y(), tw(4620));
}

TEST(GameOver, WinnerIsTheFirstBestScoreInSeatOrderAfterThePlayerWhoWentOut) {
  AppFixture f;
  startGame(f, {{{"Ann", false, 0}, {"Bob", false, 0}, {"Cy", false, 0}, {"Di", false, 0}}});
  FrmMain& main = f.mainWindow();
  DialogScript dialogs;
  dialogs.then<FrmCongrats>([&](FrmCongrats& d) {
    EXPECT_EQ(d.windowTitle(), "Congratulations Ann !!!");
    EXPECT_EQ(control<QLabel>(d, "lblWinner")->text(), "* Ann *");
    // It covers the main window exactly.
    EXPECT_EQ(d.pos(), main.pos());
    EXPECT_EQ(d.size(), main.size());
    EXPECT_EQ(control<PipButton>(d, "cmdSameGame")->text(), "Same Game");
    EXPECT_EQ(control<PipButton>(d, "cmdDifferentGame")->text(), "Different Game");
    EXPECT_EQ(control<PipButton>(d, "cmdQuit")->text(), "Quit");
    click(control<PipButton>(d, "cmdQuit"));
  });
  // Cy (seat 2) went out with 5200; Di, Ann and Bob follow with 5150, 5300, 5300.
  endGame(f, {5300, 5300, 5200, 5150}, 2);
  EXPECT_TRUE(dialogs.finished());
  EXPECT_EQ(f.state().WinnerIndex, 0);
  // The margin of 0 enters no list, and "Quit" asks nothing.
  EXPECT_THAT(f.prompts.shown, IsEmpty());
  EXPECT_TRUE(f.appState().Quitting);
  EXPECT_FALSE(main.isVisible());
}

TEST(GameOver, OnlyAPersonsWinningMarginIsOfferedToTheBiggestWhoopinList) {
  for (const bool winnerIsComputer : {false, true}) {
    SCOPED_TRACE(winnerIsComputer ? "computer wins" : "person wins");
    AppFixture f;
    startGame(f, {{{"Ann", winnerIsComputer, 0}, {"Bob", false, 0}}});
    const std::string fileBefore = f.data.read("Tumblepip/highscores.dat");
    DialogScript dialogs;
    if (!winnerIsComputer) {
      // The offer comes before the congratulations.
      dialogs.then<FrmViewHRListYN>([&](FrmViewHRListYN& d) {
        EXPECT_EQ(control<QLabel>(d, "lblWayToGo")->text(), "Great Job, Ann!!!");
        EXPECT_EQ(control<QLabel>(d, "lblMessage")->text().toStdString(),
                  "You just made number 1 on the \"Biggest Whoopin'\" top ten!  Would you like to view the high "
                  "rollers list now?");
        click(control<PipButton>(d, "cmdNo"));
      });
    }
    dialogs.then<FrmCongrats>([&](FrmCongrats& d) {
      EXPECT_EQ(control<QLabel>(d, "lblWinner")->text(), "* Ann *");
      click(control<PipButton>(d, "cmdQuit"));
    });
    endGame(f, {6000, 3000}, 0);
    EXPECT_TRUE(dialogs.finished());
    if (winnerIsComputer) {
      EXPECT_EQ(f.data.read("Tumblepip/highscores.dat"), fileBefore);
    } else {
      const std::vector<std::string> lines = fileLines(f);
      ASSERT_GE(lines.size(), 20u);
      EXPECT_EQ(lines[10],
                "Ann\xC2\xA4"
                "3000");
      EXPECT_EQ(lines[11],
                "Tansy\xC2\xA4"
                "1500");
      EXPECT_EQ(lines[19],
                "Pell\xC2\xA4"
                "1100");
      EXPECT_EQ(f.highScores().lstBMoV[0],
                "Ann\xC2\xA4"
                "3000");
    }
  }
}

TEST(GameOver, SameGameRestartsAtOnceWithTheSameSetup) {
  struct Case {
    const char* what;
    GameSetup setup;
  };
  const Case cases[] = {
      {"a person moves first", {{{"Ann", false, 0}, {"Cy", true, 1}, {"Di", true, 6}}, false, true, true}},
      {"a computer player moves first", {{{"Cy", true, 1}, {"Ann", false, 0}, {"Di", true, 6}}, false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AppFixture f;
    noPromptsToday(f);
    startGame(f, c.setup);
    const GameState& s = f.state();
    FrmMain& main = f.mainWindow();
    const bool computerFirst = s.Players[0].PlayerIsComputer;
    DialogScript dialogs;
    dialogs.then<FrmCongrats>([&](FrmCongrats& d) { click(control<PipButton>(d, "cmdSameGame")); });
    const uint32_t generatorBefore = f.dice.generator().state();
    endGame(f, {10500, 9000, 8000}, 0);
    EXPECT_TRUE(dialogs.finished());  // the dialog never waited for input

    ASSERT_EQ(s.NumPlayers, 3);
    for (size_t i = 0; i < 3; ++i) {
      const SeatSetup& seat = c.setup.seats[i];
      EXPECT_EQ(s.Players[i].PlayerName, seat.name);
      EXPECT_EQ(s.Players[i].PlayerIsComputer, seat.computer);
      if (seat.computer) {
        EXPECT_EQ(s.Players[i].PlayerStyle, seat.style + 1);
      }
    }
    EXPECT_EQ(s.PlayToScore, 10000);
    EXPECT_EQ(s.BreakInScore, 1000);
    EXPECT_EQ(s.WentOutPlayer, kNoPlayer);
    EXPECT_FALSE(s.GameEnded);
    EXPECT_EQ(f.appState().DialogAnswer, DialogAnswer::None);
    EXPECT_FALSE(control<QLabel>(main, "lblLastRoll")->isVisible());
    EXPECT_FALSE(f.flow().newGameDialog()->isVisible());
    if (computerFirst) {
      // Its turn ran at once and handed the dice to Ann.
      EXPECT_NE(f.dice.generator().state(), generatorBefore);
      EXPECT_EQ(s.WhoTurn, 1);
    } else {
      EXPECT_EQ(s.WhoTurn, 0);
    }
    EXPECT_EQ(control<QLabel>(main, "lblPlayer")->text(), "Ann");
    // Every score starts again from 0 (the computer player may have banked its first turn).
    for (size_t i = computerFirst ? 1 : 0; i < 3; ++i) EXPECT_EQ(s.Players[i].PlayerScore, 0) << "seat " << i;
    EXPECT_TRUE(control<PipButton>(main, "cmdRoll")->isEnabled());
    EXPECT_EQ(control<QLabel>(main, "lblStatus")->text(), "Roll the dice.");
  }
}

// "Same Game" plays the game that ended, whatever the dialog held or whether it
// is still loaded (a Cancel since the last Play unloads it), and a restart
// never shows the dialog: a window shown and hidden at once is given the
// keyboard by the window manager once hidden, and keeps it from the board.
TEST(GameOver, SameGamePlaysTheGameThatEndedWithoutShowingTheDialog) {
  for (const bool dialogUnloaded : {false, true}) {
    SCOPED_TRACE(dialogUnloaded ? "dialog unloaded since" : "dialog still loaded");
    AppFixture f;
    noPromptsToday(f);
    startGame(f, {{{"Ann", false, 0}, {"Cy", true, 6}, {"Cara", false, 0}}, false, true, true});
    FrmMain& main = f.mainWindow();
    if (dialogUnloaded) f.flow().unloadNewGameDialog();
    std::unique_ptr<ShowCount> shows;
    DialogScript dialogs;
    dialogs.then<FrmCongrats>([&](FrmCongrats& d) {
      // The dialog Same Game uses is the one loaded by now.
      if (f.flow().newGameDialog()) shows = std::make_unique<ShowCount>(f.flow().newGameDialog());
      click(control<PipButton>(d, "cmdSameGame"));
    });
    endGame(f, {10500, 9000, 8000}, 0);
    EXPECT_TRUE(dialogs.finished());
    const GameState& s = f.state();
    ASSERT_EQ(s.NumPlayers, 3);
    EXPECT_EQ(s.Players[0].PlayerName, "Ann");
    EXPECT_EQ(s.Players[1].PlayerName, "Cy");
    EXPECT_TRUE(s.Players[1].PlayerIsComputer);
    EXPECT_EQ(s.Players[1].PlayerStyle, static_cast<uint8_t>(ComputerStyle::Moron));
    EXPECT_EQ(s.Players[2].PlayerName, "Cara");
    EXPECT_FALSE(s.Players[2].PlayerIsComputer);
    EXPECT_EQ(s.PlayToScore, 10000);
    EXPECT_EQ(s.BreakInScore, 1000);
    EXPECT_EQ(s.WhoTurn, 0);
    EXPECT_TRUE(control<PipButton>(main, "cmdRoll")->isEnabled());
    if (shows) {
      EXPECT_EQ(shows->shown, 0) << "the dialog was shown";
    }
  }
}

// The one restart that waits: the all-computer question answered No. The
// dialog then shows the game that ended, for the player to change.
TEST(GameOver, SameGameOfComputersAnsweredNoShowsThatGameInTheDialog) {
  AppFixture f;
  noPromptsToday(f);
  f.settings().setComputerSpeed(2);
  DialogScript dialogs;
  dialogs.then<FrmNewGame>([&](FrmNewGame& d) {
    fillNewGameDialog(d, {{{"Cy", true, 6}, {"Di", true, 7}}});
    click(control<PipButton>(d, "cmdPlay"));
  });
  dialogs.then<FrmCongrats>([&](FrmCongrats& d) {
    f.prompts.answerNext(MsgResult::No);
    click(control<PipButton>(d, "cmdSameGame"));
  });
  dialogs.then<FrmNewGame>([&](FrmNewGame& d) {
    EXPECT_TRUE(controlAt<QRadioButton>(d, "optNumPlayers", 1)->isChecked());
    EXPECT_EQ(controlAt<QLineEdit>(d, "TxtPlayerName", 0)->text(), "Cy");
    EXPECT_EQ(controlAt<QLineEdit>(d, "TxtPlayerName", 1)->text(), "Di");
    EXPECT_TRUE(controlAt<QCheckBox>(d, "chkComputer", 0)->isChecked());
    EXPECT_TRUE(controlAt<QCheckBox>(d, "chkComputer", 1)->isChecked());
    EXPECT_EQ(controlAt<QComboBox>(d, "cboStyle", 0)->currentIndex(), 6);
    EXPECT_EQ(controlAt<QComboBox>(d, "cboStyle", 1)->currentIndex(), 7);
    click(control<PipButton>(d, "cmdCancel"));
  });
  click(control<PipButton>(f.mainWindow(), "ARCmdNewGame"));
  EXPECT_TRUE(dialogs.finished());
  EXPECT_EQ(f.prompts.shown.size(), 2u);
}

// Ann goes out with 5500; Bob's last roll is to come.
void annGoesOut(AppFixture& f) {
  startGame(f, {{{"Ann", false, 0}, {"Bob", false, 0}}, false, false, false});
  FrmMain& main = f.mainWindow();
  f.state().Players[0].PlayerScore = 4500;
  nextPersonRollShows(f, {1, 1, 1, 2, 3, 4});
  click(control<PipButton>(main, "cmdRoll"));
  pressKey(main, Qt::Key_1);
  click(control<PipButton>(main, "cmdPassDice"));
  ASSERT_TRUE(control<QLabel>(main, "lblLastRoll")->isVisible());
  ASSERT_EQ(control<QLabel>(main, "lblStatus")->y(), tw(4620 - 180));
}

// Bob farkles his last roll and the game ends on its own.
void bobFarkles(AppFixture& f) {
  nextPersonRollShows(f, {2, 3, 3, 4, 6, 6});
  click(control<PipButton>(f.mainWindow(), "cmdRoll"));
}

TEST(GameOver, DifferentGameOpensTheDialogFromTheSavedSetupOverABoardWithoutAGame) {
  AppFixture f;
  noPromptsToday(f);
  FrmMain& main = f.mainWindow();
  annGoesOut(f);
  DialogScript dialogs;
  dialogs.then<FrmCongrats>([&](FrmCongrats& d) {
    EXPECT_EQ(d.windowTitle(), "Congratulations Ann !!!");
    click(control<PipButton>(d, "cmdDifferentGame"));
  });
  dialogs.then<FrmNewGame>([&](FrmNewGame& d) {
    expectNoGameBoard(f);
    EXPECT_TRUE(control<PipButton>(main, "ARCmdNewGame")->isVisible());
    EXPECT_FALSE(control<PipButton>(main, "cmdRoll")->isVisible());
    EXPECT_FALSE(control<PipButton>(main, "cmdPassDice")->isVisible());
    EXPECT_EQ(f.appState().DialogAnswer, DialogAnswer::None);
    // The saved setup (here the first-run one), not Ann and Bob.
    EXPECT_TRUE(controlAt<QRadioButton>(d, "optNumPlayers", 0)->isChecked());
    EXPECT_EQ(controlAt<QLineEdit>(d, "TxtPlayerName", 0)->text(), "Player1");
    EXPECT_EQ(controlAt<QLineEdit>(d, "TxtPlayerName", 1)->text(), "Computer");
    click(control<PipButton>(d, "cmdCancel"));
  });
  bobFarkles(f);
  EXPECT_TRUE(dialogs.finished());
  EXPECT_EQ(f.state().WinnerIndex, 0);
  // Ready for the next "New Game".
  EXPECT_TRUE(control<PipButton>(main, "ARCmdNewGame")->isVisible());
  EXPECT_FALSE(control<PipButton>(main, "cmdRoll")->isEnabled());
  startGame(f, {{{"Cy", false, 0}, {"Di", false, 0}}});
  EXPECT_EQ(f.state().WhoTurn, 0);
  EXPECT_EQ(control<QLabel>(main, "lblPlayer")->text(), "Cy");
}

// Escape and the close box do nothing: a choice left the board with Roll and
// Pass disabled and no way on but F2.
TEST(GameOver, TheCongratulationsWindowWaitsForOneOfItsButtons) {
  AppFixture f;
  noPromptsToday(f);
  FrmMain& main = f.mainWindow();
  annGoesOut(f);
  bool stillOpen = false;
  DialogScript dialogs;
  dialogs.then<FrmCongrats>([&](FrmCongrats& d) {
    QTest::keyClick(&d, Qt::Key_Escape);
    d.close();
    stillOpen = d.isVisible();
    click(control<PipButton>(d, "cmdSameGame"));
  });
  bobFarkles(f);
  EXPECT_TRUE(dialogs.finished());
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(f.state().WhoTurn, 0);
  EXPECT_TRUE(control<PipButton>(main, "cmdRoll")->isEnabled());
  EXPECT_EQ(f.state().Players[0].PlayerName, "Ann");
}

}  // namespace
}  // namespace tp::test
