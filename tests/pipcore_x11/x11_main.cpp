// The library's windows on a real X server: a private Xvfb with openbox,
// driven by real key and mouse events (xdotool). Without Xvfb or xdotool the
// tests are skipped, saying why.

#include <gtest/gtest.h>
#include <QApplication>

#include "support/x_input.h"
#include "support/x_server.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  tp::test::XServer server;
  if (GTEST_FLAG_GET(list_tests)) {
    tp::test::setNoXServerReason("listing only");
  } else if (tp::test::findOnPath("xdotool").empty()) {
    tp::test::setNoXServerReason("xdotool is not installed (scripts/install-deps.sh installs it)");
  } else if (!server.start()) {
    tp::test::setNoXServerReason(server.why());
  }
  qputenv("QT_QPA_PLATFORM", tp::test::noXServerReason().empty() ? "xcb" : "offscreen");
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
