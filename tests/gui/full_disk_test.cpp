// The game on a full disk: a setting or a high score that cannot be saved is
// told once with the system's reason, the value lives on in memory, and the
// game goes on; the next save once there is room writes what was kept.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "scores/day_number.h"
#include "settings/setting_keys.h"
#include "shell/frm_main.h"
#include "shell/frm_new_game.h"
#include "shell/game_flow.h"
#include "shell/pip_button.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/dialog_script.h"
#include "support/error_capture.h"
#include "support/gui_driver.h"
#include "support/ini_lines.h"
#include "support/small_disk.h"

namespace tp::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

const std::string kSep = "\xC2\xA4";

// The game with its data folder on a small disk of its own.
struct GameOnASmallDisk {
  GameOnASmallDisk() : f([this](const TempFolder& data) { disk = std::make_unique<SmallDisk>(data.path()); }) {
    // Answered for today, so that no prompt waits between a score and its save.
    f.settings().setNoHS(todayDayNumber());
    // The journal is made while the disk has room.
    f.finishStartUp();
  }
  std::unique_ptr<SmallDisk> disk;  // outlives the game
  AppFixture f;
};

TEST(FullDisk, ASetupThatCannotBeSavedIsToldOnceAndTheGameGoesOn) {
  GameOnASmallDisk g;
  AppFixture& f = g.f;
  const std::string before = f.settingsText();
  g.disk->fill();

  // Opening the dialog stores the default setup, the first write to fail.
  DialogScript dialogs;
  dialogs.then<FrmNewGame>([&](FrmNewGame& d) {
    click(control<PipButton>(d, "cmdSetDefault"));
    click(control<PipButton>(d, "cmdCancel"));
  });
  CapturedErrors errors;
  EXPECT_EQ(errors.reportOf([&] { click(control<PipButton>(f.mainWindow(), "ARCmdNewGame")); }), "");
  EXPECT_TRUE(dialogs.finished());
  f.settings().setSortDice(0);

  EXPECT_FALSE(f.settings().SortDice());  // kept in memory
  EXPECT_EQ(f.settingsText(), before);
  ASSERT_EQ(f.prompts.shown.size(), 1u);
  EXPECT_THAT(f.prompts.shown[0].text, HasSubstr("could not save the setting \"defPlayerNameString\" in " +
                                                 f.dataFile("Tumblepip.ini") + ": " + g.disk->fullReason() + "."));
  EXPECT_EQ(f.prompts.shown[0].icon, MsgIcon::Exclamation);

  g.disk->freeUp();
  startGame(f, GameSetup{{{"Ann", false, 0}, {"Bob", false, 0}}});
  EXPECT_EQ(f.state().WhoTurn, 0);
  EXPECT_TRUE(f.mainWindow().isVisible());
}

TEST(FullDisk, AHighScoreThatCannotBeSavedIsToldAndKeptAndSavedWithTheNextOne) {
  GameOnASmallDisk g;
  AppFixture& f = g.f;
  const std::string before = f.data.read("Tumblepip/highscores.dat");
  g.disk->fill();

  CapturedErrors errors;
  EXPECT_EQ(errors.reportOf([&] { f.flow().UpdateHSTS("Ann", 1600); }), "");

  EXPECT_TRUE(f.mainWindow().isVisible());
  EXPECT_EQ(f.data.read("Tumblepip/highscores.dat"), before);
  EXPECT_EQ(f.highScores().lstHSTS[0], "Ann" + kSep + "1600");
  EXPECT_EQ(f.highScores().shownEntries()[0], "Ann" + kSep + "1600");
  ASSERT_EQ(f.prompts.shown.size(), 1u);
  EXPECT_THAT(f.prompts.shown[0].text, HasSubstr("could not save the high scores in " + f.dataFile("highscores.dat") +
                                                 ": " + g.disk->fullReason() + "."));

  g.disk->freeUp();
  f.flow().UpdateHSTS("Bob", 1700);
  EXPECT_THAT(f.data.read("Tumblepip/highscores.dat"),
              testing::StartsWith("Bob" + kSep + "1700\r\nAnn" + kSep + "1600\r\nQuill" + kSep + "1500\r\n"));
  EXPECT_EQ(f.prompts.shown.size(), 1u);
}

}  // namespace
}  // namespace tp::test
