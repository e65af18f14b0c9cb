#pragma once
// "Customize Sounds": the player picks, tests and restores the sound of each
// of the eight events. The dialog works on a copy of the eight files; "OK"
// stores it, "Cancel" forgets it. Backspace, wherever the focus is, puts the
// default recordings back into the copy.

#include <QDialog>
#include <array>
#include <string>

class QLineEdit;
class QListWidget;

namespace tp {

class GameSettings;
class PipButton;
class Prompts;
class SoundFx;

class FrmCustomizeSounds : public QDialog {
  Q_OBJECT
 public:
  // Over `owner`; the eight files are `settings`', "Test" plays through `sounds`.
  FrmCustomizeSounds(QWidget* owner, GameSettings& settings, SoundFx& sounds, Prompts& prompts);
  ~FrmCustomizeSounds() override;

  void Form_Load();
  void lstEvents_Click();
  void cmdBrowse_Click();
  void cmdTest_Click();
  void cmdOK_Click();
  void cmdCancel_Click();
  void Form_KeyDown(int KeyCode);

  // The working file of each list entry.
  const std::array<std::string, 8>& workingFiles() const { return working_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void showSelectedFile();
  std::size_t selected() const;
  // Where "Browse..." starts.
  QString browseFolder() const;

  GameSettings& settings_;
  SoundFx& sounds_;
  Prompts& prompts_;
  std::array<std::string, 8> working_;

  QListWidget* lstEvents = nullptr;
  QLineEdit* txtSound = nullptr;
  PipButton* cmdBrowse = nullptr;
  PipButton* cmdTest = nullptr;
  PipButton* cmdOK = nullptr;
  PipButton* cmdCancel = nullptr;
};

}  // namespace tp
