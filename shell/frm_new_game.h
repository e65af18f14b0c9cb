#pragma once
// The new-game dialog: how many players, their names, which seats the
// computer plays and in which style, the target and the break-in score. It
// saves the setup as the default and fills itself from it. Shown, it waits for
// "Play !!!" or "Cancel" and answers which; the flow of a game (game_flow.h)
// then plays the setup it holds. The two restarts, "Same Game" (the game that
// just ended again) and Shift+F2 (the saved setup), go through playAtOnce,
// which never shows the dialog.
//
// Its option buttons set the game state's NumPlayers at once, and its loading
// of the saved setup the state's target and break-in, whether or not a game
// is then started.

#include <QDialog>
#include <array>
#include <optional>
#include <string>

#include "shell/game_setup.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tp {

class FrameBox;
class GameSettings;
class Pacer;
class PipButton;
class Prompts;

class FrmNewGame : public QDialog {
  Q_OBJECT
 public:
  enum class Answer { Play, Cancel };

  // Placed by `mainWindow`; reads and writes the saved setup in `settings`.
  FrmNewGame(QWidget& mainWindow, GameState& state, GameSettings& settings, Prompts& prompts, Pacer& pacer);
  ~FrmNewGame() override;

  void Form_Load();
  void Form_Activate();
  void optNumPlayers_Click(int index);
  void chkComputer_Click(int index);
  void TxtPlayerName_GotFocus(int index);
  void cmdPlay_Click();
  void cmdCancel_Click();
  void cmdSetDefault_Click();

  // Shows the dialog modally until Play or Cancel (the close box and Escape
  // are Cancel, which the flow answers by loading the dialog afresh next time).
  Answer ask();
  // The restarts: fills the dialog with `again` (the game that just ended,
  // for "Same Game") or else with the saved setup (Shift+F2), and presses
  // Play without showing the dialog. Cancel when Play stopped at the
  // all-computer question: the dialog must then be asked, and it shows what
  // it holds now.
  Answer playAtOnce(const std::optional<GameSetup>& again);

  // What Play starts: rows 0 to NumPlayers - 1 as the dialog shows them.
  GameSetup setup() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildControls();
  void nameControls();
  void layOutForRows(int rows);
  double widthFactor_ = 1.0;  // how much wider than drawn its captions make it
  int selectedPlayerCount() const;
  void loadSavedSetup();
  void showSetup(const GameSetup& setup);
  // Play's questions; false when the all-computer question was answered No.
  bool confirmPlay();

  QWidget& mainWindow_;
  GameState& state_;
  GameSettings& settings_;
  Prompts& prompts_;
  Pacer& pacer_;
  // The next showing keeps the contents instead of loading the saved setup.
  bool keepContents_ = false;

  std::array<QRadioButton*, 8> optNumPlayers{};
  std::array<QRadioButton*, 2> optPlayTo{};
  std::array<QRadioButton*, 2> optBreakIn{};
  std::array<QLineEdit*, 8> TxtPlayerName{};
  std::array<QCheckBox*, 8> chkComputer{};
  std::array<QComboBox*, 8> cboStyle{};
  PipButton* cmdPlay = nullptr;
  PipButton* cmdCancel = nullptr;
  PipButton* cmdSetDefault = nullptr;
  FrameBox* fraPlayers_ = nullptr;
  FrameBox* fraPlayTo_ = nullptr;
  FrameBox* fraBreakIn_ = nullptr;
  QLabel* lblName_ = nullptr;
  QLabel* lblComputer_ = nullptr;
  QLabel* lblStyle_ = nullptr;
};

}  // namespace tp
