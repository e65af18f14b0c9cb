#pragma once
// The main window's two menus, Game and Help. Neither sits in a menu bar: each
// pops up below its label on the board (or by F10, Alt+G and Alt+H). The Game
// menu starts a new game through the flow of a game, opens the options and
// the coach, the statistics and the history of the games played, and ends the program; the Help menu opens
// the help pages, the welcome window, the update check and the about window.

#include <QObject>
#include <string>

class QAction;
class QMenu;
class QWidget;

namespace tp {

class BoardView;
class GameFlow;
class HelpPages;
class UpdatePrompts;

class MainMenus : public QObject {
  Q_OBJECT
 public:
  // The menus of `window`, popped up at the labels of `board`. The about
  // window shows `versionText`.
  MainMenus(QWidget& window, BoardView& board, GameFlow& flow, HelpPages& help, UpdatePrompts& updates,
            std::string versionText);

  void lblMnuGame_Click();
  void lblMnuHelp_Click();
  // The keys that pop the menus up: not while the options panel holds them.
  void openGameMenuByKey();
  void openHelpMenuByKey();

  void mnuExit_Click();
  void mnuStatistics_Click();
  void mnuHistory_Click();
  void mnuCheckUpdates_Click();
  void mnuHowToPlay_Click();
  void mnuGoHelp_Click();
  void mnuShowWelcome_Click();
  void mnuAbout_Click();

  // The tick of "Coach  (H)".
  void setCoachChecked(bool shown);

 signals:
  // "Options...", "Coach" and "Show Welcome Window": other parts of the window answer them.
  void optionsRequested();
  void coachToggled();
  void welcomeRequested();
  // "Statistics": the window that reads the game journal.
  void statisticsRequested();
  // "History": the window of the games the journal keeps.
  void historyRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();

  QWidget& window_;
  BoardView& board_;
  GameFlow& flow_;
  HelpPages& help_;
  UpdatePrompts& updates_;
  std::string versionText_;

  QMenu* mnuGame = nullptr;
  QMenu* mnuHelpMe = nullptr;
  QAction* mnuNewGame = nullptr;
  QAction* mnuOptions = nullptr;
  QAction* mnuCoach = nullptr;
  QAction* mnuStatistics = nullptr;
  QAction* mnuHistory = nullptr;
  QAction* mnuExit = nullptr;
  QAction* mnuHowToPlay = nullptr;
  QAction* mnuGoHelp = nullptr;
  QAction* mnuShowWelcome = nullptr;
  QAction* mnuCheckUpdates = nullptr;
  QAction* mnuAbout = nullptr;
};

}  // namespace tp
