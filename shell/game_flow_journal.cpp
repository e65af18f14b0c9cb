// The flow's part in the game journal: each game recorded from its start to
// its end or its giving up, and a game left unfinished resumed at start-up.

#include "diagnostics/trap.h"
#include "game/board.h"
#include "game/game.h"
#include "journal/journal.h"
#include "platform/pacer.h"
#include "platform/prompts.h"
#include "players/computer_players.h"
#include "scores/high_scores.h"
#include "settings/game_settings.h"
#include "shell/app_state.h"
#include "shell/board_look.h"
#include "shell/game_flow.h"

namespace tp {

namespace {

// What the replay left on its board, on the game's own: the board as the
// game's start set it (BoardLook::showGameLook) is the replay's starting point.
void showPicture(const journal::BoardPicture& picture, Board& board, Game& game) {
  for (int place : {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15}) {
    const int face = picture.faces[static_cast<size_t>(place)];
    if (face > 0)
      board.showDie(place, face);
    else
      board.clearDie(place);
  }
  for (int i = 0; i < 6; ++i) board.setMarkerVisible(i, picture.markers[static_cast<size_t>(i)]);
  if (picture.dividerSlot > 0)
    board.showDivider(picture.dividerSlot);
  else
    board.hideDivider();
  board.setRollEnabled(picture.rollEnabled);
  board.setPassEnabled(picture.passEnabled);
  board.setRollingRowEnabled(picture.rollingRowEnabled);
  game.sts(picture.status);
  board.setTurnScore(picture.turnScore);
  board.setPlayerName(picture.playerName);
  board.setLastRollCaption(picture.lastRollCaption);
  board.setLastRollVisible(picture.lastRollVisible);
  if (picture.statusLineMoved != 0) board.moveStatusLine(picture.statusLineMoved);
}

}  // namespace

void GameFlow::played(const PlayEvent& event) {
  if (!recorder_) return;
  // The coach marks a seat as soon as it advises it; the journal hears of it with the seat's next action.
  const GameState& s = p_.state;
  for (size_t seat = 0; seat < s.NumPlayers; ++seat) {
    if (!s.CoachHelped[seat] || toldCoached_[seat]) continue;
    toldCoached_[seat] = true;
    recorder_->coached(static_cast<int>(seat));
  }
  recorder_->played(event);
}

void GameFlow::startRecording() {
  recorder_.reset();
  toldCoached_ = {};
  gameOverDue_ = false;
  if (journal_)
    recorder_ = journal_->begin(journal::setupOf(p_.state, p_.settings.playOptions(), p_.app.AppVersionText));
}

void GameFlow::finishRecording() {
  if (recorder_) recorder_->finish(p_.state);
  recorder_.reset();
}

void GameFlow::abandonRecording() {
  if (recorder_) recorder_->abandon();
  recorder_.reset();
}

bool GameFlow::resumeUnfinishedGame() {
  bool resumed = false;
  trapped("frmMain.ResumeGame", [&] {
    if (!journal_ || p_.state.gameInProgress()) return;
    const std::optional<int64_t> game = journal_->unfinishedGame();
    if (!game) return;
    if (p_.prompts.messageBox(tr("Resume the game in progress?").toStdString(), MsgButtons::YesNo, MsgIcon::Question,
                              kProgramTitle) != MsgResult::Yes) {
      journal_->abandon(*game);
      return;
    }
    journal::Resumption resumption = journal_->resume(*game, p_.settings.playOptions());
    if (!resumption.resumed) {
      // Already kept abandoned; the board stays as start-up left it.
      p_.prompts.messageBox(resumption.problem, MsgButtons::Ok, MsgIcon::Exclamation);
      return;
    }
    showResumed(*resumption.resumed);
    resumed = true;
  });
  return resumed;
}

// As play() leaves a new game, at the position the replay reached.
void GameFlow::showResumed(journal::Resumed& resumed) {
  GameState& s = p_.state;
  s = std::move(resumed.state);
  p_.highScores.newGame();
  p_.scorepad.setGameInfo(s.NumPlayers, s.PlayToScore, s.BreakInScore);
  for (int i = 0; i < s.NumPlayers; ++i) {
    const PlayerRow& player = s.Players[static_cast<size_t>(i)];
    p_.scorepad.setPlayer(i, player.PlayerName, player.PlayerIsComputer ? 0 : -1);
    p_.scorepad.setPlayerScore(i, player.PlayerScore);
  }
  p_.scorepad.setActivePlayer(s.WhoTurn);
  p_.look.showGameLook();
  showPicture(resumed.board, p_.board, p_.game);
  p_.scorepad.show();
  recorder_ = std::move(resumed.recorder);
  toldCoached_ = s.CoachHelped;
  gameOverDue_ = resumed.gameOverDue;
  p_.pacer.pumpEvents();
  p_.look.takeKeyboard();
}

void GameFlow::goOnWithResumedGame() {
  if (!p_.state.gameInProgress()) return;
  if (gameOverDue_) {
    gameOverDue_ = false;
    GameOver();
  } else if (p_.state.current().PlayerIsComputer) {
    p_.players.afterPlay();
  }
}

}  // namespace tp
