#pragma once
// "Way to go !!!": a player just made a top-ten list; view the lists now?
// Its input (name¤place¤kind) and its answer ("Yes"/"No") pass through DialogAnswer.

#include <QDialog>

#include "shell/clickable_label.h"

class QLabel;

namespace tp {

class App;
class PipButton;

class FrmViewHRListYN : public QDialog {
  Q_OBJECT
 public:
  explicit FrmViewHRListYN(App& app);

  void Form_Load();
  void cmdYes_Click();
  void cmdNo_Click();
  void lblCheck_Click();
  void lblDontAsk_Click();

  QLabel* lblWayToGo = nullptr;
  QLabel* lblMessage = nullptr;
  PipButton* cmdYes = nullptr;
  PipButton* cmdNo = nullptr;
  ClickableLabel* lblCheck = nullptr;
  ClickableLabel* lblDontAsk = nullptr;

 private:
  App& app_;
};

}  // namespace tp
