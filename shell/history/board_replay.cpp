/*
 * Replays a recorded game on the main window's board, one action for each timer tick. start() puts
 * the scorepad, board and title in place, then arms the event filter and the timer; step() plays
 * an action and decides whether the replay goes on. A non-null replay_ is what "running" means to
 * the other methods. Each way to end a running replay goes through finish(), which undoes what
 * start() set up and then emits ended().
 */
#include "shell/history/board_replay.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include "diagnostics/trap.h"
#include "journal/replay.h"
#include "shell/board_look.h"
#include "shell/qt_text.h"

namespace tp {

BoardReplay::BoardReplay(Parts parts, QObject* parent) : QObject(parent), p_(parts) {
  timer_ = new QTimer(this);
  connect(timer_, &QTimer::timeout, this, [this] { step(); });
}

// The filter is in place from start() to finish(), the same span in which replay_ is set.
// Destroying a running replay emits no ended() and does not restore the title.
BoardReplay::~BoardReplay() {
  if (replay_) qApp->removeEventFilter(this);
}

int BoardReplay::stepMilliseconds(int32_t speed) {
  switch (speed) {
    case speed::Fast: return 450;
    case speed::Ridiculous: return 90;
    default: return 1000;
  }
}

// Also refuses while another replay runs; a refusal changes nothing on the window.
bool BoardReplay::start(const journal::RecordedGame& game, PlayOptions options, int32_t speed) {
  if (replay_ || p_.liveGame.gameInProgress()) return false;
  options.ComputerSpeed = speed;
  const auto& players = game.setup.players;
  const int count = static_cast<int>(players.size());
  p_.scorepad.setGameInfo(count, game.setup.playTo, game.setup.breakIn);
  for (int i = 0; i < count; ++i) {
    const PlayerRow& player = players[static_cast<size_t>(i)];
    p_.scorepad.setPlayer(i, player.PlayerName, player.PlayerIsComputer ? 0 : -1);
    p_.scorepad.setPlayerScore(i, player.PlayerScore);
  }
  p_.scorepad.setActivePlayer(0);
  p_.scorepad.show();
  p_.look.showGameLook();
  replay_ = std::make_unique<journal::WatchedReplay>(
      game, options, journal::WatchedServices{p_.board, p_.pacer, p_.sounds, p_.scorepad, &p_.animationDice});
  const journal::BoardPicture start = journal::startingPicture(replay_->state());
  p_.board.setPlayerName(start.playerName);
  p_.board.setStatus(start.status);
  p_.board.setTurnScore(0);
  p_.board.setRollEnabled(start.rollEnabled);
  p_.board.setPassEnabled(false);
  // Read before the title changes. It is kept untrimmed, so finish() puts back exactly what was
  // there.
  savedTitle_ = p_.window.windowTitle();
  p_.window.setWindowTitle(tr("%1 - Replay (Esc stops it)").arg(savedTitle_.trimmed()));
  qApp->installEventFilter(this);
  timer_->start(stepMilliseconds(speed));
  return true;
}

size_t BoardReplay::played() const { return replay_ ? replay_->played() : 0; }

bool BoardReplay::step() {
  // A pause inside playNext() can let a timer tick in. That nested call returns true without
  // playing, since the outer action is still under way.
  if (!replay_ || stepping_) return replay_ != nullptr;
  stepping_ = true;
  std::string problem;
  trapped("frmMain.replayStep", [&] { problem = replay_->playNext(); });
  stepping_ = false;
  // A stop asked for during the action comes first: no message is shown, even if that action
  // reported a problem or was the last.
  if (stopAfterStep_) {
    finish({});
    return false;
  }
  if (!problem.empty()) {
    finish(qs(problem));
    return false;
  }
  if (replay_->finished()) {
    // Stopped before the message, or ticks arriving while it is open would call step() again.
    timer_->stop();
    p_.prompts.messageBox(tr("The replay is over.").toStdString(), MsgButtons::Ok, MsgIcon::Information,
                          tr("Replay").toStdString());
    finish({});
    return false;
  }
  return true;
}

void BoardReplay::stop() {
  if (!replay_) return;
  // An action is under way (a pause inside it lets Escape in): the replay ends after it.
  if (stepping_) {
    // Calling finish() here would destroy replay_ while its playNext() is still on the stack.
    stopAfterStep_ = true;
    return;
  }
  finish({});
}

void BoardReplay::finish(const QString& problem) {
  timer_->stop();
  qApp->removeEventFilter(this);
  replay_.reset();
  stopAfterStep_ = false;
  p_.window.setWindowTitle(savedTitle_);
  // Clean, as between games: no dice, markers or texts, "New Game".
  p_.look.showGameOver();  // the last-round caption and the status line back in place
  p_.look.showNoGame();
  p_.scorepad.setActivePlayer(kNoPlayer);
  p_.scorepad.close();
  if (!problem.isEmpty()) {
    p_.prompts.messageBox(tr("The replay stopped: %1").arg(problem).toStdString(), MsgButtons::Ok, MsgIcon::Exclamation,
                          tr("Replay").toStdString());
  }
  // Emitted last, so a listener finds running() false and the title restored.
  emit ended(problem);
}

// The main window's clicks and keys would reach the game on the board, which
// is not this one; only Escape gets through, and ends the replay.
bool BoardReplay::eventFilter(QObject* watched, QEvent* event) {
  if (!replay_) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // The filter sits on the application and sees events for all its objects. Other top-level
  // windows, such as a message box, keep their input.
  if (!widget || widget->window() != &p_.window) return false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      // A held Escape counts once; the other keys are swallowed by the return below.
      if (key->key() == Qt::Key_Escape && !key->isAutoRepeat()) stop();
      return true;
    }
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride: return true;
    default: return false;
  }
}

}  // namespace tp
