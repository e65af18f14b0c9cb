#pragma once
// The History window and the replays it starts, for the program: opened from
// the Game menu (or its key) over the main window, or from the congratulations
// window with the game just finished chosen. A replay asked for runs on the
// main window's board once the window that asked for it has closed.

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "journal/journal.h"
#include "shell/history/board_replay.h"

class QWidget;

namespace tp {

class GameSettings;

class HistoryWindows final : public QObject {
  Q_OBJECT
 public:
  // `journal` gives the game journal, or null while there is none (games unrecorded).
  HistoryWindows(BoardReplay::Parts replayParts, GameSettings& settings, std::function<journal::Journal*()> journal,
                 QObject* parent = nullptr);
  ~HistoryWindows() override;

  // The History window, modal over `over`, with game `chosen` chosen (the
  // newest without). True when the player asked there to watch a game: it
  // starts on the board once no modal window is left (the window that opened
  // the History, the congratulations window, closes first). A replay is
  // offered only when no game is being played, or the game on the board has
  // just ended (`gameJustEnded`: the congratulations window is up).
  bool showHistory(QWidget& over, std::optional<int64_t> chosen = std::nullopt, bool gameJustEnded = false);
  BoardReplay& replay() { return *replay_; }

 private:
  void startReplay(int64_t game, int32_t speed);
  void startWhenNoModalWindow(int64_t game, int32_t speed);

  BoardReplay::Parts parts_;
  GameSettings& settings_;
  std::function<journal::Journal*()> journal_;
  std::unique_ptr<BoardReplay> replay_;
};

}  // namespace tp
