// The tests of real window-system input: one Xvfb with openbox per test
// program, the program's windows on the xcb platform, input sent by xdotool.
// Without Xvfb every test skips, saying why.

#include <gtest/gtest.h>
#include <QApplication>
#include <cstring>

#include "shell/accessible_controls.h"
#include "shell/keyboard_focus.h"
#include "shell/window_look.h"
#include "support/x_input.h"
#include "support/x_server.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  bool listing = false;
  for (int i = 1; i < argc; ++i) listing = listing || std::strcmp(argv[i], "--gtest_list_tests") == 0;

  tp::test::XServer server;
  if (listing) {
    tp::test::setNoXServerReason("listing only");
  } else if (!server.start()) {
    tp::test::setNoXServerReason(server.why());
  }
  qputenv("QT_QPA_PLATFORM", tp::test::noXServerReason().empty() ? "xcb" : "offscreen");
  QApplication application(argc, argv);
  tp::installGameStyle();
  tp::installAccessibleControls();
  tp::installFontSubstitutes();
  return RUN_ALL_TESTS();
}
