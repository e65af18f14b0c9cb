#pragma once
// The panels beside the board: the options panel on its left (shell/options/)
// and the coach on its right (coach_panel.h). Each widens the main window
// while it is shown, and the board stays where it stood on the screen.

#include <QObject>

#include "settings/game_settings.h"
#include "shell/options/options_host.h"

class QWidget;

namespace tp {

class BoardView;
class CoachPanel;
class Game;
class Prompts;

class SidePanels : public QObject, public SidePanelHost {
  Q_OBJECT
 public:
  // Beside `board` in `window`. The coach reads `game`, tells the player
  // through `prompts` what its help costs, and is remembered in `settings`.
  SidePanels(QWidget& window, BoardView& board, Game& game, Prompts& prompts, GameSettings& settings);

  // SidePanelHost: the options panel.
  void showSidePanel(QWidget* panel, int widthTwips) override;
  void hideSidePanel() override;

  // Shows or hides the coach (Game menu, H key) and remembers the choice.
  void mnuCoach_Click();
  // The coach panel widens the window on the right while it is shown; it is
  // made when first shown (it is not on the first screen).
  void setCoachShown(bool shown);
  bool coachShown() const;
  // The turn changed: the coach, if shown, looks at it again once the action is over.
  void refreshCoachSoon();

 signals:
  // The window changed its width or place: it keeps inside its screen.
  void windowResized();
  void coachShownChanged(bool shown);

 private:
  QWidget& window_;
  BoardView& board_;
  Game& game_;
  Prompts& prompts_;
  GameSettings& settings_;
  GameSettings::Listening coachSetting_;
  CoachPanel* coachPanel_ = nullptr;
  QWidget* sidePanel_ = nullptr;  // the options panel while it is shown
  int sidePanelTwips_ = 0;
};

}  // namespace tp
