// The program after Module1.Main: paths, first start, the board before any game.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <array>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>

#include "assets/art.h"
#include "assets/hand_hotspot.h"
#include "platform/file_io.h"
#include "platform/pipcore_binding.h"
#include "scores/high_score_file.h"
#include "shell/clickable_label.h"
#include "shell/frm_main.h"
#include "shell/pip_button.h"
#include "shell/update_prompts.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/error_capture.h"

namespace tp::test {
namespace {

using test::CapturedErrors;

// The empty first argument prepares no files, so whatever the data folder holds afterwards was put
// there by the start itself.
TEST(Startup, FirstStartFillsTheUserFolderAndLeavesNoGameInProgress) {
  AppFixture f({}, AppFixture::Start::First);
  const GameState& s = f.state();
  EXPECT_EQ(f.appState().UserDataPath, f.data.path() + "/Tumblepip");
  EXPECT_EQ(f.appState().g_high_score_path, f.data.path() + "/Tumblepip/highscores.dat");
  for (const char* shipped : {"Dice/Red.bmp", "Background/Satin.jpg", "Background/Satin.clr"}) {
    EXPECT_TRUE(std::filesystem::exists(f.dataFile(shipped))) << shipped;
  }
  EXPECT_TRUE(std::filesystem::exists(f.dataFile("highscores.dat")));
  // This mark decides at later starts whether the high scores are kept: with an older number the
  // lists are reset, as AnOldHighScoreFileIsResetOnceAndANewOneIsKept shows.
  EXPECT_NE(f.settingsText().find("HighScoreVersion=3"), std::string::npos) << f.settingsText();

  EXPECT_EQ(s.WhoTurn, kNoPlayer);
  EXPECT_EQ(s.WentOutPlayer, kNoPlayer);
  EXPECT_EQ(s.TurnScore, 0);
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(s.DiceCode[i].isNothing());
    EXPECT_FALSE(s.DiceInPlay[i]);
    EXPECT_FALSE(s.KeptFilled[i]);
  }
  FrmMain& main = f.mainWindow();
  EXPECT_TRUE(main.isVisible());
  // The comparison is exact, so the space at the end of the title counts.
  EXPECT_EQ(main.windowTitle(), "Tumblepip ");
  EXPECT_TRUE(control<PipButton>(main, "ARCmdNewGame")->isVisible());
  EXPECT_FALSE(control<PipButton>(main, "cmdRoll")->isVisible());
  EXPECT_FALSE(control<PipButton>(main, "cmdPassDice")->isVisible());
  // The literal is split after the separator because a hex escape takes in every hex digit that
  // follows: written in one piece, "\xA41500" would be read as a single escape that swallows the
  // score.
  EXPECT_EQ(f.highScores().lstHSTS[0],
            "Quill\xC2\xA4"
            "1500");
  EXPECT_EQ(f.highScores().lstBMoV[9],
            "Juniper\xC2\xA4"
            "1050");
}

// The window's icon, the menus' hand, the scoring markers' and the divider's
// art are not on the first screen: they come right after its first paint.
TEST(Startup, WhatTheFirstScreenDoesNotShowComesRightAfterItsFirstPaint) {
  AppFixture f;
  FrmMain& main = f.mainWindow();
  const std::array menus = {control<ClickableLabel>(main, "lblMnuGame"), control<ClickableLabel>(main, "lblMnuHelp")};
  const std::array hidden = {control<QLabel>(main, "picMarker0"), control<QLabel>(main, "picMarker5"),
                             control<QLabel>(main, "pctDivider")};
  // These checks have to come before the wait below. qWaitFor processes events, and the first
  // paint that brings the missing art is delivered among them.
  EXPECT_TRUE(main.windowIcon().isNull());
  for (ClickableLabel* menu : menus) EXPECT_EQ(menu->cursor().shape(), Qt::ArrowCursor);
  for (QLabel* label : hidden) EXPECT_TRUE(label->pixmap().isNull()) << label->objectName().toStdString();

  // Only the icon is waited for. The cursors and pixmaps are checked straight afterwards without a
  // wait of their own, so they must be in place by the time the icon is seen.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !main.windowIcon().isNull(); }, 5000));
  for (ClickableLabel* menu : menus) {
    SCOPED_TRACE(menu->objectName().toStdString());
    EXPECT_EQ(menu->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(menu->cursor().hotSpot(), QPoint(kHandHotspotX, kHandHotspotY));
  }
  for (QLabel* label : hidden) EXPECT_FALSE(label->pixmap().isNull()) << label->objectName().toStdString();
  // The pixmap's size is divided by its device pixel ratio before comparing: art of 32 pixels at
  // ratio 2 belongs in a label 16 wide. Comparing raw pixels would fail on a scaled display.
  EXPECT_EQ(hidden[0]->size(), artPixmap("marker").deviceIndependentSize().toSize());
}

// A window not painted yet (started minimised, say) still shows them with their art.
TEST(Startup, AMarkerOrTheDividerShownBeforeTheFirstPaintHasItsArt) {
  AppFixture f;
  FrmMain& main = f.mainWindow();
  // A null icon proves that the work after the first paint has not run yet. Without this, art
  // found below could have come from there and not from the two calls that show the labels.
  ASSERT_TRUE(main.windowIcon().isNull());
  f.board().setMarkerVisible(3, true);
  f.board().showDivider(2);
  for (const char* name : {"picMarker3", "pctDivider"}) {
    const QLabel* label = control<QLabel>(main, name);
    // isVisibleTo asks whether the label would show if the main window did, so the answer does not
    // depend on the window itself being on the screen.
    EXPECT_TRUE(label->isVisibleTo(&main)) << name;
    EXPECT_FALSE(label->pixmap().isNull()) << name;
  }
  EXPECT_EQ(control<QLabel>(main, "picMarker3")->size(), artPixmap("marker").deviceIndependentSize().toSize());
}

// The distance between now and the last check counts in both directions, so a date far in the
// future cannot put the check off until that date comes.
TEST(Startup, UpdateCheckIsDueAfterAWeekEitherWayRound) {
  AppFixture f;
  // Read once, so that all cases are offsets from the same moment. The check itself runs a little
  // later, which is why two cases keep a minute in hand: now - kWeek + 60 is not due for another
  // 60 seconds, and now + kWeek + 60 stays more than a week away for as long.
  const int64_t now = pipcore().utilGetTime();
  constexpr int64_t kWeek = 7 * 24 * 3600;
  struct Case {
    int64_t lastCheck;
    bool due;
  } cases[] = {
      {0, true},                  // never checked: the first start checks
      {now, false},               // checked just now
      {now - kWeek + 60, false},  // a minute short of a week
      {now - kWeek - 1, true},    // a week and a second ago
      {now + kWeek + 60, true},   // the clock was set back by more than a week
  };
  for (const Case& c : cases) {
    f.settings().setLastUpdateCheck(c.lastCheck);
    EXPECT_EQ(f.updates().UpdateCheckDue(), c.due) << c.lastCheck;
  }
}

TEST(Startup, AnOldHighScoreFileIsResetOnceAndANewOneIsKept) {
  // Twenty well-formed lines with scores from 5000 down to 4050. As nothing is wrong with the
  // text, only the version in the settings can cause the reset.
  const std::string ownLists = [] {
    std::string text;
    for (int i = 0; i < 20; ++i) text += "Ann\xC2\xA4" + std::to_string(5000 - i * 50) + "\r\n";
    return text;
  }();
  {
    // The block ends this program before the second one starts, so the two never run side by side.
    AppFixture old([&](const TempFolder& data) {
      data.write("Tumblepip/Tumblepip.ini", "[Info]\r\nHighScoreVersion=2\r\n");
      data.write("Tumblepip/highscores.dat", ownLists);
    });
    EXPECT_EQ(old.data.read("Tumblepip/highscores.dat"), defaultHighScoreText());
    // The raised version is what makes the reset happen once: a start that finds 3 keeps the
    // lists, which the second half checks with the same text.
    EXPECT_NE(old.settingsText().find("HighScoreVersion=3"), std::string::npos);
  }
  AppFixture current([&](const TempFolder& data) {
    data.write("Tumblepip/Tumblepip.ini", "[Info]\r\nHighScoreVersion=3\r\n");
    data.write("Tumblepip/highscores.dat", ownLists);
  });
  EXPECT_EQ(current.data.read("Tumblepip/highscores.dat"), ownLists);
  EXPECT_EQ(current.highScores().lstHSTS[0],
            "Ann\xC2\xA4"
            "5000");
}

TEST(Startup, WithoutHomeOrDataFolderTheGameRefusesToStartAndWritesNothing) {
  // With both variables empty, a path built from them would begin at the root. A file already
  // there would make the checks at the end meaningless, so the test stops here if one exists.
  ASSERT_FALSE(std::filesystem::exists("/highscores.dat"));
  ASSERT_FALSE(std::filesystem::exists("/Tumblepip.ini"));
  // Both variables are set before the App is made and, as locals go in reverse order, restored
  // after it is gone. The program never sees the real home folder.
  ScopedEnv xdg("XDG_DATA_HOME", "");
  ScopedEnv home("HOME", "");
  ScriptedPrompts prompts;
  GuiTestPacer pacer;
  SeededDice dice;
  // The App only gets pointers to the prompts, pacer and dice, so these are declared first and
  // outlive it.
  App app(AppParts{.prompts = &prompts, .pacer = &pacer, .dice = &dice});

  CapturedErrors errors;
  const std::string report = errors.reportOf([&] { app.Main(); });

  // The space after 76 keeps a longer number such as 760 from matching.
  EXPECT_THAT(report, testing::HasSubstr("Number: 76 "));
  EXPECT_THAT(report, testing::HasSubstr("neither XDG_DATA_HOME nor HOME"));
  EXPECT_THAT(report, testing::HasSubstr("Call Stack: Module1.Main()"));
  EXPECT_FALSE(std::filesystem::exists("/highscores.dat"));
  EXPECT_FALSE(std::filesystem::exists("/Tumblepip.ini"));
  EXPECT_FALSE(std::filesystem::exists("/Tumblepip"));
}

// A crash during a write leaves "<file>.XXXXXX" behind; the next start clears it.
TEST(Startup, TemporariesLeftByACrashedWriteAreRemoved) {
  // last_write_time takes a time of the file system's own clock, so the hour is subtracted from
  // that clock and not from system_clock.
  const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  AppFixture f([&](const TempFolder& data) {
    for (const char* name : {"highscores.dat.q7Rz0a", "Tumblepip.ini.Kx93bd"}) {
      data.write(std::string("Tumblepip/") + name, std::string(100'000, 'x'));
      std::filesystem::last_write_time(data.path() + "/Tumblepip/" + name, hourAgo);
    }
  });
  EXPECT_FALSE(std::filesystem::exists(f.dataFile("highscores.dat.q7Rz0a")));
  EXPECT_FALSE(std::filesystem::exists(f.dataFile("Tumblepip.ini.Kx93bd")));
  // The real file begins with the same name as its leftover, so a clean-up that went by the
  // beginning alone would take it as well.
  EXPECT_TRUE(std::filesystem::exists(f.dataFile("highscores.dat")));
}

// ---- Damaged files at start: kept aside, read as far as they go, told once ----

const std::string kSep = "\xC2\xA4";

// The player's own lists, which no damage to the settings may cost them.
std::string ownLists() {
  std::string text;
  // The scores fall by 50 a line: 5000, 4950, and so on to 4050. The second one matters below,
  // where the first line is damaged and 4950 has to move up.
  for (int i = 0; i < 20; ++i) text += "Ann" + kSep + std::to_string(5000 - i * 50) + "\r\n";
  return text;
}

// A returning player's settings, with `line` among them; `end` ends each line.
std::string settingsWith(const std::string& line, const std::string& end = "\r\n",
                         const std::string& header = "[Info]") {
  // Version 3 keeps the lists from being reset, and a last check of this moment keeps the update
  // check from being due. An undamaged start can therefore be expected to show no message at all.
  return header + end + "HighScoreVersion=3" + end + "Scanned=True" + end +
         "LastUpdateCheck=" + std::to_string(std::time(nullptr)) + end + line + end;
}

// Asks the program's own function for a copy's name with an empty file name, then cuts off the
// nine characters of ".damaged-". What remains is the ending the tests expect, in whatever form
// that function writes it.
std::string today() { return damagedCopyName("", std::time(nullptr)).substr(std::string(".damaged-").size()); }

struct StartCase {
  // Also the last part of the test's name, so it may hold only letters and digits, without spaces
  // or punctuation.
  const char* what;
  std::function<void(const TempFolder&)> prepare;
  // Says whether a copy of the file is expected beside it; the same flag decides whether the
  // message has to name that copy.
  bool settingsDamaged;
  bool listsDamaged;
  // The first single-turn entry once the game is up.
  std::string firstEntry;
  // The expected value after the start. True is also what the game falls back on when the setting
  // cannot be read, so the cases that expect False are the ones proving that the line was read in
  // spite of the damage.
  bool sortDice;
};

class DamagedFilesAtStart : public testing::TestWithParam<StartCase> {};

TEST_P(DamagedFilesAtStart, KeepTheListsAndACopyAndAreToldOnceAndTheGameStarts) {
  const StartCase& c = GetParam();
  std::string settingsBefore;
  std::string listsBefore;
  // The preparation runs before the program starts, so both texts are taken as the damage left
  // them, before the start can move or rewrite anything.
  AppFixture f([&](const TempFolder& data) {
    c.prepare(data);
    settingsBefore = data.read("Tumblepip/Tumblepip.ini");
    listsBefore = data.read("Tumblepip/highscores.dat");
  });

  EXPECT_TRUE(f.mainWindow().isVisible());
  const std::string settingsCopy = f.dataFile("Tumblepip.ini.damaged-" + today());
  const std::string listsCopy = f.dataFile("highscores.dat.damaged-" + today());
  // Compared with the flag and not just tested for being there, so a copy made of an undamaged
  // file fails too.
  EXPECT_EQ(std::filesystem::exists(settingsCopy), c.settingsDamaged);
  EXPECT_EQ(std::filesystem::exists(listsCopy), c.listsDamaged);
  // Where a folder stood in place of the settings there is no text to compare, so only the copy's
  // existence is checked.
  if (c.settingsDamaged && std::filesystem::is_regular_file(settingsCopy)) {
    EXPECT_EQ(readFile(settingsCopy), settingsBefore);
  }
  if (c.listsDamaged) {
    EXPECT_EQ(readFile(listsCopy), listsBefore);
  }
  // The lists survive: no damage to the settings resets them.
  if (!c.listsDamaged) {
    EXPECT_EQ(f.data.read("Tumblepip/highscores.dat"), listsBefore);
  }
  EXPECT_EQ(f.highScores().lstHSTS[0], c.firstEntry);
  EXPECT_EQ(f.settings().SortDice(), c.sortDice);
  // Holds in every case, also where the version was unreadable or the whole file was lost: the
  // start must end with the current version in force.
  EXPECT_EQ(f.settings().HSVersion(), 3);

  // One message box names every damaged file and its copy. (With the settings
  // lost, the first start's questions come again.)
  std::vector<ScriptedPrompts::Shown> aboutFiles;
  for (const ScriptedPrompts::Shown& shown : f.prompts.shown) {
    if (shown.text.find(".damaged-") != std::string::npos) aboutFiles.push_back(shown);
  }
  // One box is expected even when both files are damaged, not one for each.
  ASSERT_EQ(aboutFiles.size(), c.settingsDamaged || c.listsDamaged ? 1u : 0u);
  if (aboutFiles.empty()) {
    // With nothing damaged there must be no message of any kind, and there is no first entry for
    // the checks below to look at.
    EXPECT_THAT(f.prompts.shown, testing::IsEmpty());
    return;
  }
  const std::string& told = aboutFiles[0].text;
  EXPECT_EQ(aboutFiles[0].icon, MsgIcon::Exclamation);
  if (c.settingsDamaged) {
    EXPECT_THAT(told, testing::HasSubstr(settingsCopy));
  }
  if (c.listsDamaged) {
    EXPECT_THAT(told, testing::HasSubstr(listsCopy));
  }
}

void put(const TempFolder& data, const std::string& settings, const std::string& lists) {
  data.write("Tumblepip/Tumblepip.ini", settings);
  data.write("Tumblepip/highscores.dat", lists);
}

std::string listsWithLine(int line, const std::string& entry) {
  std::string text;
  // The parentheses make the line end follow either choice. Without them it would belong to the
  // ordinary entries alone, and the replaced line would run into the next one.
  for (int i = 0; i < 20; ++i) text += (i == line ? entry : "Ann" + kSep + std::to_string(5000 - i * 50)) + "\r\n";
  return text;
}

// Each case gives its name, its preparation, whether the settings and then the lists are damaged,
// the first entry expected and the expected SortDice.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFilesAtStart,
    testing::Values(
        // Lone CRs are line ends: every setting is read, nothing is lost, nothing to say.
        StartCase{"SettingsWithLoneCrLineEnds",
                  [](const TempFolder& d) { put(d, settingsWith("SortDice=False", "\r"), ownLists()); }, false, false,
                  "Ann" + kSep + "5000", false},
        StartCase{"SettingsWithANulBeforeEachLineEnd",
                  [](const TempFolder& d) {
                    // The NULs go in where the @ signs stand, because a literal with a real NUL
                    // would be cut off there on its way into a std::string.
                    put(d, withNuls(settingsWith("SortDice=False", "@\r\n", "[Info]")), ownLists());
                  },
                  true, false, "Ann" + kSep + "5000", false},
        StartCase{"SettingsWithANulInTheHeader",
                  [](const TempFolder& d) {
                    put(d, settingsWith("SortDice=False", "\r\n", withNuls("[Info@]")), ownLists());
                  },
                  true, false, "Ann" + kSep + "5000", false},
        StartCase{"AFolderInPlaceOfTheSettings",
                  [](const TempFolder& d) {
                    // Writing a file below this path turns Tumblepip.ini itself into a folder.
                    d.write("Tumblepip/Tumblepip.ini/notes.txt", "mine");
                    d.write("Tumblepip/highscores.dat", ownLists());
                  },
                  true, false, "Ann" + kSep + "5000", true},
        StartCase{"AWordForABoolean", [](const TempFolder& d) { put(d, settingsWith("SortDice=yes"), ownLists()); },
                  true, false, "Ann" + kSep + "5000", true},
        StartCase{"AWordForTheHighScoreVersion",
                  [](const TempFolder& d) {
                    // Written out in full because settingsWith puts in a valid version of its own.
                    // An unreadable version must not be taken for an old one, or the player's
                    // lists would be reset.
                    put(d,
                        "[Info]\r\nHighScoreVersion=three\r\nScanned=True\r\nLastUpdateCheck=" +
                            std::to_string(std::time(nullptr)) + "\r\n",
                        ownLists());
                  },
                  true, false, "Ann" + kSep + "5000", true},
        StartCase{"SettingsBeyondAMegabyte",
                  [](const TempFolder& d) {
                    // SortDice stands behind two million characters of junk and is still expected
                    // to be read as False, so a file of this size is reported but not cut short.
                    put(d, settingsWith("Junk=" + std::string(2'000'000, 'j') + "\r\nSortDice=False"), ownLists());
                  },
                  true, false, "Ann" + kSep + "5000", false},
        StartCase{"AnEntryWithoutTheSign",
                  [](const TempFolder& d) { put(d, settingsWith("SortDice=True"), listsWithLine(2, "Corvo1400")); },
                  false, true, "Ann" + kSep + "5000", true},
        StartCase{"AScoreBeyond32Bits",
                  [](const TempFolder& d) {
                    // 2147483648 is one more than a signed 32-bit number can hold. The entry is
                    // dropped and the next line, 5000 - 50 = 4950, becomes the first.
                    put(d, settingsWith("SortDice=True"), listsWithLine(0, "Tansy" + kSep + "2147483648"));
                  },
                  false, true, "Ann" + kSep + "4950", true},
        StartCase{"HighScoresWithLoneCrLineEnds",
                  [](const TempFolder& d) {
                    std::string lists = ownLists();
                    // Erasing the character after each CR removes only the LF. The search can go
                    // on from the same place, since the CR there is no longer followed by an LF.
                    for (size_t at = lists.find("\r\n"); at != std::string::npos; at = lists.find("\r\n", at))
                      lists.erase(at + 1, 1);
                    put(d, settingsWith("SortDice=True"), lists);
                  },
                  false, false, "Ann" + kSep + "5000", true},
        StartCase{"BothFiles",
                  [](const TempFolder& d) { put(d, settingsWith("SortDice=yes"), listsWithLine(19, "Corvo1400")); },
                  true, true, "Ann" + kSep + "5000", true}),
    [](const testing::TestParamInfo<StartCase>& param) { return param.param.what; });

// Told before any question is asked: without its folder the game can keep nothing.
TEST(Startup, ADataFolderThatIsAFileIsToldBeforeAnyQuestion) {
  TempFolder data;
  ScopedDataHome home(data.path());
  data.write("Tumblepip", "not a folder");
  ScriptedPrompts prompts;
  GuiTestPacer pacer;
  SeededDice dice;
  App app(AppParts{.prompts = &prompts, .pacer = &pacer, .dice = &dice});

  CapturedErrors errors;
  bool started = true;
  // An empty report means that Main raised no error: it tells the player and returns false.
  EXPECT_EQ(errors.reportOf([&] { started = app.Main(); }), "");

  EXPECT_FALSE(started);
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_THAT(prompts.shown[0].text,
              testing::HasSubstr("in the folder " + data.path() + "/Tumblepip, but a file stands in its place"));
  EXPECT_EQ(data.read("Tumblepip"), "not a folder");
  // No main window was made.
  for (QWidget* window : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<FrmMain*>(window), nullptr);
}

}  // namespace
}  // namespace tp::test
