// The welcome window, its tick box and the help it opens: the help viewer,
// its pages and what it says when the help file or a page is missing, and the
// pages of every language the help file holds.

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "game/scoring.h"
#include "pipcore/maker_hosts.h"
#include "players/style_names.h"
#include "shell/frm_main.h"
#include "shell/frm_welcome.h"
#include "shell/help_topics.h"
#include "shell/help_viewer.h"
#include "shell/pip_button.h"
#include "shell/qt_text.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/dialog_script.h"
#include "support/gui_driver.h"
#include "support/settings_file.h"
#include "support/url_recorder.h"

namespace tp::test {

namespace {

using Start = AppFixture::Start;
using Welcome = AppFixture::Welcome;

// Compared whole with the message box, including the \r\n between the two sentences.
const std::string kNoLongerShown =
    "This Welcome Window will no longer be displayed when Tumblepip starts up.\r\n"
    "If you want to view it again, just click on \"Show Welcome Window\" from the main menu.";

// Gives "(absent)" for a missing key, which the tests must tell apart from a stored "0", "1" or
// "True".
std::string welcomeFlag(const AppFixture& f) { return settingByHand(f.userData(), "ShowWelcomeMessage", "(absent)"); }

// Lets the game's window be activated (its first activation opens the welcome
// window when the settings ask for it) and every dialog this brings end.
void settle(AppFixture& f, const DialogScript& dialogs) {
  // Activated, it either stays active or has shown the welcome window, after which
  // nothing here gives the activation back.
  QTRY_VERIFY_WITH_TIMEOUT(f.mainWindow().isActiveWindow() || !f.appState().FirstActivate, 5000);
  // On a timeout the QTRY macros return from this function alone, not from the test that called
  // it, so the callers still check dialogs.finished() themselves.
  QTRY_COMPARE_WITH_TIMEOUT(dialogs.pending(), size_t{0}, 5000);
  // A little more time for events still on their way, such as a message box that should not come.
  QTest::qWait(30);
}

// A second start that finds the settings the first one left.
std::function<void(const TempFolder&)> settingsOf(const AppFixture& first) {
  // The text is copied here and held by the lambda, so the next start works from the settings as
  // they were at this moment, whatever the first fixture does later.
  const std::string ini = first.settingsText();
  return [ini](const TempFolder& data) { data.write("Tumblepip/Tumblepip.ini", ini); };
}

TEST(WelcomeWindow, FirstStartGreetsWithTheBoxTickedAndClosingWritesNothing) {
  // The script is made before the fixture, so it is ready whenever the window's activation brings
  // up the welcome.
  DialogScript dialogs;
  // Starts as the opposite of what is expected, so the check fails if the handler never ran.
  bool ticked = false;
  dialogs.then<FrmWelcome>([&](FrmWelcome& w) {
    EXPECT_EQ(w.windowTitle(), "How to Farkle");
    EXPECT_EQ(w.size(), QSize(225, 287));
    // Copied out while the window is up; the test looks at it after the window has closed.
    ticked = isTicked(control<ClickableLabel>(w, "lblCheck"));
    click(control<PipButton>(w, "cmdExit"));
  });
  AppFixture f({}, Start::First, Welcome::Shown);
  // The start-up questions come first, before the game's window is shown.
  const size_t askedAtStart = f.prompts.shown.size();
  settle(f, dialogs);
  EXPECT_TRUE(dialogs.finished());
  EXPECT_TRUE(ticked);
  EXPECT_EQ(f.prompts.shown.size(), askedAtStart) << "closed with the tick: nothing to say";
  // A tick that was not touched leaves the key out of the settings altogether.
  EXPECT_EQ(welcomeFlag(f), "(absent)");
  EXPECT_FALSE(f.appState().FirstActivate);
}

TEST(WelcomeWindow, UntickedAndClosedItSaysSoOnceAndTheNextStartDoesNotGreet) {
  DialogScript dialogs;
  dialogs.then<FrmWelcome>([&](FrmWelcome& w) {
    click(control<ClickableLabel>(w, "lblCheck"));
    EXPECT_FALSE(isTicked(control<ClickableLabel>(w, "lblCheck")));
    click(control<PipButton>(w, "cmdExit"));
  });
  AppFixture first({}, Start::Returning, Welcome::Shown);
  settle(first, dialogs);
  EXPECT_TRUE(dialogs.finished());
  // Exactly one message, although the flag was already written when the box was clicked; the
  // ASSERT also guards the index below.
  ASSERT_EQ(first.prompts.shown.size(), 1u);
  EXPECT_EQ(first.prompts.shown[0].text, kNoLongerShown);
  EXPECT_EQ(first.prompts.shown[0].title, "Tumblepip");
  EXPECT_EQ(welcomeFlag(first), "0");

  DialogScript none;
  // The two starts share nothing but the settings text, so the stored "0" alone keeps the welcome
  // away.
  AppFixture next(settingsOf(first), Start::Returning, Welcome::Shown);
  settle(next, none);
  EXPECT_TRUE(none.finished()) << "no welcome window at the next start";

  // The Help menu still shows it, with an empty box; closing it again says nothing.
  DialogScript fromMenu;
  // Starts true, so an empty box is reported only if the handler really looked at it.
  bool ticked = true;
  fromMenu.then<FrmWelcome>([&](FrmWelcome& w) {
    ticked = isTicked(control<ClickableLabel>(w, "lblCheck"));
    w.close();
  });
  // The welcome window runs inside this call and is closed when it returns, so no settle is needed
  // before the checks.
  control<QAction>(next.mainWindow(), "mnuShowWelcome")->trigger();
  EXPECT_TRUE(fromMenu.finished());
  EXPECT_FALSE(ticked);
  // Silent because the box was not unticked in this window, only in the one of the earlier start.
  EXPECT_TRUE(next.prompts.shown.empty());
}

TEST(WelcomeWindow, UntickedAndTickedAgainSaysNothingAndKeepsOne) {
  DialogScript dialogs;
  std::vector<std::string> written;
  // The handler needs the fixture, which does not exist yet when the script is made. The pointer
  // is set after the fixture is built and before settle, where the handler runs.
  AppFixture* fixture = nullptr;
  dialogs.then<FrmWelcome>([&](FrmWelcome& w) {
    click(control<ClickableLabel>(w, "lblCheck"));
    // Read while the window is still open, which proves that the click itself stores the flag and
    // not the closing.
    written.push_back(welcomeFlag(*fixture));
    click(control<ClickableLabel>(w, "lblShowWelcome"));  // the words toggle the box too
    written.push_back(welcomeFlag(*fixture));
    EXPECT_TRUE(isTicked(control<ClickableLabel>(w, "lblCheck")));
    w.close();  // the close box
  });
  AppFixture f({}, Start::Returning, Welcome::Shown);
  fixture = &f;
  settle(f, dialogs);
  EXPECT_TRUE(dialogs.finished());
  EXPECT_EQ(written, (std::vector<std::string>{"0", "1"})) << "written at each click";
  EXPECT_TRUE(f.prompts.shown.empty());
  // Once the box has been touched the key stays: ticked again it is "1", not absent as after an
  // untouched first start.
  EXPECT_EQ(welcomeFlag(f), "1");
}

TEST(WelcomeWindow, AHandWrittenTrueGreetsWithAnEmptyBox) {
  DialogScript dialogs;
  // Starts true, so the expected empty box has to come from the handler.
  bool ticked = true;
  dialogs.then<FrmWelcome>([&](FrmWelcome& w) {
    ticked = isTicked(control<ClickableLabel>(w, "lblCheck"));
    w.close();
  });
  AppFixture f(
      [](const TempFolder& data) {
        // "True" is not one of the values the box writes, which are "0" and "1". It is enough to
        // make the window greet, but not to show the tick.
        data.write("Tumblepip/Tumblepip.ini", "[Info]\r\nShowWelcomeMessage=True\r\nHighScoreVersion=3\r\n");
      },
      Start::Returning, Welcome::Shown);
  settle(f, dialogs);
  EXPECT_TRUE(dialogs.finished());
  EXPECT_FALSE(ticked);
  EXPECT_TRUE(f.prompts.shown.empty()) << "the box was never unticked in this window";
  // Closing must not rewrite the value in the game's own form.
  EXPECT_EQ(welcomeFlag(f), "True");
}

TEST(WelcomeWindow, OnlyTheFirstActivationGreets) {
  // The default fixture counts the requests for the welcome instead of needing a script to close
  // the window.
  AppFixture f;
  FrmMain& main = f.mainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  f.finishStartUp();  // the welcome waits for the journal
  EXPECT_EQ(f.welcomeRequests, 1);
  // Called by hand in place of a second activation; the count has to stay at one.
  main.Form_Activate();
  EXPECT_EQ(f.welcomeRequests, 1);
  control<QAction>(main, "mnuShowWelcome")->trigger();
  // The menu entry does not depend on the first activation and asks each time.
  EXPECT_EQ(f.welcomeRequests, 2);
}

// The page and anchor the viewer shows, and whether the anchor stands in view.
struct Shown {
  std::string page;
  std::string anchor;
  // Stays false for a page opened without an anchor, as shownIn looks only when there is one.
  bool anchorInView = false;
  // True once the page has moved from its top at all, which tells a jump to an anchor from a page
  // opened at its start.
  bool scrolled = false;
};

// Walks the text blocks and their fragments until one carries the anchor, then compares the top of
// that block with the part of the page in view. The first fragment found decides.
bool anchorInView(QTextBrowser& browser, const QString& anchor) {
  QTextDocument& doc = *browser.document();
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (!it.fragment().charFormat().anchorNames().contains(anchor)) continue;
      const qreal top = doc.documentLayout()->blockBoundingRect(block).top();
      const int scrolled = browser.verticalScrollBar()->value();
      // With the page scrolled to 500 and a viewport 300 high, tops from 498 to just under 800
      // count as in view. The two units of slack allow for a top that lies slightly above the
      // scroll position.
      return top >= scrolled - 2 && top < scrolled + browser.viewport()->height();
    }
  }
  // An anchor the page does not have counts as not in view, so the link test also catches links to
  // missing anchors.
  return false;
}

Shown shownIn(HelpViewer& viewer) {
  QTextBrowser& browser = *viewer.browser();
  const QUrl source = browser.source();
  // Takes the last part of the path, so the folder of a language is dropped:
  // "/tumblepip-help/de/Overview.htm" gives "Overview.htm".
  Shown s{source.path().section('/', -1).toStdString(), source.fragment().toStdString()};
  if (!s.anchor.empty()) s.anchorInView = anchorInView(browser, source.fragment());
  s.scrolled = browser.verticalScrollBar()->value() > 0;
  return s;
}

TEST(WelcomeWindow, EachButtonOpensItsHelpTopicOrTheWebSite) {
  AppFixture f({}, Start::Returning, Welcome::Shown);
  DialogScript greeting;
  // The greeting of the start is dealt with first, so each menu call below meets its own script
  // and a new welcome window.
  greeting.then<FrmWelcome>([](FrmWelcome& w) { w.close(); });
  settle(f, greeting);

  // In place before any button is clicked, so it would also record a help button that went to the
  // browser.
  UrlRecorder browser;
  // The second case stands apart: its topic is an anchor further down the page, so it must be
  // scrolled and the anchor must be in view. The other two open at the top.
  struct Case {
    const char* button;
    const char* control;
    Shown expected;
  } cases[] = {
      {"How to Play Tumblepip", "cmdLearn", {"PlayingFarkle.htm", "", false, false}},
      {"Dice Point Values", "cmdPoints", {"PlayingFarkle.htm", "scoring", true, true}},
      {"Farkle Tips && Tricks", "cmdTips", {"StrategyAndHints.htm", "", false, false}},
  };
  for (const Case& c : cases) {
    DialogScript dialogs;
    Shown shown;
    dialogs.then<FrmWelcome>([&](FrmWelcome& w) {
      // Modal to the game's window only: the help, a window of its own, can be read meanwhile.
      EXPECT_EQ(w.windowModality(), Qt::WindowModal);
      // Looked up again in each window, since every menu call shows a welcome window afresh.
      PipButton* button = control<PipButton>(w, c.control);
      // The double ampersand in the expected caption is Qt's way to write a plain one; a single
      // one would mark a shortcut key.
      EXPECT_EQ(button->text().toStdString(), c.button);
      click(button);
      HelpViewer& viewer = f.helpViewer();
      EXPECT_TRUE(viewer.isVisible() && viewer.isWindow() && !viewer.parentWidget());
      // Taken while the welcome window is still open, which shows that the help has its page by
      // the time the click returns.
      shown = shownIn(viewer);
      // Ends the welcome window and with it the menu call that is waiting below.
      click(control<PipButton>(w, "cmdExit"));
    });
    control<QAction>(f.mainWindow(), "mnuShowWelcome")->trigger();
    EXPECT_TRUE(dialogs.finished()) << c.button;
    EXPECT_EQ(shown.page, c.expected.page) << c.button;
    EXPECT_EQ(shown.anchor, c.expected.anchor) << c.button;
    EXPECT_EQ(shown.anchorInView, c.expected.anchorInView) << c.button;
    EXPECT_EQ(shown.scrolled, c.expected.scrolled) << c.button;
    EXPECT_TRUE(f.helpViewer().isVisible()) << "the help stays open after the welcome window";
  }

  DialogScript web;
  web.then<FrmWelcome>([&](FrmWelcome& w) {
    EXPECT_EQ(control<PipButton>(w, "cmdWebSite")->text(), "Visit Marrowick's Web Site");
    click(control<PipButton>(w, "cmdWebSite"));
    click(control<PipButton>(w, "cmdExit"));
  });
  control<QAction>(f.mainWindow(), "mnuShowWelcome")->trigger();
  EXPECT_TRUE(web.finished());
  // The whole list is compared, so exactly one address was opened in all, by the web site button
  // and not by the help topics.
  EXPECT_EQ(browser.opened, std::vector<std::string>{maker::homePageUrl()});
}

// With no browser to open (none installed, none named), the player is told, with the address.
TEST(WelcomeWindow, TheWebSiteWithoutABrowserSaysSoWithTheAddress) {
  AppFixture f;
  // Points the program search at the fixture's data folder, which holds no browser or opener. The
  // three variables are put back when the test ends.
  ScopedEnv noPrograms("PATH", f.data.path());
  ScopedEnv noBrowser("BROWSER", "");
  ScopedEnv noDefaultBrowser("DEFAULT_BROWSER", "");
  DialogScript web;
  web.then<FrmWelcome>([&](FrmWelcome& w) {
    click(control<PipButton>(w, "cmdWebSite"));
    click(control<PipButton>(w, "cmdExit"));
  });
  // Comes back only when the window has closed, so the message can be checked straight away.
  f.showWelcome();
  EXPECT_TRUE(web.finished());
  ASSERT_EQ(f.prompts.shown.size(), 1u);
  EXPECT_EQ(f.prompts.shown[0].text,
            "Tumblepip could not open a web browser.\r\nThe address is: " + maker::homePageUrl());
  EXPECT_EQ(f.prompts.shown[0].icon, MsgIcon::Exclamation);
}

TEST(HelpViewer, TheHelpMenuOpensItsTopicsAndTheGameGoesOn) {
  AppFixture f;
  FrmMain& main = f.mainWindow();
  for (QAction* entry : {control<QAction>(main, "mnuHowToPlay"), control<QAction>(main, "mnuGoHelp"),
                         control<QAction>(main, "mnuShowWelcome")}) {
    EXPECT_TRUE(entry->isEnabled()) << entry->text().toStdString();
  }
  control<QAction>(main, "mnuGoHelp")->trigger();
  // The same viewer serves every topic, so this reference stays good when another menu entry opens
  // a new page.
  HelpViewer& viewer = f.helpViewer();
  EXPECT_TRUE(viewer.isVisible());
  EXPECT_FALSE(viewer.isModal());
  EXPECT_EQ(shownIn(viewer).page, "Overview.htm");
  // The title is made of the page's own title and the name of the help.
  EXPECT_EQ(viewer.windowTitle(), "Tumblepip Overview - Tumblepip Help");

  control<QAction>(main, "mnuHowToPlay")->trigger();
  EXPECT_EQ(shownIn(viewer).page, "PlayingFarkle.htm");
  EXPECT_EQ(shownIn(viewer).anchor, "");
  // A game can start with the help open.
  startGame(f, {{{"Ann", false, 0}, {"Bob", false, 0}}});
  // The first player's turn has begun although the help is open.
  EXPECT_EQ(f.state().WhoTurn, 0);
  EXPECT_TRUE(viewer.isVisible());
  // Escape in the help puts it away and leaves the game alone.
  QTest::keyClick(viewer.browser(), Qt::Key_Escape);
  // The key went to the text browser inside the window, yet the whole help window must go.
  EXPECT_FALSE(viewer.isVisible());
  EXPECT_TRUE(main.isVisible());
  EXPECT_EQ(f.state().WhoTurn, 0);
}

// Opened anew, the help has nowhere to go back to; pages read in it since give "< Back" a way.
TEST(HelpViewer, AHelpWindowOpenedAnewHasNoPageToGoBackTo) {
  AppFixture f;
  FrmMain& main = f.mainWindow();
  // Fetched before anything is opened, so the button can be watched from the first page on.
  HelpViewer& viewer = f.helpViewer();
  QPushButton* back = nullptr;
  for (QPushButton* button : viewer.findChildren<QPushButton*>()) {
    // The button is found by its caption; a changed caption ends the test at the ASSERT below.
    if (button->text() == "< Back") back = button;
  }
  ASSERT_NE(back, nullptr);
  control<QAction>(main, "mnuGoHelp")->trigger();
  EXPECT_FALSE(back->isEnabled());
  // Loading a page in the browser itself is what following a link does, so it adds a step to go
  // back to.
  viewer.browser()->setSource(QUrl("qrc:/tumblepip-help/StrategyAndHints.htm"));
  EXPECT_TRUE(back->isEnabled());
  control<QAction>(main, "mnuHowToPlay")->trigger();  // still open: the way back stays
  EXPECT_TRUE(back->isEnabled());
  // Closing is what makes the next opening count as new; the way back that was kept a moment ago
  // has to be gone afterwards.
  viewer.close();
  control<QAction>(main, "mnuHowToPlay")->trigger();
  EXPECT_EQ(shownIn(viewer).page, "PlayingFarkle.htm");
  EXPECT_FALSE(back->isEnabled());
  // The button is disabled, so the click must leave the page as it is.
  click(back);
  EXPECT_EQ(shownIn(viewer).page, "PlayingFarkle.htm");
}

TEST(HelpViewer, EveryPageLinksOnlyToPagesOfTheHelpFile) {
  AppFixture f;
  HelpViewer& viewer = f.helpViewer();
  for (std::string_view topic : {help::Overview, help::PlayingFarkle, help::StrategyAndHints}) {
    viewer.HtmlHelp(&f.mainWindow(), f.appState().HelpFilePath, topic);
    const QTextDocument& doc = *viewer.browser()->document();
    // The viewer explains a missing page in its own text area, so a topic without a page is
    // recognised by that wording.
    EXPECT_FALSE(doc.toPlainText().contains("has no page")) << topic;
    // All links are gathered before the first is followed, because following one replaces the
    // document being walked.
    std::vector<QUrl> links;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QString href = it.fragment().charFormat().anchorHref();
        // Resolved at once, while the browser still stands on the page that holds the link; a
        // relative link would mean something else from another page.
        if (!href.isEmpty()) links.push_back(viewer.browser()->source().resolved(QUrl(href)));
      }
    }
    // Keeps the loop below from passing simply because no links were found.
    EXPECT_GE(links.size(), 3u) << topic;
    for (const QUrl& target : links) {
      // Opened before the anchor is checked, since anchorInView looks at the page the browser
      // holds.
      viewer.browser()->setSource(target);
      const std::string where = std::string(topic) + " -> " + target.toString().toStdString();
      // Qt reaches resource files under ":" followed by the path. A link that leads out of the
      // help finds nothing there and fails.
      EXPECT_TRUE(QFile::exists(":" + target.path())) << where;
      if (!target.fragment().isEmpty()) {
        EXPECT_TRUE(anchorInView(*viewer.browser(), target.fragment())) << where;
      }
    }
  }
}

TEST(HelpViewer, AMissingHelpFileOrPageIsExplainedInTheViewer) {
  AppFixture f;
  // A copy, because the loop overwrites the path in the app's state.
  const std::string real = f.appState().HelpFilePath;
  // This file exists but is not a resource file, so it must be explained just like one that is
  // missing.
  f.data.write("not-help/QDX.rcc", "this is no resource file");
  struct Case {
    std::string file;
    std::string_view topic;
    const char* says;
  } cases[] = {
      {f.data.file("nowhere/QDX.rcc"), help::Overview, "could not open its help file"},
      {f.data.file("not-help/QDX.rcc"), help::DicePointValues, "could not open its help file"},
      {real, "Nowhere.htm", "has no page \"Nowhere.htm\""},
      {real, "", "has no page"},
  };
  FrmMain& main = f.mainWindow();
  for (const Case& c : cases) {
    f.appState().HelpFilePath = c.file;
    // The overview goes through the menu entry, which takes the path from the app's state; the
    // other topics are asked of the viewer directly with the same path.
    if (c.topic == help::Overview)
      control<QAction>(main, "mnuGoHelp")->trigger();
    else
      f.helpViewer().HtmlHelp(&main, c.file, c.topic);
    HelpViewer& viewer = f.helpViewer();
    EXPECT_TRUE(viewer.isVisible());
    const std::string text = viewer.browser()->toPlainText().toStdString();
    EXPECT_NE(text.find(c.says), std::string::npos) << text;
    // When the file itself fails, the text must name it, so the player can see which file was
    // looked for.
    if (c.file != real) {
      EXPECT_NE(text.find(c.file), std::string::npos) << text;
    }
  }
  // The real file still opens afterwards, and the game is untouched.
  f.appState().HelpFilePath = real;
  // A failed attempt must not leave the viewer unable to open the real file.
  control<QAction>(main, "mnuHowToPlay")->trigger();
  EXPECT_EQ(shownIn(f.helpViewer()).page, "PlayingFarkle.htm");
  EXPECT_TRUE(main.isVisible());
  // Everything was said in the viewer, without a message box.
  EXPECT_TRUE(f.prompts.shown.empty());
}

// ---- The pages agree with the rules ----

QString cellText(QTextTable* table, int row, int column) {
  // Selects from the first to the last position of the cell. The selected text can hold paragraph
  // marks and no-break spaces; simplified turns each run of them into one plain space, which the
  // number patterns further down count on.
  const QTextTableCell cell = table->cellAt(row, column);
  QTextCursor cursor = cell.firstCursorPosition();
  cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return cursor.selectedText().simplified();
}

// The tables of the page the viewer shows, found by the text of their first cell.
std::map<QString, QTextTable*> tablesOf(HelpViewer& viewer) {
  std::map<QString, QTextTable*> tables;
  // Looks at the direct children of the page's root frame, so a table inside another table is not
  // found.
  for (QTextFrame* frame : viewer.browser()->document()->rootFrame()->childFrames()) {
    // The first cell is the key, so tables need different headings there; with equal ones the
    // later would replace the earlier. The pointers belong to the browser's document and are good
    // until another page is loaded.
    if (auto* table = qobject_cast<QTextTable*>(frame)) tables[cellText(table, 0, 0)] = table;
  }
  return tables;
}

// "1,500" becomes 1500. Text that is no number gives 0, which then fails against any points other
// than zero.
int32_t number(const QString& text) { return QString(text).remove(',').toInt(); }

// Die faces drawn as the dice characters U+2680 to U+2685.
std::vector<int> facesIn(const QString& text) {
  std::vector<int> faces;
  for (QChar c : text) {
    // The six characters follow one another, so U+2683 gives 3 + 1 = 4. Everything else in the
    // cell is skipped.
    if (c.unicode() >= 0x2680 && c.unicode() <= 0x2685) faces.push_back(c.unicode() - 0x2680 + 1);
  }
  return faces;
}

// The points of every scoring group of a roll, each group counted once.
int32_t pointsOfRoll(const std::vector<int>& faces) {
  std::array<int16_t, 6> values;
  // 99 is no die face and marks the places beyond the dice of the roll, which scoreRoll is also
  // told by the count. The array has six places, so a roll may have no more than six faces.
  values.fill(99);
  for (size_t i = 0; i < faces.size(); ++i) values[i] = static_cast<int16_t>(faces[i]);
  const auto codes = scoreRoll(values, static_cast<uint8_t>(faces.size()));
  int32_t total = 0;
  std::vector<char> groups;
  for (const ScoringCode& code : codes) {
    // The codes stand for the dice of the roll, and a die that brings nothing adds nothing.
    if (!code.scores()) continue;
    // Singles count die by die. The dice of a group share a letter, so the first of them adds the
    // group's points and the others are passed over; without that, three of a kind would count
    // three times.
    if (code.isSingle())
      total += pointsFor(code);
    else if (std::find(groups.begin(), groups.end(), code.letter()) == groups.end()) {
      groups.push_back(code.letter());
      total += pointsFor(code);
    }
  }
  return total;
}

TEST(HelpPages, TheDicePointValuesAreTheGamesOwn) {
  AppFixture f;
  HelpViewer& viewer = f.helpViewer();
  viewer.HtmlHelp(&f.mainWindow(), f.appState().HelpFilePath, help::DicePointValues);
  auto tables = tablesOf(viewer);

  // Asking the map for a heading that is not there gives a null pointer, which the ASSERT below
  // catches.
  QTextTable* ofAKind = tables["Dice"];
  ASSERT_NE(ofAKind, nullptr);
  // One heading row and six faces; the five columns are the drawn face and the counts three to
  // six.
  ASSERT_EQ(ofAKind->rows(), 7);
  ASSERT_EQ(ofAKind->columns(), 5);
  for (int count = 3; count <= 6; ++count) {
    for (int face = 1; face <= 6; ++face) {
      EXPECT_EQ(facesIn(cellText(ofAKind, face, 0)), std::vector<int>{face});
      // The face is also the row, as row 0 is the heading. The count less two is the column: three
      // of a kind stands in column 1 and six of a kind in column 4.
      EXPECT_EQ(number(cellText(ofAKind, face, count - 2)), pointsFor(ScoringCode::ofAKind(count, face)))
          << count << " of " << face;
    }
  }

  QTextTable* others = tables["Combination"];
  ASSERT_NE(others, nullptr);
  ASSERT_EQ(others->rows(), 5);
  // In the order of the table's rows below its heading, since row n is compared with entry n - 1.
  // Moving a row on the page means moving its entry here.
  const ScoringCode codes[] = {ScoringCode::single(1), ScoringCode::single(5), ScoringCode::straight(),
                               ScoringCode::threePairs()};
  for (int row = 1; row <= 4; ++row) {
    const std::vector<int> faces = facesIn(cellText(others, row, 1));
    EXPECT_EQ(number(cellText(others, row, 2)), pointsFor(codes[row - 1])) << row;
    // The dice drawn in the row are scored as that combination.
    std::array<int16_t, 6> values;
    values.fill(99);
    std::copy(faces.begin(), faces.end(), values.begin());
    // The code of the first die is enough, as the row draws just the dice of its combination.
    EXPECT_EQ(scoreRoll(values, static_cast<uint8_t>(faces.size()))[0], codes[row - 1]) << row;
  }

  QTextTable* examples = tables["Roll"];
  ASSERT_NE(examples, nullptr);
  // The number of examples is left open, so the page can gain rows without a change here; each
  // must draw a full roll of six.
  for (int row = 1; row < examples->rows(); ++row) {
    const std::vector<int> faces = facesIn(cellText(examples, row, 0));
    ASSERT_EQ(faces.size(), 6u) << row;
    // The middle column is the page's explanation and serves only to name the row when the points
    // differ.
    EXPECT_EQ(number(cellText(examples, row, 2)), pointsOfRoll(faces)) << cellText(examples, row, 1).toStdString();
  }
}

// The pages know every computer style (Expert, the eighth, too), the coach and
// every key of the board.
TEST(HelpPages, TheStylesTheCoachAndEveryKeyAreDescribed) {
  AppFixture f;
  HelpViewer& viewer = f.helpViewer();
  viewer.HtmlHelp(&f.mainWindow(), f.appState().HelpFilePath, help::Overview);
  const QString overview = viewer.browser()->toPlainText();
  auto tables = tablesOf(viewer);

  QTextTable* styles = tables["Style"];
  ASSERT_NE(styles, nullptr);
  // One row for each style and one for the heading, so a new style fails here until the page
  // describes it.
  ASSERT_EQ(styles->rows(), static_cast<int>(kStyleNames.size()) + 1);
  // The rows must follow the order of kStyleNames too.
  for (size_t i = 0; i < kStyleNames.size(); ++i)
    EXPECT_EQ(cellText(styles, static_cast<int>(i) + 1, 0), kStyleNames[i]);
  EXPECT_TRUE(overview.contains("one of eight computer players"));
  // Looks for the word anywhere on the page, so a new passage that uses it for something else
  // would fail as well.
  EXPECT_FALSE(overview.contains("seven"));

  QTextTable* keys = tables["Key"];
  ASSERT_NE(keys, nullptr);
  QStringList listed;
  for (int row = 1; row < keys->rows(); ++row) listed << cellText(keys, row, 0);
  // Joined into one line because a row may name more than one key; each key is then searched for
  // in the whole column.
  const QString keyColumn = listed.join(" | ");
  for (const char* key : {"R", "keypad 0", "P", "keypad .", "1 – 6", "Backspace", "H", "F2", "Shift+F2", "F1", "F10",
                          "Alt+G", "Alt+H", "Tab", "Esc"}) {
    // The dash in "1 – 6" is not a Latin-1 character, so the key is read as UTF-8.
    EXPECT_TRUE(keyColumn.contains(QString::fromUtf8(key))) << key << " in " << keyColumn.toStdString();
  }
  EXPECT_TRUE(overview.contains("The coach"));
  EXPECT_TRUE(overview.contains("Coach (H)"));

  // Loads another page, after which the tables found above must no longer be used.
  viewer.HtmlHelp(&f.mainWindow(), f.appState().HelpFilePath, help::StrategyAndHints);
  const QString strategy = viewer.browser()->toPlainText();
  // Takes the text after the one heading and cuts it at the next, so a style named elsewhere on
  // the page does not count. Without the first heading the piece is empty and every style fails.
  const QString opponents = strategy.section("Know your opponents", 1).section("Play faster", 0, 0);
  for (const char* style : kStyleNames) EXPECT_TRUE(opponents.contains(style)) << style;
  EXPECT_TRUE(strategy.contains("coach"));
}

TEST(HelpPages, TheFarkleOddsAreTheGamesOwn) {
  AppFixture f;
  HelpViewer& viewer = f.helpViewer();
  viewer.HtmlHelp(&f.mainWindow(), f.appState().HelpFilePath, help::StrategyAndHints);
  // The map is gone after this line, but the table belongs to the viewer's document and stays.
  QTextTable* odds = tablesOf(viewer)["Dice rolled"];
  ASSERT_NE(odds, nullptr);
  ASSERT_EQ(odds->rows(), 7);
  for (int row = 1; row <= 6; ++row) {
    // The number of dice is read from the page, so the rows may stand in any order.
    const int dice = cellText(odds, row, 0).toInt();
    // Every roll of that many dice, counted.
    int rolls = 1;
    // Six to the power of the dice: 36 rolls for two dice, 46,656 for six.
    for (int i = 0; i < dice; ++i) rolls *= 6;
    int farkles = 0;
    for (int n = 0; n < rolls; ++n) {
      std::array<int16_t, 6> values;
      values.fill(99);
      // Reads n as a number in base six with one digit for each die. With two dice, n = 8 gives 8
      // % 6 + 1 = 3 and then 1 % 6 + 1 = 2, so each n from 0 to rolls - 1 is a different roll.
      for (int i = 0, rest = n; i < dice; ++i, rest /= 6)
        values[static_cast<size_t>(i)] = static_cast<int16_t>(rest % 6 + 1);
      const auto codes = scoreRoll(values, static_cast<uint8_t>(dice));
      // Adds one when no code of the roll scores, as a bool counts as 0 or 1.
      farkles += std::none_of(codes.begin(), codes.end(), [](ScoringCode c) { return c.scores(); });
    }
    // One decimal with a decimal point: four farkles in six rolls read "66.7%". The page has to be
    // rounded the same way.
    const QString expected = QString::number(100.0 * farkles / rolls, 'f', 1) + "%";
    EXPECT_EQ(cellText(odds, row, 1), expected) << dice << " dice";
  }
}

// ---- The pages in every language ----

const QString kHelpRoot = "/tumblepip-help";
// Kept in sorted order, because the folders found in the help file are sorted before they are
// compared with this list. A new language is added at its place here.
const QStringList kHelpLanguages = {"de", "es", "fr", "it", "nl", "pl", "pt_BR"};
// The dice point values are missing on purpose: that topic is an anchor on the playing page, not a
// page of its own.
const std::string_view kHelpPages[] = {help::Overview, help::PlayingFarkle, help::StrategyAndHints};

// The language the help follows (the default locale) for a test's length; the system's after.
class ScopedDefaultLocale {
 public:
  explicit ScopedDefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  // Goes back to the system's locale and not to the one set before, so two of these must not be
  // nested.
  ~ScopedDefaultLocale() { QLocale::setDefault(QLocale::system()); }
  // A copy would reset the locale when it is destroyed, while the original still counts on it.
  ScopedDefaultLocale(const ScopedDefaultLocale&) = delete;
  ScopedDefaultLocale& operator=(const ScopedDefaultLocale&) = delete;
};

// What a page must keep in every language: its anchors, its links as written, and its tables,
// cell by cell.
struct PageShape {
  QString title;
  // Sets, so neither the order nor a repeat of an anchor or a link makes two pages differ.
  std::set<std::string> anchors;
  std::set<std::string> links;
  struct Table {
    int rows = 0;
    int columns = 0;
    // Row after row: the cell in row r and column c is number r * columns + c, so row 2, column 3
    // of a table with five columns is number 13.
    std::vector<QString> cells;
  };
  std::vector<Table> tables;
};

PageShape shapeOf(QTextBrowser& browser, const QString& path) {
  // Replaces the page in the browser. The shape holds copies of texts and no pointers into the
  // document, so it outlives the next page loaded.
  browser.setSource(QUrl("qrc:" + path));
  const QTextDocument& doc = *browser.document();
  PageShape shape{doc.metaInformation(QTextDocument::DocumentTitle), {}, {}, {}};
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      for (const QString& name : format.anchorNames()) shape.anchors.insert(name.toStdString());
      // Kept as written and not resolved, so the same relative link compares equal from two
      // language folders.
      if (!format.anchorHref().isEmpty()) shape.links.insert(format.anchorHref().toStdString());
    }
  }
  for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    // Frames that are not tables are passed over.
    if (!table) continue;
    PageShape::Table t{table->rows(), table->columns(), {}};
    for (int row = 0; row < t.rows; ++row) {
      for (int column = 0; column < t.columns; ++column) t.cells.push_back(cellText(table, row, column));
    }
    shape.tables.push_back(std::move(t));
  }
  return shape;
}

// What each section of a page holds, heading by heading, as its source writes it: paragraphs, list
// items, table rows, captions quoted in bold, keys and links. A passage the English gained and a
// translation lacks shows up here, in the section it belongs to.
std::vector<std::string> sectionsOf(const QString& path) {
  QFile file(":" + path);
  // A page that cannot be read gives an empty list, which cannot equal the sections of one that
  // can.
  if (!file.open(QIODevice::ReadOnly)) return {};
  std::vector<std::string> sections;
  // The first piece is what comes before the first heading; each later one starts just after its
  // "<h2". A page with three such headings gives four entries.
  for (const QString& section : QString::fromUtf8(file.readAll()).split("<h2")) {
    const auto count = [&](const char* pattern) { return std::to_string(section.count(QRegularExpression(pattern))); };
    // The character after the tag's name matters: "<p[ >]" leaves out "<pre", "<li[ >]" leaves out
    // "<link", and "<b>" leaves out "<br>" and "<body>".
    sections.push_back("p " + count("<p[ >]") + ", li " + count("<li[ >]") + ", tr " + count("<tr[ >]") + ", b " +
                       count("<b>") + ", key " + count("class=\"key\"") + ", a " + count("<a "));
  }
  return sections;
}

// A number as the English page writes it ("1,500", "2.3%"), or nothing.
std::optional<double> englishNumber(const QString& text) {
  // The whole text must be a number: "1,500" and "2.3%" match, "1 – 6" does not and is left to the
  // other checks.
  static const QRegularExpression number("^[0-9][0-9,]*(\\.[0-9]+)?%?$");
  if (!number.match(text).hasMatch()) return std::nullopt;
  // The percent sign is dropped, not divided by, so "2.3%" gives 2.3.
  return QString(text).remove(',').remove('%').toDouble();
}

// A number as the translations write it: groups set off by a full stop or a (no-break)
// space, a decimal comma, a percent sign after a space or not ("1.500", "10 000", "2,3 %").
std::optional<double> translatedNumber(const QString& text) {
  static const QRegularExpression number("^[0-9][0-9. ]*(,[0-9]+)?( ?%)?$");
  if (!number.match(text).hasMatch()) return std::nullopt;
  // The full stops have to go before the comma becomes one. The other way round, "2,3 %" would
  // turn into "2.3" and then into 23 instead of 2.3.
  return QString(text).remove('.').remove(' ').remove('%').replace(',', '.').toDouble();
}

TEST(HelpPages, EveryLanguageHasEveryPageWithTheSameAnchorsLinksAndNumbers) {
  AppFixture f;
  HelpViewer& viewer = f.helpViewer();
  // Opens the help file before its folders are listed below.
  viewer.HtmlHelp(&f.mainWindow(), f.appState().HelpFilePath, help::Overview);
  QStringList languages = QDir(":" + kHelpRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  languages.sort();
  // The whole list is compared, so a language too many fails as well as one that is missing.
  EXPECT_EQ(languages, kHelpLanguages) << "the help file's languages";
  QTextBrowser& browser = *viewer.browser();
  for (const QString& language : kHelpLanguages) {
    // All pages of the language are read before the first is checked, because links lead from one
    // page to another.
    std::map<QString, PageShape> pages;
    for (std::string_view page : kHelpPages)
      pages[qs(page)] = shapeOf(browser, kHelpRoot + "/" + language + "/" + qs(page));
    for (std::string_view name : kHelpPages) {
      const QString page = qs(name);
      const std::string where = language.toStdString() + "/" + std::string(name);
      const PageShape english = shapeOf(browser, kHelpRoot + "/" + page);
      const PageShape& translated = pages[page];
      EXPECT_FALSE(translated.title.isEmpty()) << where;
      // An untouched copy of the English page would pass the comparisons of structure; its title
      // gives it away.
      EXPECT_NE(translated.title, english.title) << where << ": the title is not translated";
      EXPECT_EQ(translated.anchors, english.anchors) << where;
      EXPECT_EQ(translated.links, english.links) << where;
      // Every link stays in the language and lands on a page and anchor that are there.
      for (const std::string& link : translated.links) {
        // From the German overview, "StrategyAndHints.htm#styles" leads to
        // /tumblepip-help/de/StrategyAndHints.htm with the fragment "styles".
        const QUrl target =
            QUrl("qrc:" + kHelpRoot + "/" + language + "/" + page).resolved(QUrl(QString::fromStdString(link)));
        const QString targetPage = target.path().section('/', -1);
        // Fails for a link that climbs out of the language folder, for instance to the English
        // page.
        EXPECT_EQ(target.path(), kHelpRoot + "/" + language + "/" + targetPage) << where << " -> " << link;
        // An ASSERT, because the lookup below would otherwise add an empty page under that name.
        ASSERT_TRUE(pages.contains(targetPage)) << where << " -> " << link;
        if (!target.fragment().isEmpty()) {
          EXPECT_TRUE(pages[targetPage].anchors.contains(target.fragment().toStdString())) << where << " -> " << link;
        }
      }
      EXPECT_EQ(sectionsOf(kHelpRoot + "/" + language + "/" + page), sectionsOf(kHelpRoot + "/" + page))
          << where << ": each section as the English has it";
      // The tables are compared by index, so their number must agree before the loop starts.
      ASSERT_EQ(translated.tables.size(), english.tables.size()) << where;
      for (size_t t = 0; t < english.tables.size(); ++t) {
        const PageShape::Table& e = english.tables[t];
        const PageShape::Table& tr = translated.tables[t];
        // Equal rows and columns give equally many cells, which makes the shared index below
        // valid.
        ASSERT_EQ(std::pair(tr.rows, tr.columns), std::pair(e.rows, e.columns)) << where << ", table " << t;
        for (size_t c = 0; c < e.cells.size(); ++c) {
          // Quotes both cells, so a failure can be found on the page.
          const std::string cell = where + ", table " + std::to_string(t) + ": \"" + e.cells[c].toStdString() +
                                   "\" and \"" + tr.cells[c].toStdString() + "\"";
          // The dice drawn in a cell, and the numbers the rules and the odds give, are the English ones.
          EXPECT_EQ(facesIn(tr.cells[c]), facesIn(e.cells[c])) << cell;
          // Cells that hold words in English are skipped here, as their translations may say
          // anything.
          if (const std::optional<double> value = englishNumber(e.cells[c])) {
            // Both sides parse to the same digits, so "1,500" and "1.500" are both 1500 and can be
            // compared exactly. A cell that cannot be read as a number gives nothing and fails.
            EXPECT_EQ(translatedNumber(tr.cells[c]), value) << cell;
          }
        }
      }
    }
  }
}

// The player's language where the help has it (its region does not matter), English otherwise:
// each topic, the way back to the contents and a link followed on the page.
TEST(HelpViewer, OpensEachTopicInThePlayersLanguageAndInEnglishOtherwise) {
  AppFixture f;
  FrmMain& main = f.mainWindow();
  HelpViewer& viewer = f.helpViewer();
  QPushButton* contents = nullptr;
  for (QPushButton* button : viewer.findChildren<QPushButton*>()) {
    // Found by its caption, which is English here whatever language the pages are in.
    if (button->text() == "Contents") contents = button;
  }
  ASSERT_NE(contents, nullptr);
  // An empty folder stands for the English pages, which lie directly under the root. Portuguese is
  // the case where the region counts: the help has pt_BR alone, so pt_PT gets English.
  const struct {
    const char* locale;
    const char* folder;
  } cases[] = {{"de_DE", "de/"},    {"de_AT", "de/"}, {"fr_FR", "fr/"}, {"fr_CA", "fr/"}, {"es_ES", "es/"},
               {"es_MX", "es/"},    {"it_IT", "it/"}, {"nl_NL", "nl/"}, {"nl_BE", "nl/"}, {"pl_PL", "pl/"},
               {"pt_BR", "pt_BR/"}, {"pt_PT", ""},    {"en_US", ""},    {"en_GB", ""},    {"sw_KE", ""},
               {"ja_JP", ""},       {"C", ""}};
  for (const auto& c : cases) {
    // Lasts for one round of the loop. The same viewer is used throughout, so the language has to
    // be chosen each time a topic is opened.
    const ScopedDefaultLocale language{QLocale(QString::fromLatin1(c.locale))};
    const QString folder = kHelpRoot + "/" + c.folder;
    for (std::string_view topic :
         {help::Overview, help::PlayingFarkle, help::DicePointValues, help::StrategyAndHints}) {
      viewer.HtmlHelp(&main, f.appState().HelpFilePath, topic);
      const QUrl source = viewer.browser()->source();
      // A topic is a page, with "#" and an anchor if it has one. The part before the "#" must be
      // the path's end and the part after it the fragment; without a "#" the fragment is empty.
      EXPECT_EQ(source.path(), folder + qs(topic).section('#', 0, 0)) << c.locale << " " << topic;
      EXPECT_EQ(source.fragment(), qs(topic).section('#', 1)) << c.locale << " " << topic;
    }
    // Opened again, because the loop above ended on the page with the hints.
    viewer.HtmlHelp(&main, f.appState().HelpFilePath, help::DicePointValues);
    EXPECT_TRUE(anchorInView(*viewer.browser(), "scoring")) << c.locale;
    EXPECT_TRUE(viewer.windowTitle().startsWith(viewer.browser()->documentTitle())) << c.locale;
    click(contents);
    // The way to the contents must stay in the language's folder and not fall back to the English
    // page.
    EXPECT_EQ(viewer.browser()->source().path(), folder + "Overview.htm") << c.locale;
    // Resolved against the current page, just as a relative link on it would be.
    viewer.browser()->setSource(viewer.browser()->source().resolved(QUrl("StrategyAndHints.htm#styles")));
    EXPECT_EQ(viewer.browser()->source().path(), folder + "StrategyAndHints.htm") << c.locale;
    viewer.close();
  }
}

// Run again by CTest under LANG=de_DE.UTF-8 and under a language the game does not ship: the
// help opens in the system's language, or in English.
TEST(SystemLocale, TheHelpOpensInTheSystemLanguageOrInEnglish) {
  // The test expects a system language that is either German or one the help does not have;
  // English pages are expected for all but German.
  const bool german = QLocale::system().language() == QLocale::German;
  AppFixture f;
  control<QAction>(f.mainWindow(), "mnuGoHelp")->trigger();
  QTextBrowser& browser = *f.helpViewer().browser();
  EXPECT_EQ(browser.source().path(), german ? "/tumblepip-help/de/Overview.htm" : "/tumblepip-help/Overview.htm");
  EXPECT_EQ(browser.documentTitle(), german ? QString::fromUtf8("Tumblepip – Überblick") : "Tumblepip Overview");
  // The second topic shows that the choice holds for later pages too and not just for the first
  // one opened.
  control<QAction>(f.mainWindow(), "mnuHowToPlay")->trigger();
  EXPECT_EQ(browser.source().path(),
            german ? "/tumblepip-help/de/PlayingFarkle.htm" : "/tumblepip-help/PlayingFarkle.htm");
}

}  // namespace
}  // namespace tp::test
