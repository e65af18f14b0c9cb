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

#include "assets/art.h"
#include "assets/hand_hotspot.h"
#include "platform/pipcore_binding.h"
#include "scores/high_score_file.h"
#include "shell/clickable_label.h"
#include "shell/frm_main.h"
#include "shell/pip_button.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/error_capture.h"

namespace tp::test {
namespace {

using test::CapturedErrors;

TEST(Startup, FirstStartFillsTheUserFolderAndLeavesNoGameInProgress) {
  AppFixture f({}, AppFixture::Start::First);
  const GameState& s = f.app->state;
  EXPECT_EQ(f.app->appState.UserDataPath, f.data.path() + "/Tumblepip");
  EXPECT_EQ(f.app->appState.g_high_score_path, f.data.path() + "/Tumblepip/highscores.dat");
  for (const char* shipped : {"Dice/Red.bmp", "Background/Satin.jpg", "Background/Satin.clr"}) {
    EXPECT_TRUE(std::filesystem::exists(f.dataFile(shipped))) << shipped;
  }
  EXPECT_TRUE(std::filesystem::exists(f.dataFile("highscores.dat")));
  EXPECT_NE(f.settingsText().find("HighScoreVersion=3"), std::string::npos) << f.settingsText();

  EXPECT_EQ(s.WhoTurn, kNoPlayer);
  EXPECT_EQ(s.WentOutPlayer, kNoPlayer);
  EXPECT_EQ(s.TurnScore, 0);
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(s.DiceCode[i].isNothing());
    EXPECT_FALSE(s.DiceInPlay[i]);
    EXPECT_FALSE(s.KeptFilled[i]);
  }
  FrmMain& main = *f.app->frmMain;
  EXPECT_TRUE(main.isVisible());
  EXPECT_EQ(main.windowTitle(), "Tumblepip ");
  EXPECT_TRUE(control<PipButton>(main, "ARCmdNewGame")->isVisible());
  EXPECT_FALSE(control<PipButton>(main, "cmdRoll")->isVisible());
  EXPECT_FALSE(control<PipButton>(main, "cmdPassDice")->isVisible());
  EXPECT_EQ(f.app->highScores->lstHSTS[0],
            "Quill\xC2\xA4"
            "1500");
  EXPECT_EQ(f.app->highScores->lstBMoV[9],
            "Juniper\xC2\xA4"
            "1050");
}

// The window's icon, the menus' hand, the scoring markers' and the divider's
// art are not on the first screen: they come right after its first paint.
TEST(Startup, WhatTheFirstScreenDoesNotShowComesRightAfterItsFirstPaint) {
  AppFixture f;
  FrmMain& main = *f.app->frmMain;
  const std::array menus = {control<ClickableLabel>(main, "lblMnuGame"), control<ClickableLabel>(main, "lblMnuHelp")};
  const std::array hidden = {control<QLabel>(main, "picMarker0"), control<QLabel>(main, "picMarker5"),
                             control<QLabel>(main, "pctDivider")};
  EXPECT_TRUE(main.windowIcon().isNull());
  for (ClickableLabel* menu : menus) EXPECT_EQ(menu->cursor().shape(), Qt::ArrowCursor);
  for (QLabel* label : hidden) EXPECT_TRUE(label->pixmap().isNull()) << label->objectName().toStdString();

  ASSERT_TRUE(QTest::qWaitFor([&] { return !main.windowIcon().isNull(); }, 5000));
  for (ClickableLabel* menu : menus) {
    SCOPED_TRACE(menu->objectName().toStdString());
    EXPECT_EQ(menu->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(menu->cursor().hotSpot(), QPoint(kHandHotspotX, kHandHotspotY));
  }
  for (QLabel* label : hidden) EXPECT_FALSE(label->pixmap().isNull()) << label->objectName().toStdString();
  EXPECT_EQ(hidden[0]->size(), artPixmap("marker").deviceIndependentSize().toSize());
}

// A window not painted yet (started minimised, say) still shows them with their art.
TEST(Startup, AMarkerOrTheDividerShownBeforeTheFirstPaintHasItsArt) {
  AppFixture f;
  FrmMain& main = *f.app->frmMain;
  ASSERT_TRUE(main.windowIcon().isNull());
  main.setMarkerVisible(3, true);
  main.showDivider(2);
  for (const char* name : {"picMarker3", "pctDivider"}) {
    const QLabel* label = control<QLabel>(main, name);
    EXPECT_TRUE(label->isVisibleTo(&main)) << name;
    EXPECT_FALSE(label->pixmap().isNull()) << name;
  }
  EXPECT_EQ(control<QLabel>(main, "picMarker3")->size(), artPixmap("marker").deviceIndependentSize().toSize());
}

TEST(Startup, UpdateCheckIsDueAfterAWeekEitherWayRound) {
  AppFixture f;
  App& app = *f.app;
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
    app.settings->setLastUpdateCheck(c.lastCheck);
    EXPECT_EQ(app.UpdateCheckDue(), c.due) << c.lastCheck;
  }
}

TEST(Startup, AnOldHighScoreFileIsResetOnceAndANewOneIsKept) {
  const std::string ownLists = [] {
    std::string text;
    for (int i = 0; i < 20; ++i) text += "Ann\xC2\xA4" + std::to_string(5000 - i * 50) + "\r\n";
    return text;
  }();
  {
    AppFixture old([&](const TempFolder& data) {
      data.write("Tumblepip/Tumblepip.ini", "[Info]\r\nHighScoreVersion=2\r\n");
      data.write("Tumblepip/highscores.dat", ownLists);
    });
    EXPECT_EQ(old.data.read("Tumblepip/highscores.dat"), defaultHighScoreText());
    EXPECT_NE(old.settingsText().find("HighScoreVersion=3"), std::string::npos);
  }
  AppFixture current([&](const TempFolder& data) {
    data.write("Tumblepip/Tumblepip.ini", "[Info]\r\nHighScoreVersion=3\r\n");
    data.write("Tumblepip/highscores.dat", ownLists);
  });
  EXPECT_EQ(current.data.read("Tumblepip/highscores.dat"), ownLists);
  EXPECT_EQ(current.app->highScores->lstHSTS[0],
            "Ann\xC2\xA4"
            "5000");
}

TEST(Startup, WithoutHomeOrDataFolderTheGameRefusesToStartAndWritesNothing) {
  ASSERT_FALSE(std::filesystem::exists("/highscores.dat"));
  ASSERT_FALSE(std::filesystem::exists("/Tumblepip.ini"));
  ScopedEnv xdg("XDG_DATA_HOME", "");
  ScopedEnv home("HOME", "");
  ScriptedPrompts prompts;
  GuiTestPacer pacer;
  SeededDice dice;
  App app(AppParts{.prompts = &prompts, .pacer = &pacer, .dice = &dice});

  CapturedErrors errors;
  const std::string report = errors.reportOf([&] { app.Main(); });

  EXPECT_THAT(report, testing::HasSubstr("Number: 76 "));
  EXPECT_THAT(report, testing::HasSubstr("neither XDG_DATA_HOME nor HOME"));
  EXPECT_THAT(report, testing::HasSubstr("Call Stack: Module1.Main()"));
  EXPECT_FALSE(std::filesystem::exists("/highscores.dat"));
  EXPECT_FALSE(std::filesystem::exists("/Tumblepip.ini"));
  EXPECT_FALSE(std::filesystem::exists("/Tumblepip"));
}

// A crash during a write leaves "<file>.XXXXXX" behind; the next start clears it.
TEST(Startup, TemporariesLeftByACrashedWriteAreRemoved) {
  const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  AppFixture f([&](const TempFolder& data) {
    for (const char* name : {"highscores.dat.q7Rz0a", "Tumblepip.ini.Kx93bd"}) {
      data.write(std::string("Tumblepip/") + name, std::string(100'000, 'x'));
      std::filesystem::last_write_time(data.path() + "/Tumblepip/" + name, hourAgo);
    }
  });
  EXPECT_FALSE(std::filesystem::exists(f.dataFile("highscores.dat.q7Rz0a")));
  EXPECT_FALSE(std::filesystem::exists(f.dataFile("Tumblepip.ini.Kx93bd")));
  EXPECT_TRUE(std::filesystem::exists(f.dataFile("highscores.dat")));
}

// A damaged line stops the game at start, before any game could be lost to it.
TEST(Startup, ADamagedHighScoreLineIsReportedAtStart) {
  std::string lists = defaultHighScoreText();
  lists.replace(lists.find("1450"), 4, "2147483648");
  TempFolder data;
  ScopedDataHome home(data.path());
  data.write("Tumblepip/Tumblepip.ini", "[Info]\r\nHighScoreVersion=3\r\nScanned=True\r\nLastUpdateCheck=" +
                                            std::to_string(std::time(nullptr)) + "\r\n");
  data.write("Tumblepip/highscores.dat", lists);
  ScriptedPrompts prompts;
  GuiTestPacer pacer;
  SeededDice dice;
  App app(AppParts{.prompts = &prompts, .pacer = &pacer, .dice = &dice});

  CapturedErrors errors;
  const std::string report = errors.reportOf([&] { app.Main(); });

  EXPECT_THAT(report, testing::HasSubstr("Number: 6 "));
  EXPECT_THAT(report, testing::HasSubstr("Overflow in line 2 of the high score file: 'Tansy\xC2\xA4"
                                         "2147483648'"));
  EXPECT_THAT(report, testing::HasSubstr("Call Stack: frmMain.PopulateHSListBoxes("));
  EXPECT_EQ(data.read("Tumblepip/highscores.dat"), lists);
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
}

}  // namespace
}  // namespace tp::test
