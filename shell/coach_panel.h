#pragma once
// The coach: a panel on the right of the main window that shows, for a
// person's turn, what each way of setting dice aside from the roll is worth
// and whether to bank or roll (see coach_advice.h). The main window asks it to
// refresh whenever the status line changes, which every roll, set-aside,
// undo and pass does; the refresh runs once the action is over, so it never
// shows a roll half drawn, and it has nothing to say during a computer
// player's turn. It only reads the game.
//
// A person who sees the coach during one of their turns plays that game
// without the high score lists; the first time in a run, the coach says so.

#include <QFrame>

#include "shell/coach_advice.h"

class QLabel;

namespace tp {

class Game;
class Prompts;

class CoachPanel : public QFrame {
  Q_OBJECT
 public:
  // Looks at `game`; tells the player through `prompts` what its help costs.
  CoachPanel(Game& game, Prompts& prompts, QWidget* parent);

  // Refreshes when control returns to the event loop; several requests make one refresh.
  void refreshSoon();
  void refresh();

  const CoachAdvice& advice() const { return advice_; }
  // The panel's text as shown, tags removed.
  QString shownText() const;

  static constexpr int kWidthTwips = 3900;

 private:
  void markPersonHelped();

  Game& game_;
  Prompts& prompts_;
  QLabel* heading_ = nullptr;
  QLabel* body_ = nullptr;
  CoachAdvice advice_;
  bool refreshPending_ = false;
  bool toldAboutScores_ = false;
};

}  // namespace tp
