#pragma once
// The options panel that slides out on the left of the main window: computer
// speed, sorting and marking of dice, sound on or off (with "Customize"), and
// the theme (dice set, background, text colour) with a live preview. "Save"
// stores everything through GameSettings; "Cancel" puts the previous theme back.
//
// While the panel is open OptionsOpen is set, so a computer turn waits, and
// the board's own controls are held. The panel reaches the main window only
// through its two seams (options_host.h).

#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "settings/theme_files.h"
#include "shell/options/options_host.h"

class QButtonGroup;
class QCheckBox;
class QListWidget;
class QRadioButton;

namespace tp {

struct AppState;
class ClickableLabel;
class Game;
class GameSettings;
class Pacer;
class PipButton;
class Prompts;
class SoundFx;

class OptionsPanel : public QWidget {
  Q_OBJECT
 public:
  // What it uses of the program. The board shows the theme and its dice
  // (`game`'s board); `app` holds OptionsOpen and the user data folder.
  struct Parts {
    BoardTheme& board;
    SidePanelHost& room;
    Game& game;
    GameSettings& settings;
    SoundFx& sounds;
    Pacer& pacer;
    Prompts& prompts;
    AppState& app;
  };
  // Made hidden, as a child of the main window.
  OptionsPanel(Parts parts, QWidget* mainWindow);
  ~OptionsPanel() override;

  // Opens the panel ("Options" and "Options...").
  void cmdOptions_Click();
  void ARCmdSaveOptions_Click();
  void ARCmdCancelOptions_Click();
  void cmdCustomizeSounds_Click();

  void DisplayOptions();
  void SetAndSaveOptions();
  void cmdSkins_Click();
  void GetCurrentTheme();
  void lstSkin_Click();
  void cboDiceColor_Click();
  void lblColor_Click(int index);
  void ARCmdSaveTheme_Click();
  void ARCmdCancelTheme_Click();

  // The square carrying the check mark, or -1.
  int checkedSquare() const { return checkedSquare_; }

 private:
  void buildControls();
  void nameControls();
  void closePanel();
  // The dice set file of the selected dice entry; empty when none is selected.
  std::string selectedDiceFile() const;
  void redrawDiceRows();
  void colourTraysFor(const std::string& diceSetFile);
  // Tells the player that a picture would not load; the preview keeps what it showed.
  void pictureDidNotLoad(const std::string& file);
  void selectQuietly(QListWidget* list, int row);

  Parts p_;
  QButtonGroup* speedGroup_ = nullptr;

  std::array<QRadioButton*, 3> optComputerSpeed{};
  QCheckBox* chkSortDice = nullptr;
  QCheckBox* chkMarkScorers = nullptr;
  std::array<QRadioButton*, 2> optSound{};  // 0 "Off", 1 "On"
  PipButton* cmdCustomizeSounds = nullptr;
  QListWidget* cboDiceColor = nullptr;
  QListWidget* lstSkin = nullptr;
  std::array<ClickableLabel*, 8> lblColor{};
  PipButton* ARCmdSaveOptions = nullptr;
  PipButton* ARCmdCancelOptions = nullptr;

  // Taken when the panel opens.
  GameButtonStates buttonsAtOpening_;
  std::string backgroundAtOpening_;
  std::string diceSetAtOpening_;
  TrayColours traysAtOpening_;

  BackgroundListing backgrounds_;
  std::vector<std::string> diceSets_;
  int widthTwips_ = 0;    // as wide as its captions need, in twips
  bool filling_ = false;  // clicks on the lists are ignored while they are filled
  int shownBackgroundRow_ = 0;
  int shownDiceRow_ = -1;
  int checkedSquare_ = -1;
};

}  // namespace tp
