// The window tests run on one offscreen QApplication.

#include <gtest/gtest.h>
#include <QApplication>

#include "shell/accessible_controls.h"
#include "shell/keyboard_focus.h"
#include "shell/window_look.h"
#include "support/http_test_server.h"
#include "support/temp_folder.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  tp::installGameStyle();
  tp::installAccessibleControls();
  tp::installFontSubstitutes();
  // Nothing leaves the machine: both of the maker's hosts refuse at once
  // unless a test points them at its own server.
  const tp::test::RefusingPort nowhere;
  const tp::test::ScopedEnv webHost("TUMBLEPIP_WEB_HOST", nowhere.hostPort());
  const tp::test::ScopedEnv updateHost("TUMBLEPIP_UPDATE_HOST", nowhere.hostPort());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
