// Computer players in the real window: a computer player moving first, whole
// games of computer players, and closing or abandoning the game while one plays.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>

#include "shell/dice_tray.h"
#include "shell/die_view.h"
#include "shell/frm_congrats.h"
#include "shell/frm_main.h"
#include "shell/frm_new_game.h"
#include "shell/game_flow.h"
#include "shell/pip_button.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/dialog_script.h"
#include "support/gui_driver.h"

namespace tp::test {
namespace {

// Notes every moment the Roll button becomes enabled while a computer player has the turn.
class RollWatch : public QObject {
 public:
  explicit RollWatch(AppFixture& f) : f_(f) { control<PipButton>(f.mainWindow(), "cmdRoll")->installEventFilter(this); }
  ~RollWatch() override { control<PipButton>(f_.mainWindow(), "cmdRoll")->removeEventFilter(this); }
  int enabledForComputer = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const GameState& s = f_.state();
    if (event->type() == QEvent::EnabledChange && static_cast<QWidget*>(watched)->isEnabled() && s.gameInProgress() &&
        s.current().PlayerIsComputer) {
      ++enabledForComputer;
    }
    return false;
  }

 private:
  AppFixture& f_;
};

int32_t bestScore(const GameState& s) {
  int32_t best = 0;
  for (int i = 0; i < s.NumPlayers; ++i) best = std::max(best, s.Players[static_cast<size_t>(i)].PlayerScore);
  return best;
}

TEST(ComputerPlay, AComputerMovingFirstPlaysOnceTheDialogIsGoneAndNeverGetsTheRollButton) {
  AppFixture f;
  FrmMain& main = f.mainWindow();
  const GameState& s = f.state();
  RollWatch watch(f);
  int pumpsInComputerTurn = 0;
  bool dialogShownDuringTurn = false;
  bool keysChangedSomething = false;
  f.pacer.onEvents = [&] {
    if (!s.gameInProgress() || !s.current().PlayerIsComputer) return;
    ++pumpsInComputerTurn;
    const FrmNewGame* dialog = f.flow().newGameDialog();
    dialogShownDuringTurn = dialogShownDuringTurn || (dialog && dialog->isVisible());
    // The person's keys do nothing while the computer player plays.
    const std::string before = describeGame(f);
    for (Qt::Key key : {Qt::Key_R, Qt::Key_P, Qt::Key_1, Qt::Key_5, Qt::Key_Backspace}) pressKey(main, key);
    keysChangedSomething = keysChangedSomething || describeGame(f) != before;
  };
  startGame(f, {{{"Cy", true, 0}, {"Ann", false, 0}}});

  EXPECT_GT(pumpsInComputerTurn, 0);
  EXPECT_FALSE(dialogShownDuringTurn);
  EXPECT_FALSE(keysChangedSomething);
  EXPECT_EQ(watch.enabledForComputer, 0);
  // Cy's turn is over: Ann may roll.
  EXPECT_EQ(s.WhoTurn, 1);
  EXPECT_EQ(control<QLabel>(main, "lblPlayer")->text(), "Ann");
  EXPECT_TRUE(control<PipButton>(main, "cmdRoll")->isEnabled());
  EXPECT_TRUE(control<DiceTray>(main, "picTray1")->isEnabled());
  EXPECT_EQ(control<QLabel>(main, "lblStatus")->text(), "Roll the dice.");
}

struct AllComputerGame {
  const char* what;
  int players;
  bool playTo10000;
};

TEST(ComputerPlay, AGameOfComputerPlayersOnlyPlaysToItsEndWithoutInput) {
  const AllComputerGame games[] = {{"two players to 5000", 2, false}, {"eight players to 10000", 8, true}};
  for (const AllComputerGame& game : games) {
    SCOPED_TRACE(game.what);
    AppFixture f;
    f.settings().setComputerSpeed(2);
    const GameState& s = f.state();
    GameSetup setup;
    for (int i = 0; i < game.players; ++i)
      setup.seats.push_back({"Bot" + std::to_string(i + 1), true, i % 7 == 4 ? 0 : i % 7});
    setup.playTo10000 = game.playTo10000;

    std::string caption;
    DialogScript dialogs;
    dialogs.then<FrmNewGame>([&](FrmNewGame& d) {
      fillNewGameDialog(d, setup);
      click(control<PipButton>(d, "cmdPlay"));
    });
    dialogs.then<FrmCongrats>([&](FrmCongrats& d) {
      caption = d.windowTitle().toStdString();
      click(control<PipButton>(d, "cmdQuit"));
    });
    click(control<PipButton>(f.mainWindow(), "ARCmdNewGame"));
    EXPECT_TRUE(dialogs.finished());

    // The only question was the one about computer players only: nobody is told who went out.
    ASSERT_EQ(f.prompts.shown.size(), 1u);
    EXPECT_EQ(f.prompts.shown[0].text, "All players are set to Computer control, is this really what you want?");
    EXPECT_EQ(s.NumPlayers, game.players);
    const int32_t target = game.playTo10000 ? 10000 : 5000;
    ASSERT_NE(s.WinnerIndex, kNoPlayer);
    EXPECT_GE(s.Players[s.WinnerIndex].PlayerScore, target);
    EXPECT_EQ(s.Players[s.WinnerIndex].PlayerScore, bestScore(s));
    EXPECT_EQ(caption, "Congratulations " + s.Players[s.WinnerIndex].PlayerName + " !!!");
    EXPECT_TRUE(f.appState().Quitting);
  }
}

TEST(ComputerPlay, SameGameAfterAGameOfComputerPlayersPlaysTheNextOneStraightAway) {
  AppFixture f;
  f.settings().setComputerSpeed(2);
  const GameState& s = f.state();
  std::vector<int32_t> firstScores;
  DialogScript dialogs;
  dialogs.then<FrmNewGame>([&](FrmNewGame& d) {
    fillNewGameDialog(d, {{{"Cy", true, 0}, {"Di", true, 1}}});
    click(control<PipButton>(d, "cmdPlay"));
  });
  dialogs.then<FrmCongrats>([&](FrmCongrats& d) {
    firstScores = {s.Players[0].PlayerScore, s.Players[1].PlayerScore};
    click(control<PipButton>(d, "cmdSameGame"));
  });
  dialogs.then<FrmCongrats>([&](FrmCongrats& d) { click(control<PipButton>(d, "cmdQuit")); });
  click(control<PipButton>(f.mainWindow(), "ARCmdNewGame"));
  EXPECT_TRUE(dialogs.finished());
  // The second game started from 0 and was played out with the other dice that followed.
  ASSERT_EQ(firstScores.size(), 2u);
  EXPECT_NE((std::vector<int32_t>{s.Players[0].PlayerScore, s.Players[1].PlayerScore}), firstScores);
  EXPECT_GE(bestScore(s), 5000);
  // Play asks about computer players only for each of the two games.
  ASSERT_EQ(f.prompts.shown.size(), 2u);
  EXPECT_EQ(f.prompts.shown[1].text, "All players are set to Computer control, is this really what you want?");
  EXPECT_TRUE(f.appState().Quitting);
}

TEST(ComputerPlay, ClosingTheWindowDuringAComputerTurnStopsTheComputerPlayer) {
  AppFixture f;
  FrmMain& main = f.mainWindow();
  const GameState& s = f.state();
  int pumps = 0;
  uint32_t generatorAtClose = 0;
  f.pacer.onEvents = [&] {
    if (++pumps != 40) return;
    generatorAtClose = f.dice.generator().state();
    main.close();  // "Quit?" is answered Yes
  };
  DialogScript dialogs;  // the game never gets to its end
  startGame(f, {{{"Cy", true, 0}, {"Di", true, 2}}});
  EXPECT_TRUE(dialogs.finished());

  ASSERT_GE(pumps, 40);
  EXPECT_EQ(f.prompts.shown.size(), 2u);  // computer players only, then "Quit?"
  EXPECT_EQ(f.prompts.shown.back().title, "Quit?");
  EXPECT_TRUE(f.appState().Quitting);
  EXPECT_FALSE(main.isVisible());
  EXPECT_EQ(f.dice.generator().state(), generatorAtClose);  // no die rolled after the close
  EXPECT_EQ(s.WentOutPlayer, kNoPlayer);
}

TEST(ComputerPlay, AbandoningTheGameDuringAComputerTurnEndsThatTurnAndPlaysNoFurther) {
  AppFixture f;
  FrmMain& main = f.mainWindow();
  const GameState& s = f.state();
  int pumps = 0;
  f.pacer.onEvents = [&] {
    if (++pumps != 3) return;  // inside Cy's turn
    // F2, "Quit?" answered Yes, then Cancel in the new-game dialog.
    DialogScript dialogs;
    dialogs.then<FrmNewGame>([&](FrmNewGame& d) { click(control<PipButton>(d, "cmdCancel")); });
    pressKey(main, Qt::Key_F2);
    EXPECT_TRUE(dialogs.finished());
  };
  DialogScript dialogs;  // no congratulations for an abandoned game
  startGame(f, {{{"Cy", true, 0}, {"Ann", false, 0}}});
  EXPECT_TRUE(dialogs.finished());

  // Cy's turn ended where it stood: nothing banked, the dice never passed on.
  ASSERT_GE(pumps, 3);
  EXPECT_EQ(s.WhoTurn, 0);
  EXPECT_EQ(s.Players[0].PlayerScore, 0);
  EXPECT_EQ(s.WentOutPlayer, kNoPlayer);
  EXPECT_FALSE(f.appState().Quitting);
  EXPECT_TRUE(control<PipButton>(main, "ARCmdNewGame")->isVisible());
  EXPECT_FALSE(control<PipButton>(main, "cmdRoll")->isEnabled());
  EXPECT_FALSE(control<PipButton>(main, "cmdPassDice")->isEnabled());
  EXPECT_FALSE(control<DiceTray>(main, "picTray1")->isEnabled());

  // Neither the keys nor the dice take up the abandoned turn.
  const std::string abandoned = describeGame(f);
  for (Qt::Key key : {Qt::Key_1, Qt::Key_5, Qt::Key_6, Qt::Key_R, Qt::Key_P, Qt::Key_Backspace}) pressKey(main, key);
  for (int i = 0; i < 6; ++i) click(control<DiceTray>(main, "picTray1")->die(i));
  EXPECT_EQ(describeGame(f), abandoned);
}

// Shift+F2 in the middle of a computer player's turn: the new game is the
// person's to play, its turn at its start, and the turn given up plays no further.
TEST(ComputerPlay, ShiftF2DuringAComputerTurnLeavesTheNewGameReadyForItsFirstRoll) {
  AppFixture f;
  FrmMain& main = f.mainWindow();
  const GameState& s = f.state();
  int pumps = 0;
  f.pacer.onEvents = [&] {
    if (++pumps == 3) pressKey(main, Qt::Key_F2, Qt::ShiftModifier);  // inside Cy's turn
  };
  DialogScript dialogs;  // nothing waits
  startGame(f, {{{"Cy", true, 0}, {"Ann", false, 0}}});
  EXPECT_TRUE(dialogs.finished());
  ASSERT_GE(pumps, 3);
  // The saved setup, none saved: Player1 against the computer, Player1 to roll.
  ASSERT_EQ(s.NumPlayers, 2);
  EXPECT_EQ(s.Players[0].PlayerName, "Player1");
  EXPECT_EQ(s.WhoTurn, 0);
  EXPECT_EQ(s.TurnPhase, Phase::r);
  EXPECT_EQ(s.TurnScore, 0);
  EXPECT_TRUE(control<PipButton>(main, "cmdRoll")->isEnabled());
  EXPECT_FALSE(control<PipButton>(main, "cmdPassDice")->isEnabled());
  EXPECT_TRUE(control<DiceTray>(main, "picTray1")->isEnabled());
  EXPECT_EQ(control<QLabel>(main, "lblStatus")->text(), "Roll the dice.");
  nextPersonRollShows(f, {1, 2, 3, 4, 6, 6});
  pressKey(main, Qt::Key_R);
  EXPECT_EQ(s.TurnPhase, Phase::s);
  pressKey(main, Qt::Key_1);
  EXPECT_EQ(s.TurnScore, 100);
}

}  // namespace
}  // namespace tp::test
