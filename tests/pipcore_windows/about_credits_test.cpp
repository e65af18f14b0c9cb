// The about and credits windows through the library's exports: their results,
// links, keys, scrolling and what they do without their pictures.

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "support/library_windows.h"
#include "support/url_recorder.h"

namespace tp::test {
namespace {

// A key pressed where the window has its focus.
void press(QWidget* window, Qt::Key key) {
  // QTest delivers the key to the widget it is given and does not look up the focus itself, so the
  // focused child has to be passed for a button to get the key. The window is the fallback when
  // nothing in it has the focus.
  QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, key);
}

TEST(AboutWindow, ItsButtonsGiveTheResult) {
  LibraryData data;
  const struct {
    const char* button;
    int32_t result;
  } cases[] = {{"Okay", 0}, {"Credits", 1}};
  for (const auto& c : cases) {
    // The click is arranged before the window exists, because ShowAboutWindow returns only after
    // the window is left and its return value is the result of the button clicked.
    onWindow("about_win", [&](QWidget* about) { QTest::mouseClick(buttonOf(about, c.button), Qt::LeftButton); });
    EXPECT_EQ(library().ShowAboutWindow("1.0.0"), c.result) << c.button;
    // Once the call has returned, no window of this name may remain, or the next case could find
    // the old one.
    EXPECT_EQ(libraryWindow("about_win"), nullptr);
  }
}

TEST(AboutWindow, IsCentredWithItsButtonsSideBySideAtTheBottom) {
  LibraryData data;
  onWindow("about_win", [](QWidget* about) {
    // (1024 - 350) / 2 = 337 and (768 - 250) / 2 = 259, on the screen that main sets up.
    EXPECT_EQ(about->geometry(), QRect(337, 259, 350, 250)) << "centred on 1024 x 768";
    EXPECT_EQ(about->windowTitle(), "Tumblepip");
    QAbstractButton* okay = buttonOf(about, "Okay");
    QAbstractButton* credits = buttonOf(about, "Credits");
    EXPECT_FALSE(okay->size().isEmpty());
    // The buttons end at y = 245, 5 pixels above the bottom of the 250-pixel window, whatever the
    // height of their pictures. Credits starts 10 pixels right of where Okay ends.
    EXPECT_EQ(okay->pos(), QPoint(125, 245 - okay->height()));
    EXPECT_EQ(credits->pos(), QPoint(125 + okay->width() + 10, 245 - okay->height()));
    // A widget has the keyboard focus only in an active window, so the focus is checked after this
    // wait.
    EXPECT_TRUE(QTest::qWaitForWindowActive(about));
    EXPECT_TRUE(okay->hasFocus());
    press(about, Qt::Key_Escape);
  });
  EXPECT_EQ(library().ShowAboutWindow("1.0.0"), 0) << "Escape leaves as Okay does";
}

TEST(AboutWindow, TabMovesTheFocusAndItsPicture) {
  LibraryData data;
  onWindow("about_win", [](QWidget* about) {
    QAbstractButton* okay = buttonOf(about, "Okay");
    QAbstractButton* credits = buttonOf(about, "Credits");
    EXPECT_TRUE(QTest::qWaitForWindowActive(about));
    // Taken while Okay has the focus, so this is Credits without it. Both later pictures of
    // Credits are compared with this one.
    const QImage creditsAtRest = credits->grab().toImage();
    press(about, Qt::Key_Tab);
    EXPECT_TRUE(credits->hasFocus());
    EXPECT_GT(differingPixels(credits->grab().toImage(), creditsAtRest), 0) << "drawn with the focus picture";
    press(about, Qt::Key_Tab);
    EXPECT_TRUE(okay->hasFocus());
    EXPECT_EQ(differingPixels(credits->grab().toImage(), creditsAtRest), 0);
    // The focus is back on Okay here. This third Tab moves it to Credits, so Return must give 1,
    // where Okay would give 0.
    press(about, Qt::Key_Tab);
    press(about, Qt::Key_Return);  // clicks the button that has the focus
  });
  EXPECT_EQ(library().ShowAboutWindow("1.0.0"), 1);
}

TEST(AboutWindow, LinksOpenAndEveryOtherPointDrags) {
  LibraryData data;
  UrlRecorder links;
  onWindow("about_win", [&](QWidget* about) {
    QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(175, 105));
    QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(175, 135));
    const std::vector<std::string> expected = {"http://www.tumblepip.example/", "mailto:support@tumblepip.example"};
    // Comparing the whole list checks the order as well, and that each click opened exactly one
    // link.
    EXPECT_EQ(links.opened, expected);
    EXPECT_TRUE(about->isVisible()) << "a link leaves the window open";

    const QPoint start = about->pos();
    QTest::mousePress(about, Qt::LeftButton, {}, QPoint(175, 105));
    // The pointer moves by (20, 20) with the button held. The press was on a link, so the window
    // must not follow.
    QTest::mouseMove(about, QPoint(195, 125));
    QTest::mouseRelease(about, Qt::LeftButton, {}, QPoint(195, 125));
    EXPECT_EQ(about->pos(), start) << "a link is not a handle";

    QTest::mousePress(about, Qt::LeftButton, {}, QPoint(175, 70));  // the title
    // From (175, 70) to (145, 60) is a move of (-30, -10), and the window must shift by just that.
    // The release must add nothing to it.
    QTest::mouseMove(about, QPoint(145, 60));
    QTest::mouseRelease(about, Qt::LeftButton, {}, QPoint(145, 60));
    EXPECT_EQ(about->pos(), start + QPoint(-30, -10));
    QTest::mouseClick(buttonOf(about, "Okay"), Qt::LeftButton);
  });
  EXPECT_EQ(library().ShowAboutWindow("1.0.0"), 0);
}

TEST(AboutWindow, WhileOpenASecondOneIsRefused) {
  LibraryData data;
  // A refused call returns 0, so starting from -1 shows that the second call was really made and
  // came back. The first window is left by Credits, which keeps its result of 1 apart from that 0.
  int32_t second = -1;
  onWindow("about_win", [&](QWidget* about) {
    second = library().ShowAboutWindow("again");
    QTest::mouseClick(buttonOf(about, "Credits"), Qt::LeftButton);
  });
  EXPECT_EQ(library().ShowAboutWindow("1.0.0"), 1);
  EXPECT_EQ(second, 0);
}

TEST(LibraryWindows, ClosingOneLeavesTheProgramRunning) {
  LibraryData data;
  // The zero timer fires once exec() is running, so both windows open and close inside the
  // program's own loop. Qt by default ends that loop when the last window closes. If one of these
  // did that, exec() would return 0 and not 7.
  QTimer::singleShot(0, [] {
    onWindow("about_win", [](QWidget* about) { QTest::mouseClick(buttonOf(about, "Okay"), Qt::LeftButton); });
    library().ShowAboutWindow("1.0.0");
    onWindow("credits_win", [](QWidget* credits) { QTest::mouseClick(buttonOf(credits, "Okay"), Qt::LeftButton); });
    library().ShowCreditsWindow();
    // The delay leaves time for an unwanted quit to take effect before the loop is ended with 7.
    QTimer::singleShot(50, [] { QApplication::exit(7); });
  });
  EXPECT_EQ(QApplication::exec(), 7) << "the program's loop ran on to its own end";
}

TEST(LibraryWindows, EachMissingPictureHasItsOwnErrorBox) {
  LibraryData empty(LibraryData::kNone);
  const std::string data = "Error loading: " + empty.path() + "/Data/";
  const struct {
    const char* className;
    std::function<int32_t()> show;
    // The messages in the order they must appear: the background first, then the three button
    // pictures.
    std::vector<std::string> boxes;
  } cases[] = {
      {"about_win",
       [] { return library().ShowAboutWindow("1.0.0"); },
       {data + "thanks_back.png", data + "button_up.png", data + "button_down.png", data + "button_up_focus.png"}},
      {"credits_win",
       [] { return library().ShowCreditsWindow(); },
       {data + "credits_back.png", data + "button_up.png", data + "button_down.png", data + "button_up_focus.png"}},
  };
  for (const auto& c : cases) {
    // Made anew for each window and before it is shown, so the texts compared below belong to this
    // case alone.
    ErrorBoxes boxes;
    onWindow(c.className, [](QWidget* window) {
      QAbstractButton* okay = buttonOf(window, "Okay");
      EXPECT_EQ(okay->size(), QSize(0, 0)) << "buttons without pictures have no size";
      // click() needs no mouse position, which a button of size 0 x 0 could not offer.
      okay->click();
    });
    EXPECT_EQ(c.show(), 0);
    EXPECT_EQ(boxes.texts(), c.boxes) << c.className;
  }
}

TEST(CreditsWindow, ScrollsTheNamesUpBehindAStillHeadingAndButton) {
  LibraryData data;
  onWindow("credits_win", [](QWidget* credits) {
    // (1024 - 250) / 2 = 387 and (768 - 350) / 2 = 209.
    EXPECT_EQ(credits->geometry(), QRect(387, 209, 250, 350));
    QAbstractButton* okay = buttonOf(credits, "Okay");
    // Centred across the 250-pixel width, and ending 5 pixels above the bottom of the 350-pixel
    // window.
    EXPECT_EQ(okay->pos(), QPoint((250 - okay->width()) / 2, 345 - okay->height()));
    EXPECT_EQ(okay->focusPolicy() & Qt::TabFocus, 0) << "no tab stop";

    QTest::qWait(50);
    EXPECT_GE(credits->property("textHeight").toInt(), 524) << "tall enough to come into view";
    const int before = credits->property("scrollOffset").toInt();
    const QImage first = drawn(credits);
    QTest::qWait(300);
    const int after = credits->property("scrollOffset").toInt();
    // The offset falls as the names move up. At the stated speed, 300 ms make about 30 pixels, and
    // the limit of 60 leaves room for a wait that runs long.
    EXPECT_LT(after, before);
    EXPECT_GT(after, before - 60) << "one pixel per 10 ms";
    const QImage second = drawn(credits);
    const QRect heading(0, 0, 250, 44);
    const QRect button = okay->geometry();
    // The two pictures are taken at different scroll offsets, so equal pixels here mean that no
    // moving text shows through the heading or the button.
    EXPECT_EQ(differingPixels(first.copy(heading), second.copy(heading)), 0);
    EXPECT_EQ(differingPixels(first.copy(button), second.copy(button)), 0);
    okay->click();
  });
  EXPECT_EQ(library().ShowCreditsWindow(), 0);
}

}  // namespace
}  // namespace tp::test
