#pragma once
// The one door through which a person's keys and clicks reach the rules: the
// Roll and Pass buttons, the dice and the trays, the digit keys, R, P and
// Backspace all come in here.
//
// An action runs to its end before the next input may act: a roll with its
// animation, a set-aside group, an undo, a pass with the farkle before it and
// the computer turns after it. The pauses of an action let no window event
// run, so what a person types or clicks meanwhile waits in the window
// system's queue and then acts on the finished state. The few places that do
// let events run in the middle of an action (the blinking last-round caption,
// a computer player between its steps, a message box) would hand that input
// over half-way; this door drops it instead. It drops it too while a computer
// player plays, or while the board shows no game: the dice and the two
// buttons are not the person's to use then.

#include <cstdint>

namespace tp {

class Game;

class PersonInput {
 public:
  explicit PersonInput(Game& game) : game_(game) {}

  // True when a person's input may act now.
  bool open() const;

  // The Roll button, the R key and keypad 0: rolls when the Roll button is enabled.
  void roll();
  // The Pass button, the P key and the keypad's decimal point.
  void pass();
  // A mouse button released on a die place (0-5 the rolling row, 10-15 the
  // kept row). Button: 1 left, 2 right.
  void clickDie(int16_t index, int16_t button, int16_t shift, float x, float y);
  // A mouse button released on a tray (0 the rolling row, 1 the kept row) outside its dice.
  void clickTray(int tray, int16_t button, int16_t shift, float x, float y);
  // A digit key 1-6: the first die in play showing that face, as a left click.
  void digit(int face);
  // Backspace: takes back the dice kept from the current roll.
  void undo();

 private:
  Game& game_;
};

}  // namespace tp
