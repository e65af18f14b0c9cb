#pragma once
// The main window: the frame of the board and of the panels beside it, whose
// closing ends the program. It is made of parts with one job each:
//   - the board (board_view.h): the dice, the buttons and the texts;
//   - the menus (main_menus.h) and the keyboard map (main_keys.h);
//   - the side panels (side_panels.h): the options panel and the coach.
// Itself it loads the saved theme, places the window on the screen, greets
// the player at its first activation and asks "Quit?" (through the flow of a
// game) when it closes while a game is on. What the program's other windows
// answer (the options panel, High Rollers, the welcome window) it asks for
// with a signal.

#include <QWidget>
#include <memory>
#include <string>

namespace tp {

struct AppState;
class BoardView;
class Game;
class GameFlow;
class GameSettings;
class HelpPages;
class HighScores;
class MainKeys;
class MainMenus;
class PipcoreScorepad;
class Prompts;
class SidePanels;
class UpdatePrompts;

class FrmMain : public QWidget {
  Q_OBJECT
 public:
  struct Parts {
    AppState& app;
    // The person's keys and clicks go to the game; new games to the flow.
    Game& game;
    GameFlow& flow;
    GameSettings& settings;
    HighScores& highScores;
    HelpPages& help;
    UpdatePrompts& updates;
    PipcoreScorepad& scorepad;
    Prompts& prompts;
    std::string versionText;
  };

  // The window around `board`, which it adopts.
  FrmMain(BoardView* board, Parts parts);
  ~FrmMain() override;

  // Handlers
  void Form_Load();
  void Form_Activate();
  // True to cancel the closing.
  bool Form_Unload();
  void cmdHighRollers_Click();
  void cmdExit_Click();

  // Keeps the window inside its screen, with room on its right for the
  // scorepad where the screen has it, and the scorepad beside it.
  void keepOnScreen();

  BoardView& board() { return *board_; }
  SidePanels& sidePanels() { return *panels_; }

 signals:
  // The program's other windows.
  void welcomeRequested();
  void optionsRequested();
  // Escape while the options panel is open: the panel's "Cancel".
  void optionsCancelRequested();
  void highRollersRequested();
  void statisticsRequested();
  void historyRequested();
  // The window's first paint is on screen: what the first screen does not
  // show is loaded then, not before it.
  void firstPainted();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  // A control that loses the keyboard because it was hidden or disabled gives
  // it back to the board, not to the next button (Space would then press
  // "Options"); Tab and Shift+Tab move on as everywhere.
  bool focusNextPrevChild(bool next) override;

 private:
  void connectParts();
  // Escape: every other window of the program closes, then this one.
  void closeEveryWindow();

  Parts p_;
  BoardView* board_;
  MainMenus* menus_ = nullptr;
  SidePanels* panels_ = nullptr;
  MainKeys* keys_ = nullptr;
};

}  // namespace tp
