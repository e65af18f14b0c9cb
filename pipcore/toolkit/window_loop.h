#pragma once
// The modal loop of the about and credits windows.

class QWidget;

namespace tp::pipcore {

// Runs the events of every window of the program, the game's included, until
// `window` is destroyed. The game's own loop goes on afterwards.
void RunWindowLoop(QWidget* window);

}  // namespace tp::pipcore
