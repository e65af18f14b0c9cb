#include "shell/main_keys.h"

#include <QKeyEvent>

#include "diagnostics/trap.h"
#include "game/person_input.h"
#include "shell/app_state.h"
#include "shell/game_flow.h"
#include "shell/key_codes.h"
#include "shell/main_menus.h"
#include "shell/side_panels.h"

namespace tp {

namespace {
// One key, whatever it types at the moment: its place, or its Qt key when it has none.
quint32 keyIdentity(const QKeyEvent& event) {
  const quint32 place = keyPlace(event);
  return place != 0 ? place : static_cast<quint32>(event.key());
}
}  // namespace

MainKeys::MainKeys(const AppState& app, Game& game, GameFlow& flow, MainMenus& menus, SidePanels& panels,
                   QObject* parent)
    : QObject(parent), app_(app), game_(game), flow_(flow), menus_(menus), panels_(panels) {}

void MainKeys::pressed(const QKeyEvent& event) {
  if (!event.isAutoRepeat()) keysDown_[keyIdentity(event)] = event.modifiers();
}

bool MainKeys::released(const QKeyEvent& event) {
  if (event.isAutoRepeat()) return true;
  const auto down = keysDown_.find(keyIdentity(event));
  if (down == keysDown_.end()) return false;
  const Qt::KeyboardModifiers modifiers = down->second;
  keysDown_.erase(down);
  const int code = virtualKeyCode(event.key(), modifiers, keyPlace(event));
  if (code == 0) return false;
  Form_KeyUp(code, shiftCode(modifiers));
  return true;
}

void MainKeys::Form_KeyUp(int KeyCode, int Shift) {
  trapped(
      "frmMain.Form_KeyUp(KeyCode,Shift)",
      [&] {
        // The person's keys go through the one door, which drops what arrives while a move runs.
        PersonInput person(game_);
        if (KeyCode == vk::Escape && app_.OptionsOpen) {
          // The panel is what the player is in: Escape leaves it as its Cancel does, not the game.
          emit optionsCancelRequested();
        } else if (KeyCode == vk::Escape) {
          emit escapePressed();
        } else if (KeyCode == vk::F2) {
          // While the options panel is open its own controls are the only actions.
          if (app_.OptionsOpen) return;
          if (Shift == shift::Shift)
            flow_.restartWithSavedSetup();
          else
            flow_.mnuNewGame_Click();
        } else if (KeyCode == vk::F3) {
          if (!app_.OptionsOpen) menus_.mnuStatistics_Click();
        } else if (KeyCode >= vk::Key1 && KeyCode <= vk::Key6) {
          person.digit(KeyCode - vk::Key0);
        } else if (KeyCode >= vk::Numpad1 && KeyCode <= vk::Numpad6) {
          person.digit(KeyCode - vk::Numpad0);
        } else if (KeyCode == vk::KeyR || KeyCode == vk::Numpad0) {
          person.roll();
        } else if (KeyCode == vk::KeyP || KeyCode == vk::Decimal) {
          person.pass();
        } else if (KeyCode == vk::F4 && Shift == 0) {
          if (!app_.OptionsOpen) menus_.mnuHistory_Click();
        } else if (KeyCode == vk::F1) {
          menus_.mnuGoHelp_Click();
        } else if (KeyCode == vk::F10 || (KeyCode == vk::KeyG && Shift == shift::Alt)) {
          menus_.openGameMenuByKey();
        } else if (KeyCode == vk::KeyH && Shift == shift::Alt) {
          menus_.openHelpMenuByKey();
        } else if (KeyCode == vk::KeyH && (Shift & (shift::Ctrl | shift::Alt)) == 0) {
          panels_.mnuCoach_Click();
        } else if (KeyCode == vk::Back) {
          person.undo();
        }
      },
      KeyCode, Shift);
}

}  // namespace tp
