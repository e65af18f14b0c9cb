#include "game/person_input.h"

#include "game/game.h"

namespace tp {

namespace {
constexpr int16_t kLeftButton = 1;
constexpr float kKeyClickAt = 100;  // where a key's click "lands" on a die, in twips
}  // namespace

bool PersonInput::open() const {
  const GameState& s = game_.state();
  return !game_.moving() && s.gameInProgress() && !s.current().PlayerIsComputer &&
         game_.services().board.rollingRowEnabled();
}

void PersonInput::roll() {
  if (open() && game_.services().board.rollEnabled()) game_.cmdRoll_Click();
}

void PersonInput::pass() {
  if (open() && game_.services().board.passEnabled()) game_.cmdPassDice_Click();
}

void PersonInput::clickDie(int16_t index, int16_t button, int16_t shift, float x, float y) {
  if (open()) game_.Picture1_MouseUp(index, button, shift, x, y);
}

void PersonInput::clickTray(int tray, int16_t button, int16_t shift, float x, float y) {
  if (!open()) return;
  if (tray == 0)
    game_.picTray1_MouseUp(button, shift, x, y);
  else
    game_.picTray2_MouseUp(button, shift, x, y);
}

void PersonInput::digit(int face) {
  if (!open()) return;
  const GameState& s = game_.state();
  for (int p = 0; p < 6; ++p) {
    if (s.DiceInPlay[p] && s.DiceValue[p] == face) {
      game_.Picture1_MouseUp(static_cast<int16_t>(p), kLeftButton, 0, kKeyClickAt, kKeyClickAt);
      return;
    }
  }
}

void PersonInput::undo() {
  // One undo takes back every die of the roll; the other slots then find nothing to do.
  for (int16_t index = 10; index <= 15; ++index) {
    if (!open()) return;
    game_.Picture1_MouseUp(index, kLeftButton, 0, kKeyClickAt, kKeyClickAt);
  }
}

}  // namespace tp
