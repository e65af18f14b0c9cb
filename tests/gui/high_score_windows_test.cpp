// The "High Rollers" window and the "Way to go !!!" prompt: what they show,
// "Reset List", the "Don't ask me this again today." tick, and names kept clean.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <filesystem>

#include "scores/day_number.h"
#include "settings/setting_keys.h"
#include "shell/frm_main.h"
#include "shell/pip_button.h"
#include "shell/qt_prompts.h"
#include "shell/scores/frm_high_rollers.h"
#include "shell/scores/frm_view_hr_list_yn.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/dialog_script.h"
#include "support/error_capture.h"
#include "support/gui_driver.h"
#include "support/ini_lines.h"

namespace tp::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// U+00A4 as its two UTF-8 bytes. It divides name from score both in highscores.dat and in the
// lists held in memory, so an entry reads "Quill", these two bytes, "1500".
const std::string kSep = "\xC2\xA4";  // "¤"

// The rows as they read, without the invisible marks that keep each name apart.
std::vector<std::string> shownLines(const QListWidget* box) {
  std::vector<std::string> lines;
  for (int row = 0; row < box->count(); ++row) {
    QString line = box->item(row)->text();
    // U+200E is the left-to-right mark; U+2068 and U+2069 open and close an isolate. They take no
    // space on screen but would make a plain string comparison fail. Only this copy of the text
    // loses them; the item keeps its own.
    for (const char16_t mark : {u'\u200E', u'\u2068', u'\u2069'}) line.remove(QChar(mark));
    lines.push_back(line.toStdString());
  }
  return lines;
}

// The raw text with its CRLF line ends, so that two states of the file can be compared byte for
// byte.
std::string highScoreFile(const AppFixture& f) { return f.data.read("Tumblepip/highscores.dat"); }

// A high score file of its own: ten single-turn entries, then ten margins.
std::string customFile(const std::vector<std::string>& turns, const std::vector<std::string>& margins) {
  // Nothing in the file marks where one list ends and the other begins: position alone decides, so
  // the eleventh line is the first margin. Pass ten entries in each list, or margins slide into
  // the turns.
  std::string text;
  for (const auto& e : turns) text += e + "\r\n";
  for (const auto& e : margins) text += e + "\r\n";
  return text;
}

std::vector<std::string> entries(const char* name, int first) {
  std::vector<std::string> list;
  // Scores fall by ten a row: entries("T", 2000) runs from T0 with 2000 to T9 with 1910.
  for (int i = 0; i < 10; ++i) list.push_back(name + std::to_string(i) + kSep + std::to_string(first - 10 * i));
  return list;
}

std::string noHS(const AppFixture& f) { return f.settings().NoHS(); }
// Day number as text, because the NoHS setting is also read back as text.
std::string today() { return std::to_string(todayDayNumber()); }

TEST(HighRollersWindow, TheHighRollersButtonShowsTheDefaultListsWithTheScoresLinedUp) {
  AppFixture f;
  // The step is queued before the click that opens the window, because finished() is checked as
  // soon as that click returns.
  DialogScript dialogs;
  dialogs.then<FrmHighRollers>([&](FrmHighRollers& d) {
    EXPECT_EQ(d.windowTitle(), "Tumblepip - High Rollers");
    EXPECT_EQ(d.pos(), f.mainWindow().pos());
    EXPECT_EQ(control<QLabel>(d, "lblHSTS")->text(), "Highest Single\nTurn Score:");
    EXPECT_EQ(control<QLabel>(d, "lblBMoV")->text(), "Biggest Whoopin'\n(Margin of Victory)");
    EXPECT_EQ(control<ClickableLabel>(d, "lblReset")->text(), "Reset List");
    const std::vector<std::string> turns = shownLines(control<QListWidget>(d, "txtHSTSList"));
    ASSERT_EQ(turns.size(), 10u);
    // The name and its dots fill sixteen characters together, five letters and eleven dots here,
    // so the scores line up where characters are equally wide.
    EXPECT_EQ(turns[0], "Quill...........1500");
    EXPECT_EQ(turns[3], "Juniper.........1350");
    EXPECT_EQ(turns[9], "Thistle.........1050");
    const std::vector<std::string> margins = shownLines(control<QListWidget>(d, "txtBMoVList"));
    ASSERT_EQ(margins.size(), 10u);
    EXPECT_EQ(margins[0], "Tansy...........1500");
    EXPECT_EQ(margins[9], "Juniper.........1050");
    EXPECT_EQ(control<QListWidget>(d, "txtHSTSList")->editTriggers(), QAbstractItemView::NoEditTriggers);
    click(control<PipButton>(d, "cmdOK"));
  });
  click(control<PipButton>(f.mainWindow(), "cmdHighRollers"));
  EXPECT_TRUE(dialogs.finished());
}

TEST(HighRollersWindow, ShowsTheFileAsItIsNowWithDotsFillingSixteenCharacters) {
  AppFixture f;
  // T0 to T3 are replaced below, T4 to T9 keep 1960 down to 1910. The list is then out of score
  // order on purpose of the check: rows must come in the file's order, with 1960 in fifth place
  // under 750.
  std::vector<std::string> turns = entries("T", 2000);
  turns[0] = "Sixteen-letters!" + kSep + "900";   // 16 characters: no dots
  turns[1] = "Seventeen-letters" + kSep + "850";  // longer: the score follows at once
  turns[2] = "Zo\xC3\xAB" + kSep + "800";         // characters, not bytes, are counted
  turns[3] = kSep + "750";                        // an empty name (a cancelled name box)
  // Written after the fixture is up and without reloading the lists in memory, so these names can
  // reach the window only if it reads the file as it opens.
  f.data.write("Tumblepip/highscores.dat", customFile(turns, entries("M", 3000)));
  DialogScript dialogs;
  dialogs.then<FrmHighRollers>([&](FrmHighRollers& d) {
    const std::vector<std::string> shown = shownLines(control<QListWidget>(d, "txtHSTSList"));
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown[0], "Sixteen-letters!900");
    EXPECT_EQ(shown[1], "Seventeen-letters850");
    // Zoë is three characters but four bytes in UTF-8. Thirteen dots bring it to sixteen; counting
    // bytes would give twelve.
    EXPECT_EQ(shown[2],
              "Zo\xC3\xAB............."
              "800");
    // With no name the dots fill the whole sixteen characters.
    EXPECT_EQ(shown[3], "................750");
    EXPECT_EQ(shown[4], "T4..............1960");
    EXPECT_EQ(shownLines(control<QListWidget>(d, "txtBMoVList"))[9], "M9..............2910");
    click(control<PipButton>(d, "cmdOK"));
  });
  click(control<PipButton>(f.mainWindow(), "cmdHighRollers"));
  EXPECT_TRUE(dialogs.finished());
}

TEST(HighRollersWindow, ResetListAskedNoKeepsEverythingAndYesRestoresTheDefaultsEverywhere) {
  // Each answer gets a fixture of its own, so the reset under Yes starts from the same state as
  // the refusal under No.
  for (const MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
    SCOPED_TRACE(answer == MsgResult::Yes ? "Yes" : "No");
    AppFixture f;
    // Taken before the custom file replaces it: these are the bytes that a reset has to bring
    // back.
    const std::string defaults = highScoreFile(f);
    const std::string custom = customFile(entries("T", 2000), entries("M", 3000));
    f.data.write("Tumblepip/highscores.dat", custom);
    // Loads the custom file into the lists in memory. Without this call they would still hold the
    // defaults, and the check for T0 after No would fail.
    f.highScores().PopulateHSListBoxes();
    DialogScript dialogs;
    dialogs.then<FrmHighRollers>([&](FrmHighRollers& d) {
      const std::vector<std::string> before = shownLines(control<QListWidget>(d, "txtHSTSList"));
      // The answer must be waiting before the click, because the question is asked while the click
      // is being handled.
      f.prompts.answerNext(answer);
      click(control<ClickableLabel>(d, "lblReset"));
      ASSERT_EQ(f.prompts.shown.size(), 1u);
      EXPECT_EQ(f.prompts.shown[0].text, "Are you sure you want to reset the high score lists?");
      EXPECT_EQ(f.prompts.shown[0].title, "Reset Lists?");
      EXPECT_EQ(f.prompts.shown[0].buttons, MsgButtons::YesNo);
      if (answer == MsgResult::No) {
        EXPECT_EQ(shownLines(control<QListWidget>(d, "txtHSTSList")), before);
      } else {
        EXPECT_EQ(shownLines(control<QListWidget>(d, "txtHSTSList"))[0], "Quill...........1500");
        EXPECT_EQ(shownLines(control<QListWidget>(d, "txtBMoVList"))[0], "Tansy...........1500");
      }
      // Whatever the answer, the reset leaves the window open, so OK is still there to be clicked.
      EXPECT_TRUE(d.isVisible());
      click(control<PipButton>(d, "cmdOK"));
    });
    click(control<PipButton>(f.mainWindow(), "cmdHighRollers"));
    EXPECT_TRUE(dialogs.finished());
    if (answer == MsgResult::No) {
      EXPECT_EQ(highScoreFile(f), custom);
      EXPECT_EQ(f.highScores().lstHSTS[0], "T0" + kSep + "2000");
    } else {
      // Yes must reach three places: the rows on screen, checked in the step above, the file, and
      // the lists in memory. If one were missed, a later high score could bring the old entries
      // back.
      EXPECT_EQ(highScoreFile(f), defaults);
      EXPECT_EQ(f.highScores().lstHSTS[0], "Quill" + kSep + "1500");
      EXPECT_EQ(f.highScores().lstBMoV[9], "Juniper" + kSep + "1050");
    }
  }
}

// A file gone or spoilt while the game runs is no fault of the game: the
// window shows the lists the game holds, and ends nothing.
TEST(HighRollersWindow, AMissingOrShortFileShowsTheListsTheGameHolds) {
  AppFixture f;
  // Changed in memory alone. The file never holds Ann, so a row with her name proves where the
  // window took its lists from.
  f.highScores().lstHSTS[0] = "Ann" + kSep + "9000";
  std::string nineteenLines;
  // One line short of the twenty that two lists of ten need. The lines themselves are well formed,
  // so a window that used what it could would show A in its first row; the test wants Ann there,
  // which means the short file is set aside whole.
  for (int i = 0; i < 19; ++i) nineteenLines += "A" + kSep + "100\r\n";
  // The optional without a value stands for the missing file, the other for the short one.
  for (const std::optional<std::string>& content : {std::optional<std::string>(), std::optional(nineteenLines)}) {
    SCOPED_TRACE(content ? "19 lines" : "no file");
    std::filesystem::remove(f.dataFile("highscores.dat"));
    if (content) f.data.write("Tumblepip/highscores.dat", *content);
    // Built directly and never shown, so the call below is the one under test, without the main
    // window's button in between.
    FrmHighRollers window(f.mainWindow(), f.highScores(), f.prompts);
    CapturedErrors errors;
    EXPECT_EQ(errors.reportOf([&] { window.PopulateHighScoreBoxes(); }), "");
    EXPECT_EQ(shownLines(control<QListWidget>(window, "txtHSTSList"))[0], "Ann.............9000");
    EXPECT_EQ(shownLines(control<QListWidget>(window, "txtBMoVList"))[9], "Juniper.........1050");
  }
}

// Where each logical position of a row lies across the row as it is laid out, in pixels.
std::vector<qreal> positionsOf(const QListWidget* box, int row) {
  // No line width is set, so the single line takes the whole row. The text goes in with its
  // invisible marks, since they decide the order in which the parts are laid out.
  QTextLayout layout(box->item(row)->text(), box->font());
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  std::vector<qreal> x;
  // One position more than there are characters: the last is the cursor's place after the final
  // character, which the score check below reads as score + 4.
  for (int i = 0; i <= layout.text().size(); ++i) x.push_back(line.cursorToX(i));
  return x;
}

// A right-to-left name stays on the left of its dots and score, and a row
// stays one row whatever control characters or direction marks its name holds.
TEST(HighRollersWindow, RightToLeftAndControlCharactersNeitherTurnNorBreakARow) {
  AppFixture f;
  std::vector<std::string> turns = entries("T", 2000);
  turns[0] = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D" + kSep + "1900";    // Hebrew, right to left
  turns[1] = "\xD8\xB3\xD8\xA7\xD8\xB1\xD8\xA9 7" + kSep + "1800";  // Arabic and a digit
  // U+202E, the right-to-left override, comes first and U+2069 follows "Evil". The literal is in
  // pieces because a \x escape swallows each hex digit after it, and the E of "Evil" and "End" is
  // one.
  turns[2] =
      "\xE2\x80\xAE"
      "Evil\xE2\x81\xA9"
      "End" +
      kSep + "1700";                                     // an override and a stray isolate end
  turns[3] = "Two\xE2\x80\xA9Rows" + kSep + "1600";      // a paragraph separator
  turns[4] = "Bell\x07\x1B[31mRed" + kSep + "1500";      // control characters
  turns[5] = std::string(100'000, 'Q') + kSep + "1400";  // a hundred thousand characters
  f.data.write("Tumblepip/highscores.dat", customFile(turns, entries("M", 3000)));
  DialogScript dialogs;
  dialogs.then<FrmHighRollers>([&](FrmHighRollers& d) {
    EXPECT_EQ(control<QListWidget>(d, "txtHSTSList")->count(), 10);
    const std::vector<std::string> shown = shownLines(control<QListWidget>(d, "txtHSTSList"));
    ASSERT_EQ(shown.size(), 10u);
    // shownLines takes out U+2069 but not U+202E, so this comparison shows that the window itself
    // dropped the override. Seven letters are left, and nine dots.
    EXPECT_EQ(shown[2], "EvilEnd.........1700");
    // The separator becomes U+FFFD, which counts as one character: three, one and four make eight,
    // and eight dots follow.
    EXPECT_EQ(shown[3], "Two\xEF\xBF\xBDRows........1600");
    // The bell and the escape character each become U+FFFD, while the printable rest of the
    // sequence, "[31m", stays as text. That makes thirteen characters and three dots.
    EXPECT_EQ(shown[4], "Bell\xEF\xBF\xBD\xEF\xBF\xBD[31mRed...1500");
    // A very long name is cut to nineteen characters and an ellipsis. Twenty is past sixteen, so
    // no dots come before the score. The literal is split to keep the digits of 1400 out of the \x
    // escape.
    EXPECT_EQ(shown[5], std::string(19, 'Q') +
                            "\xE2\x80\xA6"
                            "1400");
    // The first six rows hold the awkward names; the other four are ordinary.
    for (int row = 0; row < 6; ++row) {
      SCOPED_TRACE(row);
      const QString text = control<QListWidget>(d, "txtHSTSList")->item(row)->text();
      // The last U+2069 closes the isolate around the name, so the index after it is where the
      // rest of the row begins: the dots, or in row 5 the score, which has none before it.
      const int dots = static_cast<int>(text.lastIndexOf(QChar(0x2069))) + 1;
      // Works because the six scores, 1900 down to 1400, have four digits each.
      const int score = static_cast<int>(text.size()) - 4;
      const std::vector<qreal> x = positionsOf(control<QListWidget>(d, "txtHSTSList"), row);
      // Left to right: every part of the name, then the dots, then the score.
      for (int i = 0; i < dots; ++i) EXPECT_LE(x[static_cast<size_t>(i)], x[static_cast<size_t>(dots)] + 0.5) << i;
      // Equality is allowed for the row without dots, where the two positions can coincide. The
      // score itself must then run rightwards, so the next check is strict.
      EXPECT_LE(x[static_cast<size_t>(dots)], x[static_cast<size_t>(score)]);
      EXPECT_LT(x[static_cast<size_t>(score)], x[static_cast<size_t>(score) + 4]);
    }
    click(control<PipButton>(d, "cmdOK"));
  });
  click(control<PipButton>(f.mainWindow(), "cmdHighRollers"));
  EXPECT_TRUE(dialogs.finished());
}

TEST(WayToGoPrompt, NamesThePlayerPlaceAndListAndOnlyYesShowsTheHighRollers) {
  struct Case {
    const char* what;
    HighScoreList list;
    // CloseBox leaves the prompt without either button; it has to count as No.
    enum { Yes, No, CloseBox } answer;
    const char* message;
  };
  const Case cases[] = {
      {"turn, Yes", HighScoreList::SingleTurn, Case::Yes,
       "You just made number 3 on the \"Highest Single Turn Score\" top ten!  Would you like to view the high rollers "
       "list now?"},
      {"whoop, No", HighScoreList::Whoopin, Case::No,
       "You just made number 3 on the \"Biggest Whoopin'\" top ten!  Would you like to view the high rollers list "
       "now?"},
      {"whoop, close box", HighScoreList::Whoopin, Case::CloseBox,
       "You just made number 3 on the \"Biggest Whoopin'\" top ten!  Would you like to view the high rollers list "
       "now?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AppFixture f;
    DialogScript dialogs;
    dialogs.then<FrmViewHRListYN>([&](FrmViewHRListYN& d) {
      EXPECT_EQ(d.windowTitle(), "Way to go !!!");
      const QPoint offCentre = d.geometry().center() - f.mainWindow().geometry().center();
      // Sideways and downward distance are added: two pixels each way passes, three and two does
      // not.
      EXPECT_LE(offCentre.manhattanLength(), 4) << offCentre.x() << "," << offCentre.y();
      EXPECT_EQ(control<QLabel>(d, "lblWayToGo")->text(), "Great Job, Tansy!!!");
      EXPECT_EQ(control<QLabel>(d, "lblMessage")->text().toStdString(), c.message);
      EXPECT_EQ(control<ClickableLabel>(d, "lblCheck")->text(), "");
      EXPECT_EQ(control<ClickableLabel>(d, "lblDontAsk")->text(), "Don't ask me this again today.");
      if (c.answer == Case::Yes)
        click(control<PipButton>(d, "cmdYes"));
      else if (c.answer == Case::No)
        click(control<PipButton>(d, "cmdNo"));
      else
        d.close();
    });
    // Steps are played in the order they were queued, prompt first and list second. The other two
    // cases queue no list window, since none should come.
    if (c.answer == Case::Yes) {
      // The list shows the new entry: the file is written before the window opens.
      dialogs.then<FrmHighRollers>([&](FrmHighRollers& d) {
        EXPECT_EQ(shownLines(control<QListWidget>(d, "txtHSTSList"))[2], "Tansy...........1420");
        click(control<PipButton>(d, "cmdOK"));
      });
    }
    // 1420 lands in third place in either default list, below two higher scores and above the
    // rest, which is why the messages say number 3.
    if (c.list == HighScoreList::SingleTurn)
      f.highScores().UpdateHSTS("Tansy", 1420);
    else
      f.highScores().UpdateBMoV("Tansy", 1420);
    EXPECT_TRUE(dialogs.finished());
    // The answer travels through state that the program shares, and it is back to None after each
    // of the three ways out, so none is left over for a later dialog.
    EXPECT_EQ(f.appState().DialogAnswer, DialogAnswer::None);
    const auto& list = c.list == HighScoreList::SingleTurn ? f.highScores().lstHSTS : f.highScores().lstBMoV;
    // The entry is kept whichever way the prompt was left: the question is about viewing the list,
    // not about storing the score.
    EXPECT_EQ(list[2], "Tansy" + kSep + "1420");
    // The score is part of the search because Tansy already stands in the default margins with
    // 1500; the name alone would be found without any update.
    EXPECT_NE(highScoreFile(f).find("Tansy" + kSep + "1420\r\n"), std::string::npos);
    // Leaving the tick alone writes no NoHS line at all.
    EXPECT_THAT(keyLines(f.settingsText(), "NoHS"), IsEmpty());
  }
}

TEST(WayToGoPrompt, DontAskAgainTodayStillShowsTheListOnYesAndSilencesLaterEntries) {
  AppFixture f;
  for (const char* way : {"the box", "its label"}) {
    SCOPED_TRACE(way);
    // Both rounds share one fixture. The first leaves today's number in the setting, and unless it
    // is cleared the second round would get no prompt and its script would not finish.
    f.settings().setNoHS(std::nullopt);
    DialogScript dialogs;
    dialogs.then<FrmViewHRListYN>([&](FrmViewHRListYN& d) {
      click(std::string(way) == "the box" ? control<ClickableLabel>(d, "lblCheck")
                                          : control<ClickableLabel>(d, "lblDontAsk"));
      EXPECT_EQ(control<ClickableLabel>(d, "lblCheck")->text(), QString::fromUtf8("\u2714"));
      EXPECT_EQ(noHS(f), today());  // written at once
      click(control<PipButton>(d, "cmdYes"));
    });
    dialogs.then<FrmHighRollers>([&](FrmHighRollers& d) { click(control<PipButton>(d, "cmdOK")); });
    // In the second round this score ties with the Ann of the first, and a tie still earns a place
    // and the prompt.
    f.highScores().UpdateHSTS("Ann", 1600);
    EXPECT_TRUE(dialogs.finished());
  }

  // Later the same day: the file is written without any prompt or window.
  DialogScript none;
  f.highScores().UpdateHSTS("Bob", 1700);
  f.highScores().UpdateBMoV("Cy", 1600);
  EXPECT_TRUE(none.finished());
  const std::string file = highScoreFile(f);
  // The first line of the file is the top single-turn entry. Bob's 1700 goes above both of Ann's
  // 1600s.
  EXPECT_EQ(file.substr(0, file.find("\r\n")), "Bob" + kSep + "1700");
  EXPECT_EQ(f.highScores().lstBMoV[0], "Cy" + kSep + "1600");
  // A name beginning with "Player" is still asked for.
  f.prompts.typeNext("Dee");
  // The name question is separate from the daily silence. It goes through the scripted prompts and
  // not through a window, so the empty script above stays undisturbed, and the typed name replaces
  // Player2 in the list.
  f.highScores().UpdateHSTS("Player2", 1800);
  EXPECT_TRUE(none.finished());
  ASSERT_EQ(f.prompts.inputPrompts.size(), 1u);
  EXPECT_EQ(
      f.prompts.inputPrompts[0],
      "Congratulations!  You just made number 1 on the \"Highest Single Turn Score\" top ten!  What's your name?");
  EXPECT_EQ(f.highScores().lstHSTS[0], "Dee" + kSep + "1800");
}

TEST(WayToGoPrompt, TickingAndUntickingLeavesNullAndThePromptKeepsComing) {
  AppFixture f;
  DialogScript dialogs;
  dialogs.then<FrmViewHRListYN>([&](FrmViewHRListYN& d) {
    click(control<ClickableLabel>(d, "lblCheck"));
    // Box and label work the same tick, so a click on one undoes a click on the other.
    click(control<ClickableLabel>(d, "lblDontAsk"));
    EXPECT_EQ(control<ClickableLabel>(d, "lblCheck")->text(), "");
    // Unticking stores the word Null instead of removing the setting.
    EXPECT_EQ(noHS(f), "Null");
    click(control<PipButton>(d, "cmdNo"));
  });
  // This second prompt, for Bob, is the proof that Null silences nothing.
  dialogs.then<FrmViewHRListYN>([&](FrmViewHRListYN& d) { click(control<PipButton>(d, "cmdNo")); });
  f.highScores().UpdateHSTS("Ann", 1600);
  f.highScores().UpdateHSTS("Bob", 1700);
  EXPECT_TRUE(dialogs.finished());
  // The setting was written twice, today's number and then Null, yet one line remains: a write
  // replaces the old value and does not add to it.
  EXPECT_THAT(keyLines(f.settingsText(), "NoHS"), ElementsAre("NoHS=Null"));
}

TEST(WayToGoNameBox, NamesAreStoredWithoutTheSeparatorOrLineBreaks) {
  AppFixture f;
  // Silences the offer to view the list, which leaves the name question as the sole prompt.
  f.settings().setNoHS(todayDayNumber());
  // The separator, CR and LF are dropped and the rest closes up: "Ann", "1" and "9" become
  // "Ann19".
  f.prompts.typeNext("Ann" + kSep + "1\r\n9");
  f.highScores().UpdateHSTS("Player1", 1600);
  EXPECT_EQ(f.highScores().lstHSTS[0], "Ann19" + kSep + "1600");
  // The file keeps its lines: the name adds none.
  f.highScores().PopulateHSListBoxes();
  EXPECT_EQ(f.highScores().lstHSTS[0], "Ann19" + kSep + "1600");
  // Ann's entry pushed Thistle's 1050 off the end, so Sorrel is now tenth. Had the line break
  // survived, the file would have one line too many, and Sorrel would have slid into the first
  // place of the margins, which the next check would catch.
  EXPECT_EQ(f.highScores().lstHSTS[9], "Sorrel" + kSep + "1100");
  EXPECT_EQ(f.highScores().lstBMoV[0], "Tansy" + kSep + "1500");
}

TEST(WayToGoNameBox, TheInputBoxRefusesTheSeparatorAndLineBreaks) {
  AppFixture f;
  // The real prompts, not the fixture's scripted ones, so that an actual input dialog opens and
  // its line edit can be typed into.
  QtPrompts prompts;
  DialogScript dialogs;
  dialogs.then<QInputDialog>([&](QInputDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Way To Go !!!");
    auto* box = d.findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Player1");
    // Selects the suggested Player1 so that the typing replaces it.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    // Typed key by key: the separator is refused while the letters on either side go in. The B
    // stands in a literal of its own because it is a hex digit and would join the \x escape.
    QTest::keyClicks(box, QString::fromUtf8("Ann\xC2\xA4"
                                            "B"));
    EXPECT_EQ(box->text(), "AnnB");
    // A paste with a line break is refused whole. Neither Jo nor X goes in, unlike the scripted
    // name in the test before, which was cleaned and kept.
    QGuiApplication::clipboard()->setText("Jo\nX");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "AnnB");
    QTest::keyClick(box, Qt::Key_Return);
  });
  const auto answer = prompts.inputBox("Congratulations!  What's your name?", "Way To Go !!!", "Player1");
  EXPECT_TRUE(dialogs.finished());
  EXPECT_EQ(answer, std::optional<std::string>("AnnB"));
}

}  // namespace
}  // namespace tp::test
