#include "shell/history/history_windows.h"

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

void HistoryWindows::showHistory(QWidget& over, std::optional<int64_t> chosen, bool later) {
  trapped("frmMain.mnuHistory_Click", [&] {
    journal::Journal* journal = journal_();
    if (!journal) {
      parts_.prompts.messageBox(
          FrmHistory::tr("No history can be shown: the game journal could not be opened, so games are not kept.")
              .toStdString(),
          MsgButtons::Ok, MsgIcon::Exclamation, FrmHistory::tr("Tumblepip - History").toStdString());
      return;
    }
    if (replay_->running()) return;
    FrmHistory window(over, *journal, parts_.prompts, settings_.ComputerSpeed());
    if (chosen) window.choose(*chosen);
    const std::optional<FrmHistory::ReplayRequest> asked = window.ask();
    if (!asked) return;
    const auto run = [this, request = *asked] { startReplay(request.game, request.speed); };
    if (later)
      QTimer::singleShot(0, this, run);
    else
      run();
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
