// The library's windows on a real X server: a private Xvfb with openbox,
// driven by real key and mouse events (xdotool). Without Xvfb or xdotool the
// tests are skipped.

#include <QApplication>
#include <gtest/gtest.h>

#include "support/x_server.h"
#include "x_server.h"

namespace tp::test {

namespace {
bool g_ready = false;
}  // namespace

bool xServerReady() { return g_ready; }

}  // namespace tp::test

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  tp::test::XServer server;
  // Listing the tests needs no server.
  if (!GTEST_FLAG_GET(list_tests) && !tp::test::findOnPath("xdotool").empty()) {
    tp::test::g_ready = server.start();
  }
  qputenv("QT_QPA_PLATFORM", tp::test::xServerReady() ? "xcb" : "offscreen");
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
