#pragma once
// The congratulations window over the main window at the end of a game: the
// winner's name, and the choice of the same game, a different game or quitting.

#include <QDialog>

class QLabel;

namespace tp {

class App;
class PipButton;

class FrmCongrats : public QDialog {
  Q_OBJECT
 public:
  explicit FrmCongrats(App& app);

  void Form_Load();
  void Form_Activate();
  void cmdSameGame_Click();
  void cmdDifferentGame_Click();
  void cmdQuit_Click();

  QLabel* lblWinner = nullptr;
  PipButton* cmdSameGame = nullptr;
  PipButton* cmdDifferentGame = nullptr;
  PipButton* cmdQuit = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // Escape and the window manager's close: one of the three buttons must be
  // chosen, or the board would be left with no way on.
  void reject() override {}

 private:
  App& app_;
  QPixmap picture_;
};

}  // namespace tp
