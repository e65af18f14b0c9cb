/*
 * Opens the History window and, when the player asks there to watch a game, carries that request
 * over to the board's BoardReplay. showHistory only schedules the replay: a timer polls until no
 * modal window is left, and startReplay then loads the game from the journal and starts it. The
 * journal is fetched afresh at each stage, and the game in progress is checked again before
 * starting, since both may change during the wait.
 */
#include "shell/history/history_windows.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "diagnostics/trap.h"
#include "settings/game_settings.h"
#include "shell/history/frm_history.h"
#include "shell/qt_text.h"

namespace tp {

HistoryWindows::HistoryWindows(BoardReplay::Parts replayParts, GameSettings& settings,
                               std::function<journal::Journal*()> journal, QObject* parent)
    : QObject(parent),
      parts_(replayParts),
      settings_(settings),
      journal_(std::move(journal)),
      replay_(std::make_unique<BoardReplay>(replayParts, this)) {}

HistoryWindows::~HistoryWindows() = default;

bool HistoryWindows::showHistory(QWidget& over, std::optional<int64_t> chosen, bool gameJustEnded) {
  bool asked = false;
  trapped("frmMain.showHistory", [&] {
    journal::Journal* journal = journal_();
    if (!journal) {
      parts_.prompts.messageBox(
          FrmHistory::tr("No history can be shown: the game journal could not be opened, so games are not kept.")
              .toStdString(),
          MsgButtons::Ok, MsgIcon::Exclamation, FrmHistory::tr("Tumblepip - History").toStdString());
      return;
    }
    // While a replay runs the window does not open, and the caller gets false as if nothing had
    // been asked.
    if (replay_->running()) return;
    FrmHistory window(over, *journal, parts_.prompts, settings_.ComputerSpeed());
    window.setReplayAllowed(gameJustEnded || !parts_.liveGame.gameInProgress());
    if (chosen) window.choose(*chosen);
    const std::optional<FrmHistory::ReplayRequest> request = window.ask();
    if (!request) return;
    // True means a replay has been scheduled, not that it started: startReplay can still turn it
    // down.
    asked = true;
    startWhenNoModalWindow(request->game, request->speed);
  });
  return asked;
}

void HistoryWindows::startWhenNoModalWindow(int64_t game, int32_t speed) {
  // Each try waits 30 ms and sets up the next while a modal window is up, so the wait has no
  // limit. With `this` as context the timer is dropped if this object is destroyed first.
  QTimer::singleShot(30, this, [this, game, speed] {
    if (QApplication::activeModalWidget())
      startWhenNoModalWindow(game, speed);
    else
      startReplay(game, speed);
  });
}

void HistoryWindows::startReplay(int64_t game, int32_t speed) {
  trapped("frmMain.startReplay", [&] {
    journal::Journal* journal = journal_();
    if (!journal) return;
    if (parts_.liveGame.gameInProgress()) {
      parts_.prompts.messageBox(
          BoardReplay::tr(
              "A game is being played on the board. A replay never covers it: watch this game once that game is over.")
              .toStdString(),
          MsgButtons::Ok, MsgIcon::Information, BoardReplay::tr("Replay").toStdString());
      return;
    }
    journal::RecordedGame recorded;
    // A load that throws is reported to the player here, and the replay is not started.
    try {
      recorded = journal->load(game);
    } catch (const std::exception& e) {
      parts_.prompts.messageBox(
          BoardReplay::tr("This game cannot be read from the journal: %1").arg(qs(e.what())).toStdString(),
          MsgButtons::Ok, MsgIcon::Exclamation, BoardReplay::tr("Replay").toStdString());
      return;
    }
    replay_->start(recorded, settings_.playOptions(), speed);
  });
}

}  // namespace tp
