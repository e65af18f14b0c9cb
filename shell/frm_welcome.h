#pragma once
// "How to Farkle": the welcome window. It offers the rules, the dice point
// values, tips and the maker's web site, and its tick box decides whether it
// greets the player at the next start. The box is written to the settings the
// moment it is clicked ("1" ticked, "0" not); closing writes nothing.

#include <QDialog>

#include "shell/clickable_label.h"

class QLabel;

namespace tp {

class GameSettings;
class HelpPages;
class PipButton;
class Prompts;
class UpdatePrompts;

class FrmWelcome : public QDialog {
  Q_OBJECT
 public:
  // Centred on `mainWindow`; the tick box is stored in `settings`, the help
  // pages open in `help`, the web site through `web`.
  FrmWelcome(QWidget& mainWindow, GameSettings& settings, HelpPages& help, Prompts& prompts, UpdatePrompts& web);

  void Form_Load();
  void lblCheck_Click();
  void lblShowWelcome_Click();
  void cmdLearn_Click();
  void cmdPoints_Click();
  void cmdTips_Click();
  void cmdWebSite_Click();
  void cmdExit_Click();

  // Every way of closing (the Start button, the close box, Escape) passes here once.
  void done(int result) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Form_Unload();
  void openHelp(std::string_view topic);

  QWidget& mainWindow_;
  GameSettings& settings_;
  HelpPages& help_;
  Prompts& prompts_;
  UpdatePrompts& web_;
  // Set when the player removes the tick in this window.
  bool unticked_ = false;
  bool unloaded_ = false;

  QLabel* Label2 = nullptr;
  PipButton* cmdLearn = nullptr;
  PipButton* cmdPoints = nullptr;
  PipButton* cmdTips = nullptr;
  PipButton* cmdWebSite = nullptr;
  PipButton* cmdExit = nullptr;
  ClickableLabel* lblCheck = nullptr;
  ClickableLabel* lblShowWelcome = nullptr;
};

}  // namespace tp
