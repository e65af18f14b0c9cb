#pragma once
// The "High Rollers" window: both top-ten lists side by side, read from the
// high score file, and "Reset List".

#include <QDialog>
#include <QImage>

#include "shell/clickable_label.h"

class QLabel;
class QListWidget;

namespace tp {

class HighScores;
class PipButton;
class Prompts;

class FrmHighRollers : public QDialog {
  Q_OBJECT
 public:
  // Its top left on `mainWindow`'s; the lists are `scores`', and "Reset List" asks through `prompts`.
  FrmHighRollers(QWidget& mainWindow, HighScores& scores, Prompts& prompts);

  void Form_Load();
  void PopulateHighScoreBoxes();
  void lblReset_Click();
  void cmdOK_Click();
  // Reloads the main window's lists from the file.
  void OtherPopulateHSListBoxes();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget& mainWindow_;
  HighScores& scores_;
  Prompts& prompts_;
  // The title in the player's language, drawn for the screen's density the first time it shows there.
  QImage title_;
  QPixmap dice_;

  QLabel* lblHSTS = nullptr;
  QLabel* lblBMoV = nullptr;
  QListWidget* txtHSTSList = nullptr;
  QListWidget* txtBMoVList = nullptr;
  ClickableLabel* lblReset = nullptr;
  PipButton* cmdOK = nullptr;
};

}  // namespace tp
