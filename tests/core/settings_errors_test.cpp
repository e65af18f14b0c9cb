// A stored value that does not convert reads as its key's default: nothing
// reaches the error routine (start-up keeps such a file aside and tells the
// player, settings_damaged_test.cpp), the other values are kept, and loading
// changes nothing in the file.

#include <functional>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/settings_fixture.h"
#include "settings/setting_keys.h"
#include "support/error_capture.h"

namespace tp {
namespace {

using test::CapturedErrors;
using test::SettingsFolders;

struct CorruptCase {
  const char* name;
  const char* line;  // the corrupt line in [Info]
  // The setting read back, and what its default gives it.
  std::function<std::string(const GameSettings&, const GameState&)> read;
  std::string fallback;
};

class GameSettingsCorruptValue : public testing::TestWithParam<CorruptCase> {};

TEST_P(GameSettingsCorruptValue, ReadsAsItsDefaultAndLosesNothing) {
  SettingsFolders f;
  f.put("Dice/Red.bmp", "BM");
  // Pictures in place and "(None)": loading has nothing of its own to write.
  // The same value before it shows that the other keys are still read.
  const std::string file = "; keep me\r\n[Info]\r\nDiceSet=" + f.path("Dice/Red.bmp") +
                           "\r\nBackground=(None)\r\nUndoSound=/x/undo.wav\r\n" + GetParam().line +
                           "\r\n[Other]\r\nX=\xFF\r\n";
  f.writeIni(file);

  CapturedErrors errors;
  std::unique_ptr<GameSettings> s;
  const std::string report = errors.reportOf([&] { s = f.load(); });

  EXPECT_EQ(report, "");
  ASSERT_TRUE(s);
  EXPECT_EQ(GetParam().read(*s, f.state()), GetParam().fallback);
  EXPECT_EQ(s->GetSound("Undo"), "/x/undo.wav");
  EXPECT_EQ(f.iniText(), file);
}

std::string yesNo(bool value) { return value ? "yes" : "no"; }

INSTANTIATE_TEST_SUITE_P(
    Keys, GameSettingsCorruptValue,
    testing::Values(
        CorruptCase{"ScannedYes", "Scanned=yes",
                    [](const GameSettings& s, const GameState&) { return yesNo(s.Scanned()); }, "no"},
        CorruptCase{"ShowWelcomeWord", "ShowWelcomeMessage=show",
                    [](const GameSettings& s, const GameState&) { return yesNo(s.ShowWelcome()); }, "yes"},
        CorruptCase{"HighScoreVersionText", "HighScoreVersion=three",
                    [](const GameSettings& s, const GameState&) { return std::to_string(s.HSVersion()); }, "0"},
        CorruptCase{"HighScoreVersionTooBig", "HighScoreVersion=3000000000",
                    [](const GameSettings& s, const GameState&) { return std::to_string(s.HSVersion()); }, "0"},
        CorruptCase{"LastUpdateCheckText", "LastUpdateCheck=soon",
                    [](const GameSettings& s, const GameState&) { return std::to_string(s.LastUpdateCheck()); }, "0"},
        CorruptCase{"SoundOffYes", "SoundFXOFF=yes",
                    [](const GameSettings& s, const GameState&) { return yesNo(s.SoundDisabled()); }, "no"},
        CorruptCase{"TextColorWord", "TextColor=white",
                    [](const GameSettings& s, const GameState&) { return std::to_string(s.TextColourIndex()); }, "0"},
        CorruptCase{"PlayToScoreText", "defPlayToScore=lots",
                    [](const GameSettings&, const GameState& g) { return std::to_string(g.PlayToScore); }, "5000"},
        CorruptCase{"BreakInScoreText", "defBreakInScore=500 points",
                    [](const GameSettings&, const GameState& g) { return std::to_string(g.BreakInScore); }, "500"},
        CorruptCase{"ComputerFastWord", "ComputerFast=fast",
                    [](const GameSettings& s, const GameState&) { return std::to_string(s.ComputerSpeed()); }, "0"},
        CorruptCase{"SortDiceYes", "SortDice=yes",
                    [](const GameSettings& s, const GameState&) { return yesNo(s.SortDice()); }, "yes"},
        CorruptCase{"MarkScorersMaybe", "MarkScorers=maybe",
                    [](const GameSettings& s, const GameState&) { return yesNo(s.MarkScorers()); }, "yes"},
        CorruptCase{"ShowCoachSometimes", "ShowCoach=sometimes",
                    [](const GameSettings& s, const GameState&) { return yesNo(s.ShowCoach()); }, "no"}),
    [](const testing::TestParamInfo<CorruptCase>& param) { return param.param.name; });

// A value spoilt while the game runs (an editor, another program) is no fault of the game either.
TEST(GameSettingsCorruptValue, TextInTheTargetScoreLaterReadsAs5000) {
  SettingsFolders f;
  const auto s = f.load();
  f.shared().WriteInfoValue(keys::PlayToScore.key, "ten thousand");
  const std::string file = f.iniText();

  CapturedErrors errors;
  int32_t target = 0;
  EXPECT_EQ(errors.reportOf([&] { target = s->ReadPlayToScore(); }), "");

  EXPECT_EQ(target, 5000);
  EXPECT_EQ(f.iniText(), file);
}

}  // namespace
}  // namespace tp
