#pragma once
// Who has the keyboard on a real X server: a modal window that is up and has the
// focus, or the board itself. Real-input tests wait on these before they type, so
// a key never goes to a window that is only on its way.

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include "game/person_input.h"
#include "shell/board_view.h"
#include "support/app_fixture.h"

namespace tp::test {

// The modal window of type T when it is up and has the keyboard, or null.
template <class T>
T* modalWithKeys() {
  auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
  if (!modal || !modal->isVisible() || QGuiApplication::focusWindow() != modal->windowHandle()) return nullptr;
  return modal;
}

// No modal window, and the main window has the keyboard.
inline bool boardHasKeys(const AppFixture& f) {
  return !QApplication::activeModalWidget() && QGuiApplication::focusWindow() == f.mainWindow().windowHandle();
}

// The board has the keyboard and waits for the person in `seat` to roll.
inline bool personToRoll(const AppFixture& f, int seat) {
  const GameState& s = f.state();
  return boardHasKeys(f) && PersonInput(f.game()).open() && s.WhoTurn == seat && f.board().rollEnabled() &&
         s.TurnPhase == Phase::r;
}

}  // namespace tp::test
