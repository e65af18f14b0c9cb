#pragma once
// What the flow of a game asks of the board outside a turn (game_flow.h):
// its look when a game is given up, when a game begins and when it has ended,
// and the keyboard back on it. The board implements it beside the rules' own
// seam (game/board.h), through which a turn shows itself.

namespace tp {

class BoardLook {
 public:
  virtual ~BoardLook() = default;

  // A game given up for a new one: "New Game" instead of Roll and Pass, no
  // dice, markers or texts, both rows disabled. Pass is disabled too: hidden,
  // the P key would still pass in the abandoned game.
  virtual void showNoGame() = 0;
  // A game about to start: Roll and Pass instead of "New Game", the rows
  // open, no dice, no markers, no last-round caption, the status line in its place.
  virtual void showGameLook() = 0;
  // A game over: no current player, no last-round caption, the status line
  // back in its place, and the keyboard on the board.
  virtual void showGameOver() = 0;
  // "Different Game": "New Game" in place of Roll and Pass.
  virtual void showNewGameButton() = 0;
  // The main window active, and the keyboard on the board.
  virtual void takeKeyboard() = 0;
};

}  // namespace tp
