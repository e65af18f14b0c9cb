// The two top-ten lists: loading them from the file, offering a score to them
// (the place it takes, the name box, the "view the list now?" prompt and its
// silencing for the day, the High Rollers window), and corrupt files that must
// be reported without losing the file.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "diagnostics/vb_error.h"
#include "scores/day_number.h"
#include "scores/high_score_file.h"
#include "scores/high_scores.h"
#include "settings/ini_info.h"
#include "settings/setting_keys.h"
#include "support/error_capture.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace tp {
namespace {

namespace fs = std::filesystem;
using test::CapturedErrors;
using test::ScriptedPrompts;
using test::TempFolder;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

using List = std::vector<std::string>;

const List kDefaultTurns = {"Quill¤1500", "Tansy¤1450",   "Corvo¤1400",  "Juniper¤1350", "Pell¤1300",
                            "Wren¤1250",  "Fennick¤1200", "Odalie¤1150", "Sorrel¤1100",  "Thistle¤1050"};
const List kDefaultWhoops = {"Tansy¤1500",  "Quill¤1450",   "Corvo¤1400", "Thistle¤1350", "Sorrel¤1300",
                             "Odalie¤1250", "Fennick¤1200", "Wren¤1150",  "Pell¤1100",    "Juniper¤1050"};

std::string fileOf(const List& turns, const List& whoops) {
  std::string text;
  for (const std::string& entry : turns) text += entry + "\r\n";
  for (const std::string& entry : whoops) text += entry + "\r\n";
  return text;
}

// The file after the lists were written over the default file: a shorter
// text leaves the default file's last bytes after line 20.
std::string overDefaults(const std::string& written) {
  const std::string old = defaultHighScoreText();
  return old.size() > written.size() ? written + old.substr(written.size()) : written;
}

// `list` with `entry` at 1-based `place`, its last entry dropped.
List inserted(List list, int place, const std::string& entry) {
  list.insert(list.begin() + (place - 1), entry);
  list.pop_back();
  return list;
}

template <class Array>
List asList(const Array& entries) {
  return {entries.begin(), entries.end()};
}

// The input box, recorded with its title and preset answer.
class NamePrompts : public ScriptedPrompts {
 public:
  struct Asked {
    std::string prompt, title, preset;
  };
  std::optional<std::string> inputBox(std::string_view prompt, std::string_view title,
                                      std::string_view preset) override {
    asked.push_back({std::string(prompt), std::string(title), std::string(preset)});
    return ScriptedPrompts::inputBox(prompt, title, preset);
  }
  std::vector<Asked> asked;
};

// The "Way to go !!!" prompt and the High Rollers window, answering as the
// real prompt does: "Yes" or "No", or nothing at all when it is closed by its
// close box.
class RecordingWindows : public HighScoreWindows {
 public:
  explicit RecordingWindows(const TempFolder& folder) : folder_(folder) {}

  bool showViewPrompt(const std::string& nameSpotKind) override {
    events.push_back("prompt");
    promptInput.push_back(nameSpotKind);
    return answer == "Yes";
  }
  void showHighRollers() override {
    events.push_back("window");
    fileSeenByWindow = folder_.read("highscores.dat");
  }

  std::optional<std::string> answer = "No";  // nullopt: closed without an answer
  std::vector<std::string> events;
  std::vector<std::string> promptInput;
  std::string fileSeenByWindow;

 private:
  const TempFolder& folder_;
};

class HighScoreLists : public testing::Test {
 protected:
  HighScoreLists() { scores.setWindows(&windows); }

  // The lists loaded from this file (the defaults when nullptr).
  void loadFrom(const char* text) {
    if (text) folder.write("highscores.dat", text);
    scores.PopulateHSListBoxes();
  }
  std::string file() const { return folder.read("highscores.dat"); }

  TempFolder folder;
  IniInfo ini{folder.file("Tumblepip.ini")};
  NamePrompts prompts;
  RecordingWindows windows{folder};
  HighScores scores{folder.file("highscores.dat"), ini, prompts};
};

// ---- Loading ----

TEST_F(HighScoreLists, MissingFileIsReplacedByTheDefaultListsOnLoading) {
  loadFrom(nullptr);

  EXPECT_EQ(file(), defaultHighScoreText());
  EXPECT_THAT(asList(scores.lstHSTS), ElementsAreArray(kDefaultTurns));
  EXPECT_THAT(asList(scores.lstBMoV), ElementsAreArray(kDefaultWhoops));
}

TEST_F(HighScoreLists, LoadingReadsTwentyLinesIgnoresTheTailAndWritesNothing) {
  List turns = kDefaultTurns;
  turns[2] = "Ada¤1400";
  const std::string text = fileOf(turns, kDefaultWhoops) + "Old¤9999\r\nbytes of an older, longer file";
  folder.write("highscores.dat", text);

  scores.PopulateHSListBoxes();

  EXPECT_THAT(asList(scores.lstHSTS), ElementsAreArray(turns));
  EXPECT_THAT(asList(scores.lstBMoV), ElementsAreArray(kDefaultWhoops));
  EXPECT_EQ(file(), text);
}

TEST_F(HighScoreLists, AFileThatCannotBeReadIsReportedAndNotReplacedByTheDefaults) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser";
  const std::string text = fileOf(inserted(kDefaultTurns, 1, "Ada¤2000"), kDefaultWhoops);
  folder.write("highscores.dat", text);
  chmod(scores.path().c_str(), 0);

  CapturedErrors errors;
  const std::string report = errors.reportOf([&] { scores.PopulateHSListBoxes(); });

  chmod(scores.path().c_str(), 0644);
  EXPECT_THAT(report, HasSubstr("Call Stack: frmMain.PopulateHSListBoxes(g_high_score_path="));
  EXPECT_THAT(report, HasSubstr("Number: 75 "));
  EXPECT_EQ(file(), text);
}

struct ShortFileCase {
  const char* what;
  std::string text;
};

class HighScoreShortFile : public HighScoreLists, public testing::WithParamInterface<ShortFileCase> {};

TEST_P(HighScoreShortFile, IsReportedUnderPopulateAndLeftAsItWas) {
  folder.write("highscores.dat", GetParam().text);

  CapturedErrors errors;
  const std::string report = errors.reportOf([&] { scores.PopulateHSListBoxes(); });

  EXPECT_THAT(report, HasSubstr("Call Stack: frmMain.PopulateHSListBoxes(g_high_score_path="));
  EXPECT_THAT(report, HasSubstr("tmpstr="));
  EXPECT_THAT(report, HasSubstr("Number: 9 "));
  EXPECT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(file(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HighScoreShortFile,
    testing::Values(ShortFileCase{"Empty", ""},
                    ShortFileCase{"NineteenLines",
                                  fileOf(kDefaultTurns, List(kDefaultWhoops.begin(), kDefaultWhoops.end() - 1))},
                    ShortFileCase{"FirstListOnly", fileOf(kDefaultTurns, {})},
                    ShortFileCase{"OneLongLineWithoutLineEnds", "Quill¤1500 Tansy¤1450 Corvo¤1400"}),
    [](const testing::TestParamInfo<ShortFileCase>& param) { return param.param.what; });

TEST_F(HighScoreLists, NamesReadFromTheFileAreCutToTheNameBoxesLength) {
  List turns = kDefaultTurns;
  turns[0] = std::string(5'000'000, 'Q') + "¤1500";
  turns[1] = "Zoë Zoë Zoë Zoë Zoë¤1450";  // cut by characters, not bytes
  folder.write("highscores.dat", fileOf(turns, kDefaultWhoops));

  scores.PopulateHSListBoxes();

  EXPECT_EQ(scores.lstHSTS[0], std::string(14, 'Q') + "¤1500");
  EXPECT_EQ(scores.lstHSTS[1], "Zoë Zoë Zoë Zo¤1450");
  EXPECT_EQ(displayLine(scores.lstHSTS[0]), std::string(14, 'Q') + "..1500");
}

TEST_F(HighScoreLists, AHugeFileWithoutLineEndsGivesAShortReport) {
  const std::string text(5'000'000, 'x');
  folder.write("highscores.dat", text);

  CapturedErrors errors;
  const std::string report = errors.reportOf([&] { scores.PopulateHSListBoxes(); });

  EXPECT_THAT(report, HasSubstr("Number: 9 "));
  EXPECT_THAT(report, HasSubstr("      '" + std::string(200, 'x') + "\xE2\x80\xA6'"));  // the value, cut
  EXPECT_LT(report.size(), 4000u);
  EXPECT_EQ(file(), text);
}

// ---- Where an offered score goes ----

struct PlaceCase {
  const char* what;
  bool whoop;  // the second list
  int32_t score;
  int place;  // 0: does not enter
};

class HighScorePlace : public HighScoreLists, public testing::WithParamInterface<PlaceCase> {};

TEST_P(HighScorePlace, EntersBelowEqualScoresAndPushesTheLastOut) {
  loadFrom(nullptr);
  const PlaceCase& c = GetParam();

  if (c.whoop)
    scores.UpdateBMoV("Ada", c.score);
  else
    scores.UpdateHSTS("Ada", c.score);

  const std::string entry = "Ada¤" + std::to_string(c.score);
  const List& offered = c.whoop ? kDefaultWhoops : kDefaultTurns;
  const List& other = c.whoop ? kDefaultTurns : kDefaultWhoops;
  const List expected = c.place ? inserted(offered, c.place, entry) : offered;
  EXPECT_THAT(asList(c.whoop ? scores.lstBMoV : scores.lstHSTS), ElementsAreArray(expected));
  EXPECT_THAT(asList(c.whoop ? scores.lstHSTS : scores.lstBMoV), ElementsAreArray(other));
  EXPECT_EQ(file(), overDefaults(c.whoop ? fileOf(other, expected) : fileOf(expected, other)));
  if (!c.place) {
    EXPECT_THAT(windows.events, IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Scores, HighScorePlace,
                         testing::Values(PlaceCase{"EqualToTheBestGoesSecond", false, 1500, 2},
                                         PlaceCase{"EqualToTheLastStaysOut", false, 1050, 0},
                                         PlaceCase{"JustAboveTheLastGoesTenth", false, 1051, 10},
                                         PlaceCase{"AboveAllGoesFirst", false, 2500, 1},
                                         PlaceCase{"FarBelowStaysOut", false, 50, 0},
                                         PlaceCase{"MarginEqualToThirdGoesFourth", true, 1400, 4},
                                         PlaceCase{"MarginEqualToTheLastStaysOut", true, 1050, 0},
                                         PlaceCase{"MarginAboveAllGoesFirst", true, 3000, 1}),
                         [](const testing::TestParamInfo<PlaceCase>& param) { return param.param.what; });

// ---- The name box ----

struct NameBoxCase {
  const char* what;
  const char* player;
  bool asked;
};

class HighScoreNameBox : public HighScoreLists, public testing::WithParamInterface<NameBoxCase> {};

TEST_P(HighScoreNameBox, AsksOnlyWhenTheNameBeginsWithPlayerInThatCase) {
  loadFrom(nullptr);
  prompts.typeNext("Typed");

  scores.UpdateHSTS(GetParam().player, 1600);

  EXPECT_EQ(prompts.asked.size(), GetParam().asked ? 1u : 0u);
  EXPECT_EQ(scores.lstHSTS[0], std::string(GetParam().asked ? "Typed" : GetParam().player) + "¤1600");
}

INSTANTIATE_TEST_SUITE_P(
    Names, HighScoreNameBox,
    testing::Values(NameBoxCase{"PlayerAndNumber", "Player 3", true}, NameBoxCase{"PlayerAlone", "Player", true},
                    NameBoxCase{"Players", "Players", true}, NameBoxCase{"LowerCase", "player 3", false},
                    NameBoxCase{"UpperCase", "PLAYER 3", false}, NameBoxCase{"ShorterThanPlayer", "Playe", false},
                    NameBoxCase{"LeadingSpace", " Player 3", false}, NameBoxCase{"OtherName", "Quill", false}),
    [](const testing::TestParamInfo<NameBoxCase>& param) { return param.param.what; });

TEST_F(HighScoreLists, NameBoxCongratulatesWithThePlaceAndTheListAndPresetsThePlayersName) {
  loadFrom(nullptr);
  prompts.typeNext("Mo");
  prompts.typeNext("Vi");

  scores.UpdateHSTS("Player 3", 1275);
  scores.UpdateBMoV("Player 1", 1425);

  ASSERT_EQ(prompts.asked.size(), 2u);
  EXPECT_EQ(prompts.asked[0].prompt,
            "Congratulations!  You just made number 6 on the \"Highest Single Turn Score\" top ten!  "
            "What's your name?");
  EXPECT_EQ(prompts.asked[0].title, "Way To Go !!!");
  EXPECT_EQ(prompts.asked[0].preset, "Player 3");
  EXPECT_EQ(prompts.asked[1].prompt,
            "Congratulations!  You just made number 3 on the \"Biggest Whoopin'\" top ten!  What's your name?");
  EXPECT_EQ(prompts.asked[1].title, "Way To Go !!!");
  EXPECT_EQ(prompts.asked[1].preset, "Player 1");
  EXPECT_EQ(scores.lstHSTS[5], "Mo¤1275");
  EXPECT_EQ(scores.lstBMoV[2], "Vi¤1425");
}

struct TypedNameCase {
  const char* what;
  std::optional<std::string> typed;  // nullopt: the box was cancelled
  const char* stored;
};

class HighScoreTypedName : public HighScoreLists, public testing::WithParamInterface<TypedNameCase> {};

TEST_P(HighScoreTypedName, IsStoredSoThatTheFileStillReadsBack) {
  loadFrom(nullptr);
  prompts.typeNext(GetParam().typed);

  scores.UpdateHSTS("Player 2", 1600);

  EXPECT_EQ(scores.lstHSTS[0], GetParam().stored);
  const List written = asList(scores.lstHSTS);
  HighScores reread(scores.path(), ini, prompts);
  reread.PopulateHSListBoxes();
  EXPECT_THAT(asList(reread.lstHSTS), ElementsAreArray(written));
  EXPECT_THAT(asList(reread.lstBMoV), ElementsAreArray(kDefaultWhoops));
  EXPECT_EQ(entryScoreText(reread.lstHSTS[0]), "1600");
}

INSTANTIATE_TEST_SUITE_P(Names, HighScoreTypedName,
                         testing::Values(TypedNameCase{"Cancelled", std::nullopt, "¤1600"},
                                         TypedNameCase{"Empty", "", "¤1600"}, TypedNameCase{"Plain", "Mo", "Mo¤1600"},
                                         TypedNameCase{"WithCurrencySign", "Mo¤2000", "Mo2000¤1600"},
                                         TypedNameCase{"WithLineBreaks", "Mo\r\nVi\nEl\r", "MoViEl¤1600"},
                                         TypedNameCase{"LineBreakInsideTheSign", "Mo\xC2\r\xA4Vi", "MoVi¤1600"},
                                         TypedNameCase{"LongerThanTheNameBoxes", "Bartholomew Quince",
                                                       "Bartholomew Qu¤1600"}),
                         [](const testing::TestParamInfo<TypedNameCase>& param) { return param.param.what; });

// ---- The "view the list now?" prompt and the High Rollers window ----

TEST_F(HighScoreLists, PromptReceivesNamePlaceAndKind) {
  loadFrom(nullptr);
  prompts.typeNext("Mo");

  scores.UpdateHSTS("Player 3", 1420);
  scores.UpdateBMoV("Ada", 1320);

  EXPECT_THAT(windows.promptInput, ElementsAre("Mo¤3¤turn", "Ada¤5¤whoop"));
}

struct AnswerCase {
  const char* what;
  std::optional<std::string> answer;  // nullopt: the prompt was closed by its close box
  bool windowShown;
};

class HighScorePromptAnswer : public HighScoreLists, public testing::WithParamInterface<AnswerCase> {};

TEST_P(HighScorePromptAnswer, OnlyYesShowsTheWindowAndOnlyAfterTheFileHoldsTheEntry) {
  loadFrom(nullptr);
  windows.answer = GetParam().answer;

  scores.UpdateBMoV("Ada", 1320);

  const std::string written = overDefaults(fileOf(kDefaultTurns, inserted(kDefaultWhoops, 5, "Ada¤1320")));
  EXPECT_EQ(file(), written);
  if (GetParam().windowShown) {
    EXPECT_THAT(windows.events, ElementsAre("prompt", "window"));
    EXPECT_EQ(windows.fileSeenByWindow, written);
  } else {
    EXPECT_THAT(windows.events, ElementsAre("prompt"));
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, HighScorePromptAnswer,
                         testing::Values(AnswerCase{"Yes", "Yes", true}, AnswerCase{"No", "No", false},
                                         AnswerCase{"ClosedByCloseBox", std::nullopt, false}),
                         [](const testing::TestParamInfo<AnswerCase>& param) { return param.param.what; });

struct NoHSCase {
  const char* what;
  int dayOffset;     // NoHS = today + dayOffset
  bool literalNull;  // NoHS = "Null" instead
  bool promptShown;
};

class HighScoreDontAskToday : public HighScoreLists, public testing::WithParamInterface<NoHSCase> {};

TEST_P(HighScoreDontAskToday, SilencesThePromptAndWindowOnlyOnThatDayButNeverTheNameBox) {
  loadFrom(nullptr);
  ini.WriteInfoValue(keys::NoHS,
                     GetParam().literalNull ? "Null" : std::to_string(todayDayNumber() + GetParam().dayOffset));
  windows.answer = "Yes";
  prompts.typeNext("Mo");

  scores.UpdateHSTS("Player 1", 1600);

  EXPECT_EQ(prompts.asked.size(), 1u);
  EXPECT_EQ(file(), overDefaults(fileOf(inserted(kDefaultTurns, 1, "Mo¤1600"), kDefaultWhoops)));
  if (GetParam().promptShown) {
    EXPECT_THAT(windows.events, ElementsAre("prompt", "window"));
  } else {
    EXPECT_THAT(windows.events, IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Days, HighScoreDontAskToday,
                         testing::Values(NoHSCase{"TickedToday", 0, false, false},
                                         NoHSCase{"TickedYesterday", -1, false, true},
                                         NoHSCase{"Unticked", 0, true, true}),
                         [](const testing::TestParamInfo<NoHSCase>& param) { return param.param.what; });

TEST_F(HighScoreLists, WithoutAnySettingThePromptIsShown) {
  loadFrom(nullptr);
  scores.UpdateHSTS("Ada", 1600);
  EXPECT_THAT(windows.events, ElementsAre("prompt"));
}

// ---- Corrupt entries and failed writes when a score is offered ----

struct CorruptEntryCase {
  const char* what;
  bool whoop;
  int index;  // 0-based place of the corrupt entry
  const char* entry;
  int32_t number;
};

class HighScoreCorruptEntry : public HighScoreLists, public testing::WithParamInterface<CorruptEntryCase> {};

TEST_P(HighScoreCorruptEntry, IsReportedWhenTheFileIsLoadedAndTheFileIsKept) {
  const CorruptEntryCase& c = GetParam();
  List turns = kDefaultTurns;
  List whoops = kDefaultWhoops;
  (c.whoop ? whoops : turns)[static_cast<size_t>(c.index)] = c.entry;
  const std::string text = fileOf(turns, whoops);
  folder.write("highscores.dat", text);

  CapturedErrors errors;
  const std::string report = errors.reportOf([&] { scores.PopulateHSListBoxes(); });

  const int line = (c.whoop ? 10 : 0) + c.index + 1;
  EXPECT_THAT(report, HasSubstr("Call Stack: frmMain.PopulateHSListBoxes(g_high_score_path="));
  EXPECT_THAT(report, HasSubstr("Number: " + std::to_string(c.number) + " "));
  EXPECT_THAT(report, HasSubstr(" in line " + std::to_string(line) + " of the high score file: '" + c.entry + "'"));
  EXPECT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(file(), text);
  EXPECT_THAT(asList(scores.lstHSTS), ElementsAreArray(List(10)));  // nothing half loaded
}

// A list that went bad in memory is still reported under the offer, not played on.
TEST_P(HighScoreCorruptEntry, IsReportedWhenAScoreIsOfferedAndTheFileIsKept) {
  const CorruptEntryCase& c = GetParam();
  loadFrom(nullptr);
  const std::string text = file();
  (c.whoop ? scores.lstBMoV : scores.lstHSTS)[static_cast<size_t>(c.index)] = c.entry;

  CapturedErrors errors;
  // 100 is below every default score, so the walk reaches every place.
  const std::string report = errors.reportOf([&] {
    if (c.whoop)
      scores.UpdateBMoV("Player 4", 100);
    else
      scores.UpdateHSTS("Player 4", 100);
  });

  const std::string procedure = c.whoop ? "frmMain.UpdateBMoV" : "frmMain.UpdateHSTS";
  EXPECT_THAT(report, HasSubstr("Call Stack: " + procedure +
                                "(pName='Player 4', pScore=100, i=" + std::to_string(c.index) + ")"));
  EXPECT_THAT(report, HasSubstr("Number: " + std::to_string(c.number) + " "));
  EXPECT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(file(), text);
  EXPECT_THAT(prompts.asked, IsEmpty());
  EXPECT_THAT(windows.events, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, HighScoreCorruptEntry,
    testing::Values(CorruptEntryCase{"NoSign", false, 0, "Quill1500", err::SubscriptOutOfRange},
                    CorruptEntryCase{"EmptyLine", false, 4, "", err::SubscriptOutOfRange},
                    CorruptEntryCase{"WordForScore", false, 6, "Fennick¤lots", err::TypeMismatch},
                    CorruptEntryCase{"NoScore", false, 9, "Thistle¤", err::TypeMismatch},
                    CorruptEntryCase{"MarginWithoutSign", true, 3, "Thistle 1350", err::SubscriptOutOfRange},
                    CorruptEntryCase{"MarginWordForScore", true, 8, "Pell¤eleven hundred", err::TypeMismatch},
                    CorruptEntryCase{"ScoreBeyond32Bits", false, 1, "Tansy¤2147483648", err::Overflow},
                    CorruptEntryCase{"ScoreBeyond64Bits", true, 0, "Tansy¤9223372036854775808", err::Overflow},
                    CorruptEntryCase{"NegativeBeyond32Bits", true, 9, "Juniper¤-2147483649", err::Overflow}),
    [](const testing::TestParamInfo<CorruptEntryCase>& param) { return param.param.what; });

TEST_F(HighScoreLists, AnEntryThatCannotBeWrittenIsReportedNotLost) {
  loadFrom(nullptr);
  fs::remove_all(folder.path());  // the data folder vanished while the game ran

  CapturedErrors errors;
  const std::string report = errors.reportOf([&] { scores.UpdateHSTS("Ada", 1600); });

  EXPECT_THAT(report, HasSubstr("Call Stack: Module1.SaveHighScores(p_scores="));
  EXPECT_THAT(report, HasSubstr("Number: 75 "));
  EXPECT_EQ(errors.shown.size(), 1u);
  EXPECT_FALSE(fs::exists(folder.path()));
}

}  // namespace
}  // namespace tp
