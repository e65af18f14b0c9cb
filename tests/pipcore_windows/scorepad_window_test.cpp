// The scorepad through the library's exports: its size by the player count,
// its place beside the main window, what it draws and when it redraws.

#include <gtest/gtest.h>
#include <QApplication>
#include <QEvent>
#include <QTest>
#include <memory>

#include "support/library_windows.h"

namespace tp::test {
namespace {

// qRgb sets full opacity, so a drawn pixel equals this only if it is opaque as well.
const QRgb kHighlight = qRgb(0x56, 0x0C, 0x60);

// Counts the paints a window gets.
class PaintCounter : public QObject {
 public:
  // Counting starts here, so a counter made after the window has opened leaves out the paints of
  // the opening.
  explicit PaintCounter(QWidget* window) { window->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    // Returning false passes the event on, so the window still paints while it is being counted.
    return false;
  }
};

// Each test gets its own data folder, and the scorepad is closed after it, even when an ASSERT
// ended it early. The library keeps the game, the place and the owner while the window is closed,
// so a test sets what it depends on. TearDown runs before the members are destroyed, so the window
// closes while its data folder still exists.
class Scorepad : public ::testing::Test {
 protected:
  void TearDown() override { library().CloseScorepadWindow(); }

  // A game of the given players, all at 0, nobody's turn; the scorepad open beside no window.
  void startGame(const std::vector<std::pair<std::string, bool>>& players) {
    library().ScorepadSetGameInfo(static_cast<int32_t>(players.size()), 5000, 500);
    library().ScorepadSetActivePlayer(-1);
    for (size_t i = 0; i < players.size(); ++i) {
      library().ScorepadSetPlayerScore(static_cast<int32_t>(i), 0);
      // The bool says whether a person plays the row: -1 stands for a person and 0 for a computer
      // player.
      library().ScorepadSetPlayer(static_cast<int32_t>(i), players[i].first, players[i].second ? -1 : 0);
    }
    library().ShowScorepadWindow(nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
  }

  // Looked up anew at each call, so it finds the window of the latest opening and gives null while
  // the scorepad is closed.
  static QWidget* window() { return libraryWindow("scorepad_win"); }

  // Row i as drawn (the whole 23-pixel line, edge to edge).
  static QImage row(int i) { return drawn(window()).copy(0, 88 + 23 * i, 210, 23); }

  // A point of row i that no text covers.
  static QRgb rowBackground(int i) { return drawn(window()).pixel(105, 88 + 23 * i + 1); }

  LibraryData data;
};

TEST_F(Scorepad, IsAsHighAsItsRowsNeed) {
  const struct {
    int players;
    // The rows start at y = 88, take 23 pixels each and leave 10 below: 88 + 23 * 2 + 10 = 144 for
    // two players.
    int height;
  } cases[] = {{1, 121}, {2, 144}, {5, 213}, {8, 282}};
  for (const auto& c : cases) {
    library().ScorepadSetGameInfo(c.players, 10000, 1000);
    // The window is not closed between the cases, so showing it again must also fit an open
    // scorepad to the new count.
    library().ShowScorepadWindow(nullptr);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->size(), QSize(210, c.height)) << c.players << " players";
    EXPECT_EQ(window()->windowTitle(), "Tumblepip Scorepad");
    EXPECT_TRUE(window()->windowFlags() & Qt::FramelessWindowHint);
  }
}

TEST_F(Scorepad, HighlightsTheActiveRowOnly) {
  startGame({{"Ann", true}, {"Bo", false}, {"Cy", true}});
  const struct {
    int active;
    // With three players the rows are 0 to 2, so 3 is the first index past the end. Like 99 and
    // -1, it highlights nothing.
    int highlighted;  // -1: none
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {99, -1}, {-1, -1}, {3, -1}};
  for (const auto& c : cases) {
    library().ScorepadSetActivePlayer(c.active);
    for (int i = 0; i < 3; ++i) {
      // Comparing the two conditions checks both ways: the active row has the colour and the other
      // rows do not.
      EXPECT_EQ(rowBackground(i) == kHighlight, i == c.highlighted) << "active " << c.active << ", row " << i;
    }
  }
}

TEST_F(Scorepad, RedrawsAtOnceWhenAScoreOrTheTurnChanges) {
  startGame({{"Ann", true}, {"Bo", true}});
  // No events are run between a call and the reading of the count, so a paint that was only
  // scheduled would not be counted.
  PaintCounter counter(window());
  library().ScorepadSetPlayerScore(1, 350);
  EXPECT_EQ(counter.paints, 1) << "painted before returning";
  library().ScorepadSetActivePlayer(1);
  EXPECT_EQ(counter.paints, 2);
  // Names and game information wait for the next paint.
  library().ScorepadSetPlayer(0, "Annie", -1);
  EXPECT_EQ(counter.paints, 2);
}

TEST_F(Scorepad, KeepsWhatItShowsWhileClosed) {
  startGame({{"Ann", true}, {"Bo", true}});
  library().ScorepadSetPlayerScore(1, 350);
  const QImage withScore = row(1);
  library().ScorepadSetPlayerScore(1, 0);
  // Without this difference the last comparison would pass even if the score were never drawn.
  ASSERT_GT(differingPixels(row(1), withScore), 0) << "the score shows";

  library().CloseScorepadWindow();
  EXPECT_EQ(window(), nullptr);
  library().ScorepadSetPlayerScore(1, 350);  // nothing to redraw: skipped
  library().ShowScorepadWindow(nullptr);
  EXPECT_EQ(differingPixels(row(1), withScore), 0) << "set while closed, shown at the next opening";
}

TEST_F(Scorepad, ASecondGameKeepsTheRowsItStillHasAndAddsEmptyComputerRows) {
  startGame({{"Ann", true}, {"Bo", true}, {"Cy", true}});
  library().ScorepadSetPlayerScore(0, 1200);
  library().ScorepadSetPlayerScore(2, 450);
  const QImage firstRow = row(0);
  const QImage thirdRow = row(2);

  // Going down to two players drops row 2. Going back up to three must then make a new row and not
  // bring back Cy's 450.
  library().ScorepadSetGameInfo(2, 5000, 500);
  library().ShowScorepadWindow(nullptr);
  EXPECT_EQ(window()->height(), 144);

  library().ScorepadSetGameInfo(3, 5000, 500);
  library().ShowScorepadWindow(nullptr);
  EXPECT_EQ(differingPixels(row(0), firstRow), 0) << "kept as it was";
  const QImage added = row(2);
  EXPECT_GT(differingPixels(added, thirdRow), 0) << "dropped with the smaller game";
  // The new row's defaults are checked by setting them outright: if the picture stays the same,
  // the row already had these values.
  library().ScorepadSetPlayer(2, "", 0);
  library().ScorepadSetPlayerScore(2, 0);
  EXPECT_EQ(differingPixels(row(2), added), 0) << "a new row: no name, score 0, a computer player's font";
  library().ScorepadSetPlayer(2, "", -1);
  EXPECT_GT(differingPixels(row(2), added), 0) << "a person's row is drawn in another font";
}

TEST_F(Scorepad, StandsBesideItsOwnerAndComesBackThere) {
  QWidget owner;
  owner.setGeometry(100, 80, 393, 515);
  owner.show();
  startGame({{"Ann", true}, {"Bo", false}});
  // startGame opened the scorepad without an owner, so this call has to give the open scorepad its
  // owner and its place.
  library().ShowScorepadWindow(&owner);
  QWidget* pad = window();
  ASSERT_NE(pad, nullptr);
  // 5 pixels right of the owner's right edge, 100 + 393 + 5 = 498, with the tops level.
  EXPECT_EQ(pad->pos(), QPoint(100 + 393 + 5, 80));
  EXPECT_EQ(pad->parentWidget(), &owner) << "owned: it stays above the main window and goes with it";

  // Dragged by any point; the place is not kept.
  QTest::mousePress(pad, Qt::LeftButton, {}, QPoint(20, 100));
  QTest::mouseMove(pad, QPoint(60, 130));
  QTest::mouseRelease(pad, Qt::LeftButton, {}, QPoint(60, 130));
  EXPECT_EQ(pad->pos(), QPoint(498 + 40, 80 + 30));

  library().CloseScorepadWindow();
  library().ShowScorepadWindow(nullptr);
  // The drag left the scorepad at (538, 110), but it reopens where it was placed beside its owner.
  EXPECT_EQ(window()->pos(), QPoint(498, 80)) << "the remembered place";
  EXPECT_EQ(window()->parentWidget(), &owner) << "and the remembered owner";

  // Showing it with an owner works the place out afresh: 10 + 393 + 5 = 408.
  owner.move(10, 20);
  library().ShowScorepadWindow(&owner);
  EXPECT_EQ(window()->pos(), QPoint(10 + 393 + 5, 20));
}

TEST_F(Scorepad, GoesWithItsOwnerAndOpensAgainAfterwards) {
  auto owner = std::make_unique<QWidget>();
  owner->setGeometry(0, 0, 300, 300);
  owner->show();
  startGame({{"Ann", true}});
  library().ShowScorepadWindow(owner.get());
  ASSERT_NE(window(), nullptr);
  // Qt deletes a widget's children with it, so the scorepad goes without CloseScorepadWindow being
  // called. The next opening must do without the deleted owner.
  owner.reset();
  EXPECT_EQ(window(), nullptr);
  library().ShowScorepadWindow(nullptr);
  ASSERT_NE(window(), nullptr);
  // The place outlives the owner: 0 + 300 + 5 = 305.
  EXPECT_EQ(window()->pos(), QPoint(305, 0));
  library().CloseScorepadWindow();
  library().CloseScorepadWindow();  // closing a closed scorepad is harmless
  EXPECT_EQ(window(), nullptr);
}

TEST_F(Scorepad, WithoutItsPictureSaysSoAndStillOpens) {
  // Made after the fixture's own data, so the scorepad looks for its picture in this empty folder,
  // as the path in the expected message shows.
  LibraryData empty(LibraryData::kNone);
  ErrorBoxes boxes;
  library().ScorepadSetGameInfo(2, 5000, 500);
  library().ShowScorepadWindow(nullptr);
  ASSERT_NE(window(), nullptr);
  EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Error loading: " + empty.path() + "/Data/thanks_back.png"});
}

}  // namespace
}  // namespace tp::test
