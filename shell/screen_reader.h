#pragma once
// What a screen reader says about the main window: names and descriptions of its controls,
// the dice by face and row, and the turn score and status line as they change.

#include <QString>

class QMenu;
class QWidget;

namespace tp {

class BoardView;

// "Die 3: five, in play", "Die 2: one, in play, scores", "Kept die 1: two, kept", "Die 4:
// no die". index is the die's control index: 0-5 in the rolling row, 10-15 in the kept row;
// face 1-6, or 0 for none; `scores` while its scoring marker is up.
QString dieAccessibleName(int index, int face, bool scores = false);

// "Score this turn: 350".
QString turnScoreAccessibleName(const QString& score);

// "Current player: Ann".
QString playerAccessibleName(const QString& player);

// Names and describes the main window, the board's controls once it is built, and the two menus.
void describeMainWindow(QWidget& window);
void describeBoard(BoardView& board);
void describeMenus(QMenu& game, QMenu& help);

}  // namespace tp
