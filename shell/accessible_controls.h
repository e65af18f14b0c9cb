#pragma once
// How a screen reader sees the game's own controls: the drawn buttons, the
// labels made controls, the dice, the board and the main window. Each says
// its role (a button, a check box, a radio button, a frame), its name and
// state, and offers its action (press, toggle) with the keys that do the same.

#include <QString>

class QWidget;

namespace tp {

// The keys that do what `control`'s action does ("R", "Alt+G"): a screen
// reader tells them as the action's key binding.
void setKeyBinding(QWidget& control, const QString& keys);

// Makes the interfaces above the ones Qt gives these controls. Once, before the first window.
void installAccessibleControls();

}  // namespace tp
