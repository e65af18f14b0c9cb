#pragma once
// What a player does to the windows in window tests: clicks, keys on the main
// window, the new-game dialog filled in, and the dice a coming roll shows.

#include <Qt>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QWidget;

namespace tp {
class FrmMain;
class FrmNewGame;
}  // namespace tp

namespace tp::test {

class AppFixture;

// A left click in the middle of a control.
void click(QWidget* widget);
// A key pressed and released on the main window (the keyboard map acts on the release).
void pressKey(FrmMain& main, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Selects the whole text of a name box (Ctrl+A) and types `text` over it.
void typeName(QLineEdit* box, const std::string& text);
// Picks a style list's entry with the keyboard (Home, then Down `position` times).
void chooseStyle(QComboBox* list, int position);

struct SeatSetup {
  std::string name;
  bool computer = false;
  int style = 0;  // list position: 0 Normal ... 6 Moron
};

struct GameSetup {
  // Rows from the top. With onePlayer, the option "One" is chosen: row 0 is
  // the person and only the style of row 1 (the fixed opponent) is used.
  std::vector<SeatSetup> seats;
  bool onePlayer = false;
  bool playTo10000 = false;
  bool breakIn1000 = false;
};

// Fills the open dialog as a person would: the player count, names, computer boxes, styles and scores.
void fillNewGameDialog(FrmNewGame& dialog, const GameSetup& setup);

// Opens the new-game dialog with the main window's "New Game" button, fills it and presses Play.
void startGame(AppFixture& f, const GameSetup& setup);

// Everything a player can see of the game and the state behind it, as one
// text, so that "nothing changed" is one comparison with a readable difference.
std::string describeGame(AppFixture& f);

// The next roll of a person shows these faces (before sorting).
void nextPersonRollShows(AppFixture& f, const std::vector<int>& faces);
// The next roll of a computer player at the Ridiculous speed (no animation) shows these faces.
void nextQuickRollShows(AppFixture& f, const std::vector<int>& faces);

}  // namespace tp::test
