#pragma once
// "Way to go !!!": a player just made a top-ten list; view the lists now?
// It is given the entry as the lists give it, name¤place¤kind ("turn" for the
// single turns, "whoop" for the margins), and answers Yes or No; its "Don't
// ask me this again today." box is stored the moment it is clicked.

#include <QDialog>
#include <string>

class QLabel;

namespace tp {

class ClickableLabel;
class GameSettings;
class PipButton;

class FrmViewHRListYN : public QDialog {
  Q_OBJECT
 public:
  enum class Answer { Yes, No };

  // Centred on `mainWindow`, for the entry `nameSpotKind`.
  FrmViewHRListYN(QWidget& mainWindow, GameSettings& settings, std::string nameSpotKind);

  void Form_Load();
  void cmdYes_Click();
  void cmdNo_Click();
  void lblCheck_Click();
  void lblDontAsk_Click();

  // Shows the prompt modally; its close box answers No.
  Answer ask();

 private:
  QWidget& mainWindow_;
  GameSettings& settings_;
  std::string entry_;
  Answer answer_ = Answer::No;

  QLabel* lblWayToGo = nullptr;
  QLabel* lblMessage = nullptr;
  PipButton* cmdYes = nullptr;
  PipButton* cmdNo = nullptr;
  ClickableLabel* lblCheck = nullptr;
  ClickableLabel* lblDontAsk = nullptr;
};

}  // namespace tp
