// The game's windows on a 1280 x 1024 screen under a window manager, at each
// scale the suite runs at (1 here, 1.5 and 2 again by tests/CMakeLists.txt):
// every window lies inside the screen, the scorepad stands beside the main
// window wherever the screen has room for both, and neither the coach nor
// the options panel pushes the main window over it or off the screen. The
// screen as it looks is saved in the build's test-artifacts folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include "shell/frm_main.h"
#include "shell/frm_new_game.h"
#include "shell/game_flow.h"
#include "shell/help_viewer.h"
#include "shell/options/options_panel.h"
#include "shell/pip_button.h"
#include "shell/qt_prompts.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/gui_driver.h"
#include "support/library_windows.h"
#include "support/modal_watch.h"
#include "support/x_input.h"

namespace tp::test {
namespace {

// Waits until the window manager has framed and placed `window` as asked.
void letTheWindowManagerPlace(const QWidget& window) {
  (void)QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); }, 3000);
  settle();
  QTest::qWait(100);
}

// The share of `window`'s pixels that the screen shows as the window draws them
// (1 when nothing lies over it).
double shareInView(QWidget* window) {
  const qreal ratio = window->devicePixelRatioF();
  const QImage own = window->grab().toImage();
  const QRect onScreen(window->mapToGlobal(QPoint(0, 0)) * ratio, own.size());
  const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(onScreen);
  int same = 0;
  int all = 0;
  for (int y = 0; y < own.height(); y += 3) {
    for (int x = 0; x < own.width(); x += 3, ++all) {
      const QColor a = own.pixelColor(x, y);
      const QColor b = screen.pixelColor(x, y);
      same += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60;
    }
  }
  return all ? static_cast<double>(same) / all : 0;
}

std::string describe(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

// The main window and the scorepad inside the screen; side by side, not
// overlapping, whenever the screen is wide enough for both.
void expectBoardAndScorepadFit(const FrmMain& main, const std::string& when) {
  SCOPED_TRACE(when);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect board = main.frameGeometry();
  EXPECT_TRUE(area.contains(board)) << "the main window " << describe(board) << " leaves the screen " << describe(area);
  const QWidget* pad = libraryWindow("scorepad_win");
  ASSERT_NE(pad, nullptr);
  const QRect scores = pad->frameGeometry();
  EXPECT_TRUE(area.contains(scores)) << "the scorepad " << describe(scores) << " leaves the screen";
  if (board.width() + 5 + scores.width() <= area.width()) {
    EXPECT_FALSE(board.intersects(scores))
        << "the scorepad " << describe(scores) << " lies over the main window " << describe(board);
    EXPECT_EQ(scores.top(), board.top());
  }
}

TEST(ScreenFit, EveryWindowFitsAndTheScorepadStandsBesideTheBoardWhereThereIsRoom) {
  REQUIRE_X_SERVER();
  AppFixture f;
  FrmMain& main = f.mainWindow();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  startGame(f, {{{"Ann", false, 0}, {"Bob", true, 0}, {"Cy", false, 0}}});
  // The keyboard back with the board once the dialog has gone.
  ASSERT_TRUE(waitUntilActive(&main));
  letTheWindowManagerPlace(main);
  expectBoardAndScorepadFit(main, "a game begun");
  // Beside the board when nothing else is open: the screen has room for both at every scale.
  ASSERT_NE(libraryWindow("scorepad_win"), nullptr);
  EXPECT_EQ(libraryWindow("scorepad_win")->x(), main.frameGeometry().right() + 1 + 5);
  saveScreen("screen_game");

  ASSERT_TRUE(typeKeys({"h"}));
  settle();
  ASSERT_TRUE(f.mainWindow().sidePanels().coachShown());
  letTheWindowManagerPlace(main);
  expectBoardAndScorepadFit(main, "the coach shown");
  // A box over the board, answered: the scorepad is on top again, also where it lies over the board.
  AppFixture::onNextModal([](QDialog* box) {
    EXPECT_TRUE(waitUntilActive(box));
    EXPECT_TRUE(typeKeys({"Return"}));
  });
  QtPrompts().messageBox("The coach is open.", MsgButtons::Ok, MsgIcon::Information, "Coach");
  letTheWindowManagerPlace(main);
  EXPECT_GT(shareInView(libraryWindow("scorepad_win")), 0.95) << "the main window lies over the scorepad";
  saveScreen("screen_coach");
  ASSERT_TRUE(typeKeys({"h"}));
  settle();
  letTheWindowManagerPlace(main);
  expectBoardAndScorepadFit(main, "the coach hidden");

  ASSERT_TRUE(clickOn(control<PipButton>(main, "cmdOptions")));
  settle();
  ASSERT_TRUE(f.appState().OptionsOpen);
  letTheWindowManagerPlace(main);
  expectBoardAndScorepadFit(main, "the options panel open");
  saveScreen("screen_options");
  ASSERT_TRUE(typeKeys({"Escape"}));
  settle();
  letTheWindowManagerPlace(main);
  expectBoardAndScorepadFit(main, "the options panel closed");

  control<QAction>(main, "mnuGoHelp")->trigger();
  HelpViewer& help = f.helpViewer();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&help, 5000));
  letTheWindowManagerPlace(help);
  EXPECT_TRUE(area.contains(help.frameGeometry()))
      << "the help window " << describe(help.frameGeometry()) << " on the screen " << describe(area);
  saveScreen("screen_help");
  help.close();

  // The lists and the welcome window, modal over the board.
  for (const char* window : {"High Rollers", "welcome"}) {
    bool checked = false;
    AppFixture::onNextModal([&](QDialog* dialog) {
      letTheWindowManagerPlace(*dialog);
      EXPECT_TRUE(area.contains(dialog->frameGeometry()))
          << "the " << window << " window " << describe(dialog->frameGeometry()) << " on the screen " << describe(area);
      saveScreen(QString("screen_%1").arg(window).replace(' ', '_'));
      checked = true;
      dismissModal(dialog);
    });
    if (std::string(window) == "welcome")
      f.showWelcome();
    else
      f.highScoreWindows().showHighRollers();
    EXPECT_TRUE(checked) << window;
  }

  bool dialogChecked = false;
  AppFixture::onNextModal([&](QDialog* dialog) {
    letTheWindowManagerPlace(*dialog);
    EXPECT_TRUE(area.contains(dialog->frameGeometry()))
        << "the new-game dialog " << describe(dialog->frameGeometry()) << " on the screen " << describe(area);
    saveScreen("screen_new_game");
    dialogChecked = true;
    dialog->reject();
  });
  f.flow().mnuNewGame_Click();  // "Quit?" is answered Yes
  EXPECT_TRUE(dialogChecked);
}

}  // namespace
}  // namespace tp::test
