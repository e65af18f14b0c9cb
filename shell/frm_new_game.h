#pragma once
// The new-game dialog: how many players, their names, which seats the
// computer plays and in which style, the target and the break-in score. It
// saves the setup as the default and fills itself from it; "Play !!!" turns
// it into a new game. What it does on showing depends on DialogAnswer:
// empty (wait for the user), "SameGame" (keep this setup and play at once) or
// "RestartGame" (load the saved setup and play at once).

#include <QDialog>
#include <array>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tp {

class App;
class FrameBox;
class PipButton;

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
  std::string buildNameList(int n) const;
  std::string buildComputerList(int n) const;
  std::string buildStyleList(int n) const;
  void loadSavedSetup();

  App& app_;
  FrameBox* fraPlayers_ = nullptr;
  FrameBox* fraPlayTo_ = nullptr;
  FrameBox* fraBreakIn_ = nullptr;
  QLabel* lblName_ = nullptr;
  QLabel* lblComputer_ = nullptr;
  QLabel* lblStyle_ = nullptr;
  bool computerStart_ = false;
  bool unloaded_ = false;
};

}  // namespace tp
