// The library's windows on a real X server: a private Xvfb with openbox,
// driven by real key and mouse events (xdotool). Without Xvfb or xdotool the
// tests are skipped.

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

#include "x_server.h"

namespace tp::test {

namespace {
std::unique_ptr<QProcess> g_xvfb;
std::unique_ptr<QProcess> g_windowManager;
bool g_ready = false;

void stop(std::unique_ptr<QProcess>& process) {
  if (!process) return;
  process->terminate();
  if (!process->waitForFinished(3000)) process->kill();
  process->waitForFinished(1000);
  process.reset();
}
}  // namespace

bool xServerReady() { return g_ready; }

// Starts Xvfb on a free display (it names the display on its standard output)
// and a window manager on it, and points DISPLAY there.
static void startXServer() {
  if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty()) {
    return;
  }
  g_xvfb = std::make_unique<QProcess>();
  g_xvfb->start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
  if (!g_xvfb->waitForStarted(5000) || !g_xvfb->waitForReadyRead(10000)) return;
  const QByteArray display = ":" + g_xvfb->readAllStandardOutput().trimmed();
  qputenv("DISPLAY", display);
  if (!QStandardPaths::findExecutable("openbox").isEmpty()) {
    g_windowManager = std::make_unique<QProcess>();
    g_windowManager->start("openbox", {});
    g_windowManager->waitForStarted(5000);
    QThread::msleep(800);  // until it manages new windows
  }
  g_ready = true;
}

}  // namespace tp::test

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no server.
  if (!GTEST_FLAG_GET(list_tests)) tp::test::startXServer();
  qputenv("QT_QPA_PLATFORM", tp::test::xServerReady() ? "xcb" : "offscreen");
  int result = 0;
  {
    QApplication application(argc, argv);
    result = RUN_ALL_TESTS();
  }
  tp::test::stop(tp::test::g_windowManager);
  tp::test::stop(tp::test::g_xvfb);
  return result;
}
