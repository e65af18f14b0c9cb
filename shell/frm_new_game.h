#pragma once
// The new-game dialog: how many players, their names, which seats the
// computer plays and in which style, the target and the break-in score. It
// saves the setup as the default and fills itself from it; "Play !!!" turns
// it into a new game. Shown, it fills itself from the saved setup and waits
// for the user. The two restarts that play at once, "SameGame" (the game that
// just ended again) and "RestartGame" (Shift+F2: the saved setup), go through
// playAtOnce instead, which never shows the dialog: a window shown and hidden
// again at once would be given the keyboard by the window manager after it
// was hidden, and keep it from the board.

#include <QDialog>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tp {

class App;
class FrameBox;
class PipButton;

// What a game was set up with: the players in seating order, the target and the break-in.
struct GameSetup {
  std::vector<PlayerRow> players;
  int32_t playTo = 5000;
  int32_t breakIn = 500;
};
// The setup of the game in `s`.
GameSetup setupOf(const GameState& s);

class FrmNewGame : public QDialog {
  Q_OBJECT
 public:
  explicit FrmNewGame(App& app);
  ~FrmNewGame() override;

  void Form_Load();
  void Form_Activate();
  void optNumPlayers_Click(int index);
  void chkComputer_Click(int index);
  void TxtPlayerName_GotFocus(int index);
  void cmdPlay_Click();
  void cmdCancel_Click();
  void cmdSetDefault_Click();

  // The restarts: fills the dialog with `again` (the game that just ended,
  // for "Same Game") or else with the saved setup (Shift+F2), and plays it
  // without showing the dialog; DialogAnswer is cleared. False when Play did
  // not start the game (the all-computer question answered No): the dialog
  // must then be shown, and it shows what it holds now.
  bool playAtOnce(const std::optional<GameSetup>& again);

  // True once after a Play whose first player is a computer player: its turn
  // starts when the dialog has gone.
  bool takeComputerStart();
  // True after Cancel: the next showing loads the dialog afresh.
  bool unloaded() const { return unloaded_; }

  std::array<QRadioButton*, 8> optNumPlayers{};
  std::array<QRadioButton*, 2> optPlayTo{};
  std::array<QRadioButton*, 2> optBreakIn{};
  std::array<QLineEdit*, 8> TxtPlayerName{};
  std::array<QCheckBox*, 8> chkComputer{};
  std::array<QComboBox*, 8> cboStyle{};
  PipButton* cmdPlay = nullptr;
  PipButton* cmdCancel = nullptr;
  PipButton* cmdSetDefault = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void layOutForRows(int rows);
  int selectedPlayerCount() const;
  void loadSavedSetup();
  void showSetup(const GameSetup& setup);
  // Play; false when it stopped at the all-computer question.
  bool play();

  App& app_;
  FrameBox* fraPlayers_ = nullptr;
  FrameBox* fraPlayTo_ = nullptr;
  FrameBox* fraBreakIn_ = nullptr;
  QLabel* lblName_ = nullptr;
  QLabel* lblComputer_ = nullptr;
  QLabel* lblStyle_ = nullptr;
  bool computerStart_ = false;
  bool unloaded_ = false;
  // The next showing keeps the contents instead of loading the saved setup.
  bool keepContents_ = false;
};

}  // namespace tp
