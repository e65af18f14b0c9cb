#pragma once
// A walk through every window of the game as a player first meets it, offscreen:
// the main window without a game, its two menus, a turn in play with the
// scorepad, the options panel, and each dialog and library window. The tests
// that look at all windows (the accessibility dump, the pictures) take the same
// walk, so a new window added here reaches all of them.

#include <functional>

#include <QString>
#include <QWidget>

#include "support/app_fixture.h"

namespace tp::test {

// Calls `visit` with a short title ("High Rollers") and each window while it is shown.
void visitEveryWindow(AppFixture& f, const std::function<void(const QString& title, QWidget& window)>& visit);

}  // namespace tp::test
