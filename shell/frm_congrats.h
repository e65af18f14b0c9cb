#pragma once
// The congratulations window over the main window at the end of a game: the
// winner's name, and the choice of the same game, a different game or quitting.

#include <QDialog>
#include <QPixmap>
#include <optional>
#include <string>

class QLabel;

namespace tp {

class Pacer;
class PipButton;
class SoundEffects;

class FrmCongrats : public QDialog {
  Q_OBJECT
 public:
  // What the player chose.
  enum class Answer { SameGame, DifferentGame, Quit };

  // Over `mainWindow`, which it covers exactly, for the winner `winnerName`.
  FrmCongrats(QWidget& mainWindow, std::string winnerName, Pacer& pacer, SoundEffects& sounds);

  void Form_Load();
  void Form_Activate();
  void cmdSameGame_Click();
  void cmdDifferentGame_Click();
  void cmdQuit_Click();

  // Shows the window modally until one of its buttons is pressed; nothing
  // when it was closed some other way.
  std::optional<Answer> ask();

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // Escape and the window manager's close: one of the three buttons must be
  // chosen, or the board would be left with no way on.
  void reject() override {}

 private:
  void answer(Answer chosen);

  QWidget& mainWindow_;
  std::string winnerName_;
  Pacer& pacer_;
  SoundEffects& sounds_;
  QPixmap picture_;
  std::optional<Answer> answer_;

  QLabel* lblWinner = nullptr;
  PipButton* cmdSameGame = nullptr;
  PipButton* cmdDifferentGame = nullptr;
  PipButton* cmdQuit = nullptr;
};

}  // namespace tp
