#pragma once
// The "High Rollers" window: both top-ten lists side by side, read from the
// high score file, and "Reset List".

#include <QDialog>

#include "shell/clickable_label.h"

class QLabel;
class QTextEdit;

namespace tp {

class App;
class PipButton;

class FrmHighRollers : public QDialog {
  Q_OBJECT
 public:
  explicit FrmHighRollers(App& app);

  void Form_Load();
  void PopulateHighScoreBoxes();
  void lblReset_Click();
  void cmdOK_Click();
  // Reloads the main window's lists from the file.
  void OtherPopulateHSListBoxes();

  QLabel* lblHSTS = nullptr;
  QLabel* lblBMoV = nullptr;
  QTextEdit* txtHSTSList = nullptr;
  QTextEdit* txtBMoVList = nullptr;
  ClickableLabel* lblReset = nullptr;
  PipButton* cmdOK = nullptr;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  App& app_;
  QPixmap banner_;
  QPixmap dice_;
};

}  // namespace tp
