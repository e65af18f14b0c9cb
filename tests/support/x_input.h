#pragma once
// Real input through the X server (XTEST, sent by xdotool from a separate
// process), so keys and clicks reach the program exactly as a person's do:
// queued by the window system while the program is busy, with the focus and
// the keyboard layout of the moment. Each call returns once xdotool has sent
// everything, the program's event loop running all the while.

#include <QPoint>
#include <QStringList>
#include <string>

class QWidget;

namespace tp::test {

// Set by the X test program's main when no X server could be started.
const std::string& noXServerReason();
void setNoXServerReason(const std::string& reason);

// Skips the test when there is no X server (Xvfb not installed).
#define REQUIRE_X_SERVER()                                                                                        \
  do {                                                                                                            \
    if (!::tp::test::noXServerReason().empty()) GTEST_SKIP() << "No X server: " << ::tp::test::noXServerReason(); \
  } while (0)

// Runs xdotool with these arguments; false when it failed.
bool xdotool(const QStringList& args);
// Key names as xdotool knows them ("1", "r", "Escape", "shift+F2", "KP_Insert"),
// pressed and released one after another with `delayMs` between them.
bool typeKeys(const QStringList& keys, int delayMs = 15);
// Presses and releases keys one by one in this order: {"+Shift_L", "+F2", "-Shift_L", "-F2"}.
bool pressAndRelease(const QStringList& steps, int delayMs = 15);
// Where the middle of `widget` is on the X screen, in its device pixels.
QPoint screenPixelOf(const QWidget* widget);
// xdotool's commands that move the pointer to `at` and wait until it is there.
// (A --sync move to where the pointer already is waits 15 s for a move that never comes.)
QStringList pointerTo(QPoint at);
// Moves the pointer to the middle of `widget` and clicks `button` (1 left, 3 right) `times` times.
bool clickOn(QWidget* widget, int button = 1, int times = 1, int delayMs = 15);
// Switches the X server's keyboard layout ("us", "fr", "de").
bool setKeyboardLayout(const std::string& layout);

// Saves the whole X screen as the build's test-artifacts/<name>@<scale>x.png, for a person to look at.
void saveScreen(const QString& name);

// Waits until every input sent so far has reached the program and been handled.
void settle();
// Waits until the window is shown, exposed and active.
bool waitUntilActive(QWidget* window);

}  // namespace tp::test
