// Tab and dragging with real key and mouse events from the X server.

#include <gtest/gtest.h>
#include <QTest>

#include "support/library_windows.h"
#include "support/x_input.h"

namespace tp::test {
namespace {

// Real input, through the X server's test extension.
void send(const QStringList& arguments) { ASSERT_TRUE(xdotool(arguments)) << arguments.join(' ').toStdString(); }

// Presses at `from` and releases at `to` (window coordinates), moving in small steps.
void drag(QWidget* window, QPoint from, QPoint to) {
  // Both ends are turned into screen coordinates before the press. The window moves during the
  // drag, so mapping `to` later would add the distance already covered.
  const QPoint start = window->mapToGlobal(from);
  const QPoint end = window->mapToGlobal(to);
  send({"mousemove", QString::number(start.x()), QString::number(start.y())});
  send({"mousedown", "1"});
  // The pause lets the program take in the press before the first movement arrives.
  QTest::qWait(100);
  for (int step = 1; step <= 4; ++step) {
    // The last step lands exactly on `end`. A drag by (40, 30) passes through offsets (10, 8),
    // (20, 15) and (30, 23), rounded to whole pixels.
    const QPoint at = start + (end - start) * step / 4;
    send({"mousemove", QString::number(at.x()), QString::number(at.y())});
    QTest::qWait(50);
  }
  send({"mouseup", "1"});
  QTest::qWait(200);
}

class OnRealX : public ::testing::Test {
 protected:
  // The check stands in SetUp so that a skipped test never reaches its body, which needs real
  // input.
  void SetUp() override { REQUIRE_X_SERVER(); }
};

TEST_F(OnRealX, TabMovesTheFocusBetweenTheAboutButtons) {
  LibraryData data;
  onWindow("about_win", [](QWidget* about) {
    EXPECT_TRUE(QTest::qWaitForWindowActive(about));
    QAbstractButton* okay = buttonOf(about, "Okay");
    QAbstractButton* credits = buttonOf(about, "Credits");
    EXPECT_TRUE(okay->hasFocus());
    send({"key", "Tab"});
    // The key comes through the X server from another process, so the focus changes some time
    // after send returns. The test polls for up to two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return credits->hasFocus(); }, 2000));
    send({"key", "Tab"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return okay->hasFocus(); }, 2000));
    // The third Tab leaves Credits focused, so Return gives 1, where Okay would give 0.
    send({"key", "Tab"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return credits->hasFocus(); }, 2000));
    send({"key", "Return"});
  });
  EXPECT_EQ(library().ShowAboutWindow("1.0.0"), 1) << "Enter clicked the focused Credits";
}

TEST_F(OnRealX, TheAboutWindowIsDraggedByItsTextButNotByItsLinks) {
  LibraryData data;
  onWindow("about_win", [&](QWidget* about) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(about));
    // Gives the window time to settle, so that `start` is its final position.
    QTest::qWait(200);
    const QPoint start = about->pos();
    drag(about, QPoint(175, 70), QPoint(215, 100));
    EXPECT_TRUE(QTest::qWaitFor([&] { return about->pos() == start + QPoint(40, 30); }, 2000))
        << "at " << about->pos().x() << "," << about->pos().y();
    // The second drag is measured from where the first one left the window.
    const QPoint moved = about->pos();
    drag(about, QPoint(60, 105), QPoint(90, 125));  // on the site link's row
    EXPECT_EQ(about->pos(), moved);
    buttonOf(about, "Okay")->click();
  });
  library().ShowAboutWindow("1.0.0");
}

TEST_F(OnRealX, TheScorepadIsDraggedByAnyPointAndLeavesTheKeysAlone) {
  LibraryData data;
  QWidget owner;
  owner.setGeometry(100, 100, 300, 300);
  owner.show();
  // The owner must be active before the scorepad opens. Otherwise the later check could not show
  // that opening it left the activation alone.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
  library().ScorepadSetGameInfo(2, 5000, 500);
  library().ShowScorepadWindow(&owner);
  QWidget* pad = libraryWindow("scorepad_win");
  ASSERT_NE(pad, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(pad));
  QTest::qWait(200);
  EXPECT_TRUE(owner.isActiveWindow()) << "the board keeps the keys";
  const QPoint start = pad->pos();
  drag(pad, QPoint(100, 120), QPoint(130, 150));
  EXPECT_TRUE(QTest::qWaitFor([&] { return pad->pos() == start + QPoint(30, 30); }, 2000));
  library().CloseScorepadWindow();
}

}  // namespace
}  // namespace tp::test
