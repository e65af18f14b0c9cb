#include "shell/game_flow.h"

#include <QWidget>

#include "diagnostics/trap.h"
#include "game/board.h"
#include "game/game.h"
#include "game/new_game.h"
#include "game/status_texts.h"
#include "game/winner.h"
#include "journal/journal.h"
#include "platform/pacer.h"
#include "platform/prompts.h"
#include "players/computer_players.h"
#include "scores/high_scores.h"
#include "shell/app_state.h"
#include "shell/board_look.h"
#include "shell/frm_congrats.h"
#include "shell/frm_new_game.h"

namespace tp {

namespace {

// The congratulations window's choice in the words the new-game request reads.
DialogAnswer dialogAnswerOf(std::optional<FrmCongrats::Answer> choice) {
  if (!choice) return DialogAnswer::None;
  switch (*choice) {
    case FrmCongrats::Answer::SameGame: return DialogAnswer::SameGame;
    case FrmCongrats::Answer::DifferentGame: return DialogAnswer::DifferentGame;
    case FrmCongrats::Answer::Quit: return DialogAnswer::Quit;
  }
  return DialogAnswer::None;
}

}  // namespace

GameFlow::GameFlow(Parts parts) : p_(parts) { p_.game.setObserver(this); }

GameFlow::~GameFlow() { p_.game.setObserver(nullptr); }

bool GameFlow::askQuit() {
  return p_.prompts.messageBox(tr("Are you sure you want to quit the current game?").toStdString(), MsgButtons::YesNo,
                               MsgIcon::Question, tr("Quit?").toStdString()) == MsgResult::Yes;
}

bool GameFlow::quitGameConfirmed() {
  if (!p_.state.gameInProgress()) return true;
  p_.board.beep();
  return askQuit();
}

void GameFlow::mnuNewGame_Click() {
  trapped("frmMain.mnuNewGame_Click", [&] {
    GameState& s = p_.state;
    p_.pacer.pumpEvents();
    if (s.gameInProgress()) {
      p_.board.beep();
      if (p_.app.DialogAnswer != DialogAnswer::RestartGame && !askQuit()) return;
      abandonRecording();
      p_.look.showNoGame();
      // A computer turn suspended in a pause ends at its next check, as after
      // Play: after a Cancel it must not play on behind the "New Game" button.
      s.ComputerTurnDone = true;
    }
    showNewGameDialog();
  });
}

void GameFlow::restartWithSavedSetup() {
  p_.app.DialogAnswer = DialogAnswer::RestartGame;
  mnuNewGame_Click();
}

void GameFlow::unloadNewGameDialog() { dialog_.reset(); }

void GameFlow::ARCmdNewGame_Click() {
  trapped("frmMain.ARCmdNewGame_Click", [&] {
    p_.pacer.pumpEvents();
    p_.scorepad.close();
    showNewGameDialog();
  });
}

// A restart never shows the dialog: a window shown and hidden again at once
// would be given the keyboard by the window manager after it was hidden, and
// keep it from the board. A computer player who moves first starts once the
// dialog has gone, so the dialog is never shown again from inside its own Play.
void GameFlow::showNewGameDialog() {
  const DialogAnswer mode = p_.app.DialogAnswer;
  // Taken before a dialog loads afresh: its player count is the game's.
  std::optional<GameSetup> again;
  if (mode == DialogAnswer::SameGame) again = setupOf(p_.state);
  if (!dialog_) {
    dialog_ = std::make_unique<FrmNewGame>(*p_.boardWidget.window(), p_.state, p_.settings, p_.prompts, p_.pacer);
    dialog_->Form_Load();
  }
  FrmNewGame::Answer answer = FrmNewGame::Answer::Cancel;
  if (mode == DialogAnswer::SameGame || mode == DialogAnswer::RestartGame) {
    p_.app.DialogAnswer = DialogAnswer::None;
    answer = dialog_->playAtOnce(again);
  }
  // Shown when Play stopped at the all-computer question: it holds what it was filled with.
  if (answer != FrmNewGame::Answer::Play) answer = dialog_->ask();
  if (answer == FrmNewGame::Answer::Play) return play(dialog_->setup());
  // Cancelled: the board stays without dice, and the next showing loads the dialog afresh.
  p_.board.setRollEnabled(false);
  unloadNewGameDialog();
}

void GameFlow::play(const GameSetup& setup) {
  trapped("frmNewGame.cmdPlay_Click", [&] {
    GameState& s = p_.state;
    startGame(s, setup.players, setup.playTo, setup.breakIn);
    p_.highScores.newGame();
    p_.scorepad.setGameInfo(s.NumPlayers, s.PlayToScore, s.BreakInScore);
    p_.scorepad.setActivePlayer(0);
    for (int i = 0; i < s.NumPlayers; ++i) p_.scorepad.setPlayerScore(i, 0);

    p_.look.showGameLook();
    p_.board.setPlayerName(s.Players[0].PlayerName);
    p_.game.sts(texts::kRollTheDice);
    // A computer player moving first never finds the Roll button enabled.
    p_.board.setRollEnabled(!s.Players[0].PlayerIsComputer);
    p_.board.setTurnScore(0);
    p_.board.setPassEnabled(false);
    for (int i = 0; i < s.NumPlayers; ++i) {
      const PlayerRow& player = s.Players[static_cast<size_t>(i)];
      p_.scorepad.setPlayer(i, player.PlayerName, player.PlayerIsComputer ? 0 : -1);
    }
    p_.scorepad.show();
    startRecording();
    p_.pacer.pumpEvents();
    p_.look.takeKeyboard();
  });
  if (p_.state.Players[0].PlayerIsComputer) p_.players.afterPlay();
}

void GameFlow::GameOver() {
  trapped("frmMain.GameOver", [&] {
    GameState& s = p_.state;
    std::optional<FrmCongrats::Answer> choice;
    finishGame(s, [&] {
      // Decided: kept finished before the congratulations wait for an answer.
      finishRecording();
      p_.pacer.pause(500);
      const PlayerRow& winner = s.Players[s.WinnerIndex];
      if (!winner.PlayerIsComputer && !s.CoachHelped[s.WinnerIndex])
        p_.highScores.UpdateBMoV(winner.PlayerName, winningMargin(s));
      FrmCongrats congrats(*p_.boardWidget.window(), winner.PlayerName, p_.pacer, p_.sounds);
      congrats.Form_Load();
      // No journal, no history: the window then offers none.
      if (historyOpener_ && journal_) congrats.setHistoryOpener(historyOpener_);
      choice = congrats.ask();
    });

    p_.board.setRollEnabled(false);
    p_.board.setPassEnabled(false);
    p_.scorepad.setActivePlayer(kNoPlayer);
    p_.game.sts(" ");
    p_.look.showGameOver();

    DialogAnswer& next = p_.app.DialogAnswer;
    next = dialogAnswerOf(choice);
    switch (next) {
      case DialogAnswer::SameGame: mnuNewGame_Click(); break;
      case DialogAnswer::DifferentGame:
        p_.look.showNewGameButton();
        next = DialogAnswer::None;
        mnuNewGame_Click();
        break;
      case DialogAnswer::Quit:
        next = DialogAnswer::None;
        p_.program.requestClose();
        break;
      // The window closed without a choice: the board waits for "New Game".
      default: break;
    }
  });
}

// A turn played with the coach's help does not count for the lists.
void GameFlow::UpdateHSTS(const std::string& name, int32_t score) {
  const GameState& s = p_.state;
  if (s.gameInProgress() && s.CoachHelped[s.WhoTurn]) return;
  p_.highScores.UpdateHSTS(name, score);
}

void GameFlow::computerTurnAfterPass() { p_.players.afterPass(); }

}  // namespace tp
