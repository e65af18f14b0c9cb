#pragma once
// The board: the game area of the main window with the two rows of dice, the
// scoring markers and the divider, the buttons, the menu labels of the title
// strip, and the status and score labels. It is the one face of the game the
// rules, the flow of a game and the options panel each see through their own
// seam:
//   - Board (game/board.h): what a turn shows, at once;
//   - BoardLook (board_look.h): its look between games;
//   - BoardTheme (options/options_host.h): its theme and its own controls.
// It sends what the player does back as signals; the main window wires them
// to the rules' person input, the flow of a game and the program's windows.
//
// Each control carries its name as its object name, which is how the tests
// find them (findChild).

#include <QColor>
#include <array>
#include <optional>

#include "game/board.h"
#include "shell/board_look.h"
#include "shell/dice_clip.h"
#include "shell/game_area.h"
#include "shell/options/options_host.h"

class QLabel;

namespace tp {

class ClickableLabel;
class DiceTray;
class DieView;
class GameSettings;
class PipButton;

class BoardView : public GameArea, public Board, public BoardLook, public BoardTheme {
  Q_OBJECT
 public:
  // The saved dice set of `settings` is read once the first screen is up;
  // pictures the first screen does not show are kept in `cache`.
  BoardView(PictureCache cache, const GameSettings& settings);
  ~BoardView() override;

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

  // BoardLook
  void showNoGame() override;
  void showGameLook() override;
  void showGameOver() override;
  void showNewGameButton() override;
  void takeKeyboard() override;

  // BoardTheme
  void setWindowControlsEnabled(bool enabled) override;
  GameButtonStates gameButtons() const override;
  void setGameButtons(GameButtonStates states) override;
  bool showBackground(const std::string& file) override;
  bool loadDiceSet(const std::string& file) override;
  TrayColours trayColours() const override;
  void setTrayColours(const TrayColours& colours) override;
  void colourTrays(const QColor& colour) override;
  void setSampleDiceVisible(bool visible) override;
  void ResetForeColors(std::optional<QColor> DefaultColor = std::nullopt) override;

  // Puts the status line back where it stands outside the last round.
  void resetStatusLine();
  // The saved dice set is not on the first screen: it is read after the first
  // paint, or when a die is first shown, whichever comes first.
  void loadSavedDiceSetLater();
  // "Options", "High Rollers", "Exit" and the menus take input (not while the options panel is open).
  bool windowControlsEnabled() const;
  // Where a menu pops up: at the left edge of its label, just below it.
  QPoint belowGameLabel() const;
  QPoint belowHelpLabel() const;

  // The dice set's faces, cut from its picture.
  const DiceClip& diceClip() const { return diceClip_; }

 signals:
  // What the player does on the board.
  void rollClicked();
  void passClicked();
  // A mouse button released on a die place (0-5, 10-15) or on a row (0, 1) outside its dice.
  void dieReleased(int index, int button, int shift, float x, float y);
  void trayReleased(int row, int button, int shift, float x, float y);
  void newGameClicked();
  void optionsClicked();
  void highRollersClicked();
  void exitClicked();
  void gameMenuClicked();
  void helpMenuClicked();
  // The status line changed: every roll, set-aside, undo and pass ends by saying so.
  void statusChanged();
  // The first paint is on screen (queued after it): what it did not show may be loaded now.
  void firstPainted();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Gives the screen readers the names and descriptions of the controls.
  friend void describeBoard(BoardView& board);

  void buildControls();
  void nameControls();
  void connectControls();
  DieView* dieAt(int place) const;
  void loadSavedDiceSet();
  void ensureDiceSet();
  // The scoring markers and the divider are hidden on the first screen: their
  // art is read after the first paint, or when one is first shown.
  void ensureBoardArt();

  const GameSettings& settings_;
  DiceClip diceClip_;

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
  QWidget* picSampleDice = nullptr;
  QLabel* lblSampleDice = nullptr;

  // Where the status line stands outside the last round.
  static constexpr int kStatusTopTwips = 4620;
  // The status line's type size; a line too wide for it (a long translation) is set smaller.
  static constexpr qreal kStatusPoints = 15.75;
  // The type size of the labels under it ("Current Player:" and the name beside it).
  static constexpr qreal kLabelPoints = 11.25;

  int statusTopTwips_ = kStatusTopTwips;
  bool painted_ = false;
  bool diceSetPending_ = false;
  bool boardArtSet_ = false;
};

}  // namespace tp
