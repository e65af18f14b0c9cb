// A stored value that does not convert reaches the error routine under the
// procedure that reads it, and the settings file loses nothing on the way.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/settings_fixture.h"
#include "diagnostics/vb_error.h"
#include "settings/setting_keys.h"
#include "support/error_capture.h"

namespace tp {
namespace {

using test::CapturedErrors;
using test::SettingsFolders;
using testing::HasSubstr;

struct CorruptCase {
  const char* name;
  const char* line;       // the corrupt line in [Info]
  const char* procedure;  // where the error is reported
  int32_t number;
};

class GameSettingsCorruptValue : public testing::TestWithParam<CorruptCase> {};

TEST_P(GameSettingsCorruptValue, IsReportedUnderItsReaderAndLosesNothing) {
  SettingsFolders f;
  f.put("Dice/Red.bmp", "BM");
  // Pictures in place and "(None)": loading has nothing of its own to write.
  const std::string file = "; keep me\r\n[Info]\r\nDiceSet=" + f.path("Dice/Red.bmp") + "\r\nBackground=(None)\r\n" +
                           GetParam().line + "\r\n[Other]\r\nX=\xFF\r\n";
  f.writeIni(file);

  CapturedErrors errors;
  const std::string report = errors.reportOf([&] { f.load(); });

  EXPECT_THAT(report, HasSubstr("Call Stack: " + std::string(GetParam().procedure) + "("));
  EXPECT_THAT(report, HasSubstr("Number: " + std::to_string(GetParam().number) + " "));
  EXPECT_EQ(errors.shown.size(), 1u);  // the innermost procedure reports, once
  EXPECT_EQ(f.iniText(), file);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GameSettingsCorruptValue,
    testing::Values(
        CorruptCase{"ScannedYes", "Scanned=yes", "GameSettings.read_prefs", err::TypeMismatch},
        CorruptCase{"ShowWelcomeWord", "ShowWelcomeMessage=show", "GameSettings.read_prefs", err::TypeMismatch},
        CorruptCase{"HighScoreVersionText", "HighScoreVersion=three", "GameSettings.read_prefs", err::TypeMismatch},
        CorruptCase{"HighScoreVersionTooBig", "HighScoreVersion=3000000000", "GameSettings.read_prefs", err::Overflow},
        CorruptCase{"LastUpdateCheckText", "LastUpdateCheck=soon", "GameSettings.read_prefs", err::TypeMismatch},
        CorruptCase{"SoundOffYes", "SoundFXOFF=yes", "GameSettings.init_sound_prefs", err::TypeMismatch},
        CorruptCase{"TextColorWord", "TextColor=white", "GameSettings.init_display_prefs", err::TypeMismatch},
        CorruptCase{"PlayToScoreText", "defPlayToScore=lots", "GameSettings.ReadPlayToScore", err::TypeMismatch},
        CorruptCase{"BreakInScoreText", "defBreakInScore=500 points", "GameSettings.ReadBreakInScore",
                    err::TypeMismatch},
        CorruptCase{"ComputerFastWord", "ComputerFast=fast", "GameSettings.init_gameplay_prefs", err::TypeMismatch},
        CorruptCase{"SortDiceYes", "SortDice=yes", "GameSettings.init_gameplay_prefs", err::TypeMismatch},
        CorruptCase{"MarkScorersMaybe", "MarkScorers=maybe", "GameSettings.init_gameplay_prefs", err::TypeMismatch}),
    [](const testing::TestParamInfo<CorruptCase>& param) { return param.param.name; });

TEST(GameSettingsCorruptValue, TextInTheTargetScoreLaterIsReportedByReadPlayToScore) {
  SettingsFolders f;
  const auto s = f.load();
  f.shared().WriteInfoValue(keys::PlayToScore.key, "ten thousand");
  const std::string file = f.iniText();

  CapturedErrors errors;
  const std::string report = errors.reportOf([&] { s->ReadPlayToScore(); });

  EXPECT_THAT(report, HasSubstr("Call Stack: GameSettings.ReadPlayToScore("));
  EXPECT_THAT(report, HasSubstr("Number: 13 "));
  EXPECT_EQ(f.iniText(), file);
}

}  // namespace
}  // namespace tp
