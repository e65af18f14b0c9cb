#pragma once
// The congratulations window over the main window at the end of a game: the
// winner's name, and the choice of the same game, a different game or quitting.
// F4 opens the History with the game just finished, as a small hint says.

#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <functional>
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
  // Opens the History over this window; true when the player asked there to
  // watch a game on the board, which this window then leaves to (no answer).
  using HistoryOpener = std::function<bool(QWidget& over)>;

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
  // Without one (no journal), there is no hint and F4 does nothing.
  void setHistoryOpener(HistoryOpener opener);
  void showHistory();

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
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
  QImage ribbonText_;  // drawn for the screen's density the first time it shows there
  std::optional<Answer> answer_;
  HistoryOpener history_;

  QLabel* lblWinner = nullptr;
  QLabel* lblHistoryHint = nullptr;
  PipButton* cmdSameGame = nullptr;
  PipButton* cmdDifferentGame = nullptr;
  PipButton* cmdQuit = nullptr;
};

}  // namespace tp
