// The program after Module1.Main: paths, first start, the board before any game.

#include <gtest/gtest.h>

#include <QLabel>
#include <filesystem>

#include "shell/frm_main.h"
#include "shell/pip_button.h"
#include "support/app_fixture.h"

namespace tp::test {
namespace {

TEST(Startup, FirstStartFillsTheUserFolderAndLeavesNoGameInProgress) {
  AppFixture f;
  const GameState& s = f.app->state;
  EXPECT_EQ(s.UserDataPath, f.data.path() + "/Tumblepip");
  EXPECT_EQ(s.g_high_score_path, f.data.path() + "/Tumblepip/highscores.dat");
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
  EXPECT_TRUE(main.ARCmdNewGame->isVisible());
  EXPECT_FALSE(main.cmdRoll->isVisible());
  EXPECT_FALSE(main.cmdPassDice->isVisible());
  EXPECT_EQ(f.app->highScores->lstHSTS[0], "Quill\xC2\xA4" "1500");
  EXPECT_EQ(f.app->highScores->lstBMoV[9], "Juniper\xC2\xA4" "1050");
}

}  // namespace
}  // namespace tp::test
