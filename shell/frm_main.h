#pragma once
// The main window: the game board and the hub of the program. It shows the
// two dice rows, the status line, the current player and the turn score,
// carries the buttons, the two pop-up menus and the keys, and implements the
// Board through which the rules show a turn.

#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "game/board.h"
#include "game/person_input.h"
#include "shell/board_look.h"
#include "shell/clickable_label.h"
#include "shell/dice_clip.h"
#include "shell/options/options_host.h"

class QLabel;
class QMenu;
class QAction;

namespace tp {

class App;
class CoachPanel;
class DiceTray;
class DieView;
class GameArea;
class PipButton;
class FrmNewGame;

class FrmMain : public QWidget, public Board, public BoardLook, public OptionsHost {
  Q_OBJECT
 public:
  explicit FrmMain(App& app);
  ~FrmMain() override;

  // Board
  void showDie(int place, int face) override;
  void clearDie(int place) override;
  void setMarkerVisible(int position, bool visible) override;
  bool markerVisible(int position) const override;
  void showDivider(int slot) override;
  void hideDivider() override;
  void setRollEnabled(bool enabled) override;
  bool rollEnabled() const override;
  void setPassEnabled(bool enabled) override;
  bool passEnabled() const override;
  void setRollingRowEnabled(bool enabled) override;
  bool rollingRowEnabled() const override;
  void setStatus(std::string_view text) override;
  void setTurnScore(int32_t score) override;
  void setPlayerName(std::string_view text) override;
  void setLastRollCaption(std::string_view text) override;
  void setLastRollVisible(bool visible) override;
  bool lastRollVisible() const override;
  void moveStatusLine(int twipsDown) override;
  void beep() override;
  void setBusyCursor(bool busy) override;
  void repaint() override;

  // OptionsHost
  void showSidePanel(QWidget* panel, int widthTwips) override;
  void hideSidePanel() override;
  void setWindowControlsEnabled(bool enabled) override;
  GameButtonStates gameButtons() const override;
  void setGameButtons(GameButtonStates states) override;
  bool showBackground(const std::string& file) override;
  bool loadDiceSet(const std::string& file) override;
  TrayColours trayColours() const override;
  void setTrayColours(const TrayColours& colours) override;
  void colourTrays(const QColor& colour) override;
  void setSampleDiceVisible(bool visible) override;

  // Handlers
  void Form_Load();
  void Form_Activate();
  // True to cancel the closing.
  bool Form_Unload();
  void Form_KeyUp(int KeyCode, int Shift);
  void lblMnuGame_Click();
  void lblMnuHelp_Click();
  void cmdHighRollers_Click();
  void cmdExit_Click();
  void mnuExit_Click();
  // Shows or hides the coach (Game menu, H key) and remembers the choice.
  void mnuCoach_Click();
  // The coach panel widens the window on the right while it is shown.
  void setCoachShown(bool shown);
  bool coachShown() const;
  void mnuCheckUpdates_Click();
  void mnuHowToPlay_Click();
  void mnuGoHelp_Click();
  void mnuShowWelcome_Click();
  void mnuAbout_Click();
  // Recolours the game area's texts (DefaultColor omitted: they keep their colour).
  void ResetForeColors(std::optional<QColor> DefaultColor = std::nullopt) override;
  // BoardLook
  void showNoGame() override;
  void showGameLook() override;
  void showGameOver() override;
  void showNewGameButton() override;
  void takeKeyboard() override;
  // Puts the status line back where it stands outside the last round.
  void resetStatusLine();
  // Keeps the window inside its screen, with room on its right for the
  // scorepad where the screen has it, and the scorepad beside it.
  void keepOnScreen();

  // Shows the welcome window (set by the program; window tests may stand in for it).
  std::function<void()> showWelcome;
  // "Options" and "Options...": the options panel opens.
  std::function<void()> openOptions;
  // Escape while the options panel is open: the panel's "Cancel".
  std::function<void()> cancelOptions;
  // Called once the window's first paint is on screen: what the first
  // screen does not show is loaded then, not before it.
  std::function<void()> afterFirstPaint;

  // The dice set's faces, cut from its picture.
  DiceClip DiceClip_;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A control that loses the keyboard because it was hidden or disabled gives
  // it back to the board, not to the next button (Space would then press
  // "Options"); Tab and Shift+Tab move on as everywhere.
  bool focusNextPrevChild(bool next) override;

 private:
  // Gives the screen readers the names and descriptions of the controls.
  friend void describeMainWindow(FrmMain& window);

  void buildControls();
  void buildMenus();
  void connectControls();
  void nameControls();
  DieView* dieAt(int place) const;
  void loadSavedDiceSet();
  // The saved dice set is not on the first screen: it is read after the first
  // paint, or when a die is first shown, whichever comes first.
  void ensureDiceSet();
  // The scoring markers and the divider are hidden on the first screen: their
  // art is read after the first paint, or when one is first shown.
  void ensureBoardArt();
  void popUpMenu(QMenu* menu, QLabel* label);
  // The door of the person's keys and clicks into the rules.
  PersonInput personInput() const;

  // The controls. Each carries its name as its object name, which is how
  // the tests find them (findChild).
  GameArea* picGameTray = nullptr;
  DiceTray* picTray1 = nullptr;
  DiceTray* picTray2 = nullptr;
  std::array<QLabel*, 6> picMarker{};
  QLabel* pctDivider = nullptr;
  ClickableLabel* lblMnuGame = nullptr;
  ClickableLabel* lblMnuHelp = nullptr;
  PipButton* cmdRoll = nullptr;
  PipButton* cmdPassDice = nullptr;
  PipButton* ARCmdNewGame = nullptr;
  QLabel* lblStatus = nullptr;
  QLabel* lblLastRoll = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* lblPlayer = nullptr;
  QLabel* lblTurnScoreLabel = nullptr;
  QLabel* lblTurnScore = nullptr;
  PipButton* cmdOptions = nullptr;
  PipButton* cmdHighRollers = nullptr;
  PipButton* cmdExit = nullptr;
  QMenu* mnuGame = nullptr;
  QMenu* mnuHelpMe = nullptr;
  QAction* mnuNewGame = nullptr;
  QAction* mnuOptions = nullptr;
  QAction* mnuCoach = nullptr;
  QAction* mnuExit = nullptr;
  QAction* mnuHowToPlay = nullptr;
  QAction* mnuGoHelp = nullptr;
  QAction* mnuShowWelcome = nullptr;
  QAction* mnuCheckUpdates = nullptr;
  QAction* mnuAbout = nullptr;
  QWidget* picSampleDice = nullptr;
  QLabel* lblSampleDice = nullptr;
  CoachPanel* coachPanel = nullptr;

  App& app_;
  int statusTopTwips_ = 4620;
  // The status line's type size; a line too wide for it (a long translation) is set smaller.
  static constexpr qreal kStatusPoints = 15.75;
  // The type size of the labels under it ("Current Player:" and the name beside it).
  static constexpr qreal kLabelPoints = 11.25;
  // Keys whose press this window saw, with the modifiers held at the press.
  // A release acts only for these: a key pressed in another window (Escape
  // closing a dialog) must not act here when it is let go.
  std::map<quint32, Qt::KeyboardModifiers> keysDown_;
  QWidget* sidePanel_ = nullptr;  // the options panel while it is shown
  int sidePanelTwips_ = 0;
  bool painted_ = false;
  bool diceSetPending_ = false;
  bool boardArtSet_ = false;
};

}  // namespace tp
