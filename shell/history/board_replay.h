#pragma once
// A finished game watched again on the main window's board, roll by roll, at
// one of the computer players' speeds: the recorded actions go through the
// rules on the window's own board, scorepad and sounds, so they show what
// they showed when the game was played. While it runs, the main window takes
// no clicks or keys but Escape, which ends it. At its end (or at Escape) the
// board is left clean, as before a game: no dice, no scores, "New Game".
//
//   BoardReplay replay(parts);
//   replay.start(journal.load(id), speed::Fast);   // false: a game is on the board
//   connect(&replay, &BoardReplay::ended, ...);

#include <QObject>
#include <QString>
#include <memory>

#include "game/board.h"
#include "game/game_state.h"
#include "game/play_options.h"
#include "game/services.h"
#include "journal/recorded_game.h"
#include "platform/pacer.h"
#include "platform/prompts.h"

class QTimer;
class QWidget;

namespace tp {

class BoardLook;

namespace journal {
class WatchedReplay;
}  // namespace journal

class BoardReplay final : public QObject {
  Q_OBJECT
 public:
  struct Parts {
    QWidget& window;  // the main window: its input is held while the replay runs
    Board& board;
    BoardLook& look;
    Scorepad& scorepad;
    Pacer& pacer;
    SoundEffects& sounds;
    DieSource& animationDice;  // the faces the dice tumble through (never recorded)
    Prompts& prompts;
    const GameState& liveGame;  // a game on the board is never covered by a replay
  };

  explicit BoardReplay(Parts parts, QObject* parent = nullptr);
  ~BoardReplay() override;

  // The time between two actions at each speed (speed::Normal, Fast, Ridiculous).
  static int stepMilliseconds(int32_t speed);

  // Starts watching `game` (a finished one) with the board's `options`
  // (markers, sounds); false when a game is being played on the board.
  bool start(const journal::RecordedGame& game, PlayOptions options, int32_t speed);
  bool running() const { return replay_ != nullptr; }
  // The recorded actions played so far.
  size_t played() const;
  // Plays the next action at once (the timer's step); false once the replay has ended.
  bool step();
  // Ends the replay now and leaves the board clean.
  void stop();

 signals:
  // The replay ended: watched to its end, stopped, or stopped by an action that
  // no longer fits the rules (`problem`, in English, empty otherwise).
  void ended(const QString& problem);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void finish(const QString& problem);

  Parts p_;
  std::unique_ptr<journal::WatchedReplay> replay_;
  QTimer* timer_ = nullptr;
  QString savedTitle_;
  bool stepping_ = false;
  bool stopAfterStep_ = false;
};

}  // namespace tp
