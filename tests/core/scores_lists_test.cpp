// The two top-ten lists: loading them from the file, offering a score to them
// (the place it takes, the name box, the "view the list now?" prompt and its
// silencing for the day, the High Rollers window), damaged files kept aside
// and read as far as they go, and saves that fail without losing an entry.

#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "diagnostics/vb_error.h"
#include "platform/file_io.h"
#include "scores/day_number.h"
#include "scores/high_score_file.h"
#include "scores/high_scores.h"
#include "settings/game_settings.h"
#include "settings/setting_keys.h"
#include "support/error_capture.h"
#include "support/scripted_prompts.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"
#include "support/told_notices.h"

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

// Both default lists run from best to last, from 1500 down to 1050 in steps of 50. The expected
// places in the tests below follow from these scores.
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
  // "Ada¤2500" at place 1 pushes out "Thistle¤1050": 11 bytes come in and 15 go, line ends
  // included. The new text is four bytes shorter, so the default file's last four, "50" and its CR
  // LF, stay at the end. A text as long as the old one or longer covers it all.
  const std::string old = defaultHighScoreText();
  return old.size() > written.size() ? written + old.substr(written.size()) : written;
}

// `list` with `entry` at 1-based `place`, its last entry dropped.
List inserted(List list, int place, const std::string& entry) {
  // The list comes by value, so the constants stay untouched. Inserting before dropping is what
  // makes place 10 work: the entry goes in at index 9, the old tenth moves to index 10, and that
  // one is dropped. Place 0 has no meaning here; callers leave the list alone in that case.
  list.insert(list.begin() + (place - 1), entry);
  list.pop_back();
  return list;
}

// Copies the lists of HighScores into a List so that they can be compared, joined and passed to
// fileOf.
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
    // The arguments are views that may end with the call, so they are copied before the scripted
    // answer is fetched. A box is thus recorded whether it is answered or cancelled.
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
  // Keeps a reference, so the folder has to outlive the windows; the fixture declares it earlier
  // for that reason.
  explicit RecordingWindows(const TempFolder& folder) : folder_(folder) {}

  bool showViewPrompt(const std::string& nameSpotKind) override {
    events.push_back("prompt");
    promptInput.push_back(nameSpotKind);
    // An optional without a value is unequal to "Yes", so closing the prompt counts the same as
    // "No".
    return answer == "Yes";
  }
  void showHighRollers() override {
    events.push_back("window");
    // Read at the moment the window opens. This lets a test prove that the file was already saved
    // by then, which a look after the whole call could not show.
    fileSeenByWindow = folder_.read("highscores.dat");
  }

  std::optional<std::string> answer = "No";  // nullopt: closed without an answer
  // Prompt and window go into one list, so their order can be checked as well as their number.
  std::vector<std::string> events;
  std::vector<std::string> promptInput;
  std::string fileSeenByWindow;

 private:
  const TempFolder& folder_;
};

// Common ground of the list tests: a fresh folder, scripted answers, recorded windows and notices,
// and one HighScores over them. Nothing is loaded by the constructor; each test calls loadFrom or
// PopulateHSListBoxes when its file is ready.
class HighScoreLists : public testing::Test {
 protected:
  HighScoreLists() { scores.setWindows(&windows); }

  // The lists loaded from this file (the defaults when nullptr).
  void loadFrom(const char* text) {
    // With nullptr no file is written, so loading meets a missing file and creates the defaults
    // itself.
    if (text) folder.write("highscores.dat", text);
    scores.PopulateHSListBoxes();
  }
  std::string file() const { return folder.read("highscores.dat"); }

  // The order of these members matters. The settings, windows and scores below are built from the
  // folder and from each other, and they are destroyed in reverse, so nothing outlives what it was
  // given.
  TempFolder folder;
  test::ToldNotices told;
  GameState state;
  GameSettings settings{folder.file("Tumblepip.ini"), folder.path(), folder.path() + "/", state};
  NamePrompts prompts;
  RecordingWindows windows{folder};
  HighScores scores{folder.file("highscores.dat"), settings, prompts};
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

TEST_F(HighScoreLists, AFileThatCannotBeReadIsLeftAloneAndTheDefaultsServeTheRun) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser";
  // The file holds a list unlike the defaults, so the test can tell the file's content from what
  // the run falls back on.
  const std::string text = fileOf(inserted(kDefaultTurns, 1, "Ada¤2000"), kDefaultWhoops);
  folder.write("highscores.dat", text);
  // Without any permission the file exists but cannot be opened. That differs from a missing file,
  // which is replaced, and from a damaged one, which is rewritten: here nothing may be written, as
  // the content is unknown.
  chmod(scores.path().c_str(), 0);

  CapturedErrors errors;
  EXPECT_EQ(errors.reportOf([&] { scores.PopulateHSListBoxes(); }), "");

  // Needed before the test itself can read the file again.
  chmod(scores.path().c_str(), 0644);
  EXPECT_EQ(file(), text);
  EXPECT_THAT(asList(scores.lstHSTS), ElementsAreArray(kDefaultTurns));
  ASSERT_EQ(told.texts.size(), 1u);
  EXPECT_THAT(told.texts[0], HasSubstr(scores.path() + " cannot be read (Permission denied)"));
}

// ---- Damaged files: kept aside, read as far as they go, never an error report ----

std::string today() { return damagedCopyName("", std::time(nullptr)).substr(std::string(".damaged-").size()); }

struct DamagedFileCase {
  const char* what;
  std::string text;
};

// Joins the list fixture with a parameter, so these tests use the same members as the TEST_F ones.
// The other parameterised fixtures below are built the same way.
class HighScoreDamagedFile : public HighScoreLists, public testing::WithParamInterface<DamagedFileCase> {};

// Follows one damaged file through loading: the original bytes go to a dated copy, the readable
// entries fill the lists, the file is rewritten from them, and the player is told once.
TEST_P(HighScoreDamagedFile, IsKeptAsideAndItsReadableEntriesStay) {
  folder.write("highscores.dat", GetParam().text);

  CapturedErrors errors;
  EXPECT_EQ(errors.reportOf([&] { scores.PopulateHSListBoxes(); }), "");

  const std::string copy = scores.path() + ".damaged-" + today();
  EXPECT_EQ(folder.read("highscores.dat.damaged-" + today()), GetParam().text);
  // readHighScoreText is the measure here; its own results are pinned down in the tests of the
  // file format. The assertion makes sure that the case really is damaged, or the rest would pass
  // without meaning.
  const ReadHighScores read = readHighScoreText(GetParam().text);
  ASSERT_GT(read.unreadLines, 0);
  List lists = asList(scores.lstHSTS);
  for (const std::string& entry : scores.lstBMoV) lists.push_back(entry);
  EXPECT_THAT(lists, ElementsAreArray(read.entries));
  // Rewritten with what the lists now hold, which reads back whole.
  EXPECT_EQ(file(), fileOf(asList(scores.lstHSTS), asList(scores.lstBMoV)));
  // The repair has reached the disk, so nothing waits for a later save.
  EXPECT_FALSE(scores.unsaved());
  ASSERT_EQ(told.texts.size(), 1u);
  EXPECT_THAT(told.texts[0],
              HasSubstr("The high score file " + scores.path() + " was damaged. It has been kept as " + copy));
  // Loads the repaired file as a new run would. No second notice may come, or the player would
  // hear of the same damage at each start.
  HighScores again(scores.path(), settings, prompts);
  again.PopulateHSListBoxes();
  EXPECT_EQ(told.texts.size(), 1u);
}

// Gives "Ann0¤5000", "Ann1¤4950" and so on to "Ann9¤4550". The digit makes each entry distinct, so
// a lost or swapped one shows.
List numbered(const char* name, int best) {
  List list;
  for (int i = 0; i < 10; ++i) list.push_back(name + std::to_string(i) + "¤" + std::to_string(best - 50 * i));
  return list;
}

// The cases spoil the file in its length, its line ends, a name without the sign, or a score.
// "NineteenLines" lacks just the last entry and "FirstListOnly" ten of them. The Ann entries stand
// for a player's own scores, which must survive the damage around them.
INSTANTIATE_TEST_SUITE_P(
    Files, HighScoreDamagedFile,
    testing::Values(
        DamagedFileCase{"Empty", ""},
        DamagedFileCase{"NineteenLines", fileOf(kDefaultTurns, List(kDefaultWhoops.begin(), kDefaultWhoops.end() - 1))},
        DamagedFileCase{"FirstListOnly", fileOf(numbered("Ann", 5000), {})},
        DamagedFileCase{"OneLongLineWithoutLineEnds", "Quill¤1500 Tansy¤1450 Corvo¤1400"},
        DamagedFileCase{"EntryWithoutTheSign", fileOf(inserted(numbered("Ann", 5000), 3, "Corvo1400"), kDefaultWhoops)},
        DamagedFileCase{"ScoreBeyond32Bits",
                        fileOf(numbered("Ann", 5000), inserted(kDefaultWhoops, 2, "Tansy¤2147483648"))},
        DamagedFileCase{"WordForScore", fileOf(inserted(kDefaultTurns, 7, "Fennick¤lots"), kDefaultWhoops)},
        DamagedFileCase{"NulInAScore", fileOf(inserted(kDefaultTurns, 1, test::withNuls("Ada¤20@0")), kDefaultWhoops)},
        DamagedFileCase{"HugeWithoutLineEnds", std::string(5'000'000, 'x')}),
    [](const testing::TestParamInfo<DamagedFileCase>& param) { return param.param.what; });

// On a full disk the copy is still made (a second name takes no room); the
// repaired file waits, and the lists hold it for the run.
TEST_F(HighScoreLists, ADamagedFileOnAFullDiskIsKeptAsideAndItsRepairWaits) {
  test::SmallDisk disk;
  const std::string path = disk.path() + "/highscores.dat";
  const std::string damaged = fileOf(inserted(numbered("Ann", 5000), 3, "Corvo1400"), kDefaultWhoops);
  std::ofstream(path, std::ios::binary) << damaged;
  // A second HighScores with its file on the small disk. It is given no windows, and offering a
  // score further down works without them.
  HighScores onDisk(path, settings, prompts);
  // Comes after the damaged file is written and before it is loaded, so the repair is the first
  // thing to find no room.
  disk.fill();

  onDisk.PopulateHSListBoxes();

  disk.freeUp();
  // The failed repair leaves the damaged file as it was, so for now both names hold the same
  // bytes.
  EXPECT_EQ(test::readFile(path), damaged);
  EXPECT_EQ(test::readFile(path + ".damaged-" + today()), damaged);
  EXPECT_TRUE(onDisk.unsaved());
  // The run goes on with the repaired lists, although the disk does not have them yet.
  EXPECT_EQ(onDisk.lstHSTS[0], "Ann0¤5000");
  ASSERT_EQ(told.texts.size(), 1u);
  EXPECT_THAT(told.texts[0], HasSubstr("It has been kept as " + path + ".damaged-" + today()));
  EXPECT_THAT(told.texts[0], HasSubstr("It could not be written again (" + disk.fullReason() + ")"));
  // A save writes both lists as a whole, so this one score also brings the waiting repair to the
  // disk. "Ada" does not begin with "Player", so no name box comes up.
  onDisk.UpdateHSTS("Ada", 6000);  // room again: the next save writes the lists
  EXPECT_FALSE(onDisk.unsaved());
  EXPECT_EQ(readHighScoreText(test::readFile(path)).unreadLines, 0);
  // The successful save adds no notice; the one from loading remains the only one.
  EXPECT_EQ(told.texts.size(), 1u);
}

// Lone CRs are line ends: such a file is in order.
TEST_F(HighScoreLists, AFileOfLoneCrLinesReadsWhole) {
  std::string text;
  // Put together by hand, as fileOf would end the lines with CR LF.
  for (const std::string& entry : numbered("Ann", 5000)) text += entry + "\r";
  for (const std::string& entry : kDefaultWhoops) text += entry + "\r";
  folder.write("highscores.dat", text);

  scores.PopulateHSListBoxes();

  EXPECT_THAT(asList(scores.lstHSTS), ElementsAreArray(numbered("Ann", 5000)));
  EXPECT_THAT(asList(scores.lstBMoV), ElementsAreArray(kDefaultWhoops));
  // Loading does not turn the line ends into CR LF; a file without unread lines is left as it is.
  EXPECT_EQ(file(), text);
  EXPECT_THAT(told.texts, IsEmpty());
}

// The folder is renamed as a whole, so what was in it can be found under the new name. That frees
// the path for a file with the default lists.
TEST_F(HighScoreLists, AFolderInItsPlaceIsMovedAsideAndTheDefaultsWritten) {
  folder.write("highscores.dat/mine.txt", "mine");

  scores.PopulateHSListBoxes();

  EXPECT_EQ(folder.read("highscores.dat.damaged-" + today() + "/mine.txt"), "mine");
  EXPECT_EQ(file(), defaultHighScoreText());
  EXPECT_THAT(asList(scores.lstHSTS), ElementsAreArray(kDefaultTurns));
  ASSERT_EQ(told.texts.size(), 1u);
  EXPECT_THAT(told.texts[0], HasSubstr(scores.path() + ".damaged-" + today()));
}

TEST_F(HighScoreLists, NamesReadFromTheFileAreCutToTheNameBoxesLength) {
  List turns = kDefaultTurns;
  turns[0] = std::string(5'000'000, 'Q') + "¤1500";
  // "ë" takes two bytes, so fourteen bytes would end after the third "Zoë", while fourteen
  // characters reach "Zo" of the fourth.
  turns[1] = "Zoë Zoë Zoë Zoë Zoë¤1450";  // cut by characters, not bytes
  folder.write("highscores.dat", fileOf(turns, kDefaultWhoops));

  scores.PopulateHSListBoxes();

  EXPECT_EQ(scores.lstHSTS[0], std::string(14, 'Q') + "¤1500");
  EXPECT_EQ(scores.lstHSTS[1], "Zoë Zoë Zoë Zo¤1450");
  // Fourteen letters and two dots make sixteen, so a name cut on loading still fits the dotted
  // line.
  EXPECT_EQ(displayLine(scores.lstHSTS[0]), std::string(14, 'Q') + "..1500");
}

// ---- Where an offered score goes ----

struct PlaceCase {
  const char* what;
  bool whoop;  // the second list
  int32_t score;
  int place;  // 0: does not enter
};

class HighScorePlace : public HighScoreLists, public testing::WithParamInterface<PlaceCase> {};

// Offers one score to fresh default lists and checks four things: the list it went to, the other
// list, the bytes of the file, and that a score that stays out brings no prompt. "Ada" is no
// "Player" name, so the place is the only thing that varies.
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
  // With place 0 the list is expected unchanged, and the file then equals the untouched defaults.
  const List expected = c.place ? inserted(offered, c.place, entry) : offered;
  EXPECT_THAT(asList(c.whoop ? scores.lstBMoV : scores.lstHSTS), ElementsAreArray(expected));
  EXPECT_THAT(asList(c.whoop ? scores.lstHSTS : scores.lstBMoV), ElementsAreArray(other));
  EXPECT_EQ(file(), overDefaults(c.whoop ? fileOf(other, expected) : fileOf(expected, other)));
  if (!c.place) {
    EXPECT_THAT(windows.events, IsEmpty());
  }
}

// An equal score goes below the one already there: 1500 meets the best and takes place 2, and 1400
// in the whoop list meets the third and takes place 4. An equal score at the end has no place
// below it, so 1050 stays out while 1051 takes place 10.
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

// 1600 is above every default score, so the entry is at index 0 and shows which name was used. An
// answer is scripted for every case; where no box appears, "Typed" must not turn up in the list.
TEST_P(HighScoreNameBox, AsksOnlyWhenTheNameBeginsWithPlayerInThatCase) {
  loadFrom(nullptr);
  prompts.typeNext("Typed");

  scores.UpdateHSTS(GetParam().player, 1600);

  EXPECT_EQ(prompts.asked.size(), GetParam().asked ? 1u : 0u);
  EXPECT_EQ(scores.lstHSTS[0], std::string(GetParam().asked ? "Typed" : GetParam().player) + "¤1600");
}

// The test is on the first six letters in exact case. "Players" therefore counts, while "Playe" is
// too short and a leading space spoils the match.
INSTANTIATE_TEST_SUITE_P(
    Names, HighScoreNameBox,
    testing::Values(NameBoxCase{"PlayerAndNumber", "Player 3", true}, NameBoxCase{"PlayerAlone", "Player", true},
                    NameBoxCase{"Players", "Players", true}, NameBoxCase{"LowerCase", "player 3", false},
                    NameBoxCase{"UpperCase", "PLAYER 3", false}, NameBoxCase{"ShorterThanPlayer", "Playe", false},
                    NameBoxCase{"LeadingSpace", " Player 3", false}, NameBoxCase{"OtherName", "Quill", false}),
    [](const testing::TestParamInfo<NameBoxCase>& param) { return param.param.what; });

// 1275 lies between 1300 at place 5 and 1250 at place 6, so it takes place 6. In the other list
// 1425 falls between 1450 and 1400 and takes place 3. The texts name these places counted from 1,
// while the lists are indexed from 0. The two answers are used in the order they were scripted.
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

// One person, one name a game: the second list takes the name given to the
// first, also when the box was cancelled; the next game asks afresh.
TEST_F(HighScoreLists, APersonIsAskedTheirNameOnceAGame) {
  for (const std::optional<std::string>& typed : {std::optional<std::string>("Anna"), std::optional<std::string>()}) {
    SCOPED_TRACE(typed ? "typed" : "cancelled");
    // Puts the default file back, so the second round does not start from the scores of the first.
    loadFrom(defaultHighScoreText().c_str());
    // The list of questions is emptied, so the counts below hold for one round.
    prompts.asked.clear();
    // A new game forgets the names given so far. Without this call the second round would still
    // know Player1's answer from the first.
    scores.newGame();
    // One answer is scripted for Player1, who offers three scores. The later two take the
    // remembered name, and a cancelled box is remembered as an empty name, so it does not open
    // again.
    prompts.typeNext(typed);
    scores.UpdateHSTS("Player1", 1600);
    scores.UpdateHSTS("Player2", 1550);  // another person of the game
    scores.UpdateHSTS("Player1", 1575);
    scores.UpdateBMoV("Player1", 2000);
    ASSERT_EQ(prompts.asked.size(), 2u);
    EXPECT_EQ(prompts.asked[0].preset, "Player1");
    EXPECT_EQ(prompts.asked[1].preset, "Player2");
    const std::string given = typed.value_or("");
    EXPECT_EQ(scores.lstHSTS[0], given + "¤1600");
    // 1575 was offered last but goes above Player2's 1550, so both entries of Player1 stand at the
    // top.
    EXPECT_EQ(scores.lstHSTS[1], given + "¤1575");
    EXPECT_EQ(scores.lstBMoV[0], given + "¤2000");

    scores.newGame();
    prompts.typeNext("Ben");
    scores.UpdateBMoV("Player1", 1900);
    // Two questions from the first game and one from the new one. The score of 1900 goes below the
    // 2000 already there, which is why the new name is looked for at index 1.
    EXPECT_EQ(prompts.asked.size(), 3u);
    EXPECT_EQ(scores.lstBMoV[1], "Ben¤1900");
  }
}

struct TypedNameCase {
  const char* what;
  std::optional<std::string> typed;  // nullopt: the box was cancelled
  const char* stored;
};

class HighScoreTypedName : public HighScoreLists, public testing::WithParamInterface<TypedNameCase> {};

// Each typed name is saved and then read by a second HighScores. A separator or line break that
// got through would shift the entries after it or spoil the score, so both whole lists are
// compared and not just the new entry.
TEST_P(HighScoreTypedName, IsStoredSoThatTheFileStillReadsBack) {
  loadFrom(nullptr);
  prompts.typeNext(GetParam().typed);

  scores.UpdateHSTS("Player 2", 1600);

  EXPECT_EQ(scores.lstHSTS[0], GetParam().stored);
  const List written = asList(scores.lstHSTS);
  HighScores reread(scores.path(), settings, prompts);
  reread.PopulateHSListBoxes();
  EXPECT_THAT(asList(reread.lstHSTS), ElementsAreArray(written));
  EXPECT_THAT(asList(reread.lstBMoV), ElementsAreArray(kDefaultWhoops));
  EXPECT_EQ(entryScoreText(reread.lstHSTS[0]), "1600");
}

// Cancelling and typing nothing both store an empty name, and the score still counts. "Mo¤2000"
// loses its sign and keeps the digits as part of the name, so the score after the remaining sign
// is the real 1600.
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
  // Has to be set before the score is offered, as the prompt is answered within that call.
  windows.answer = GetParam().answer;

  scores.UpdateBMoV("Ada", 1320);

  const std::string written = overDefaults(fileOf(kDefaultTurns, inserted(kDefaultWhoops, 5, "Ada¤1320")));
  EXPECT_EQ(file(), written);
  if (GetParam().windowShown) {
    EXPECT_THAT(windows.events, ElementsAre("prompt", "window"));
    // What the window read when it opened is already the saved file, so the save comes before the
    // window and not after it.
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

// The saved day silences the prompt when it equals today's number. The name box and the save take
// no notice of it, so both are checked in every case.
TEST_P(HighScoreDontAskToday, SilencesThePromptAndWindowOnlyOnThatDayButNeverTheNameBox) {
  loadFrom(nullptr);
  // An empty value stands for the literal "Null", meaning that no day is set. Otherwise the number
  // is today's plus the offset, so yesterday's tick has run out.
  settings.setNoHS(GetParam().literalNull ? std::nullopt : std::optional(todayDayNumber() + GetParam().dayOffset));
  // With "Yes" the window would follow any prompt, so an empty event list shows that both were
  // held back.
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

// Nothing has been set for NoHS here, which has to count as not ticked. The scripted answer is
// "No" by default, so the prompt stands alone.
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

// Spoils one entry in memory after loading, so the repair that loading does cannot step in.
class HighScoreCorruptEntry : public HighScoreLists, public testing::WithParamInterface<CorruptEntryCase> {};

// A list that went bad in memory is still reported under the offer, not played on.
TEST_P(HighScoreCorruptEntry, IsReportedWhenAScoreIsOfferedAndTheFileIsKept) {
  const CorruptEntryCase& c = GetParam();
  loadFrom(nullptr);
  // The file as loading left it, for comparison after the failed offer.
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
  // The report names the offered values and the index where the walk stopped, so a player's report
  // points at the bad entry.
  EXPECT_THAT(report, HasSubstr("Call Stack: " + procedure +
                                "(pName='Player 4', pScore=100, i=" + std::to_string(c.index) + ")"));
  // The space after the number keeps it from matching the start of a longer one.
  EXPECT_THAT(report, HasSubstr("Number: " + std::to_string(c.number) + " "));
  EXPECT_EQ(errors.shown.size(), 1u);
  // The error comes before anything is asked, saved or shown, so the bad list does not reach the
  // file.
  EXPECT_EQ(file(), text);
  EXPECT_THAT(prompts.asked, IsEmpty());
  EXPECT_THAT(windows.events, IsEmpty());
}

// The kind of damage decides the error: without the sign there is no second part to take, a score
// that is not a number or is empty is a type mismatch, and a number out of range is an overflow.
// 9223372036854775808 does not fit in 64 signed bits either and must still count as an overflow.
// -2147483649 is one below the lowest 32-bit number.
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

// A save that fails ends nothing: the player hears why, once, the lists keep
// the entry for the run, and the next save writes it with the next one.
TEST_F(HighScoreLists, AnEntryThatCannotBeSavedIsToldAndKeptUntilTheNextSave) {
  test::SmallDisk disk;
  // Its file is on the small disk, while settings and prompts are shared with the fixture.
  HighScores onDisk(disk.path() + "/highscores.dat", settings, prompts);
  onDisk.PopulateHSListBoxes();
  // Loading has just written the defaults to the empty disk. These bytes are what must remain when
  // the later saves find no room.
  const std::string defaults = test::readFile(onDisk.path());
  disk.fill();

  CapturedErrors errors;
  // Two saves fail in a row. Neither may raise an error, and the second must not lose the entry of
  // the first.
  EXPECT_EQ(errors.reportOf([&] {
    onDisk.UpdateHSTS("Ada", 1600);
    onDisk.UpdateHSTS("Bob", 1700);
  }),
            "");

  EXPECT_EQ(test::readFile(onDisk.path()), defaults);
  EXPECT_EQ(onDisk.lstHSTS[0], "Bob¤1700");
  EXPECT_EQ(onDisk.lstHSTS[1], "Ada¤1600");
  EXPECT_TRUE(onDisk.unsaved());
  // One notice for two failures: the second is not told again while the first is still unsaved.
  ASSERT_EQ(told.texts.size(), 1u);
  EXPECT_THAT(told.texts[0],
              HasSubstr("could not save the high scores in " + onDisk.path() + ": " + disk.fullReason() + "."));
  // Loading again keeps what the file lacks; the window shows it.
  onDisk.PopulateHSListBoxes();
  EXPECT_EQ(onDisk.lstHSTS[1], "Ada¤1600");
  // The entries for the window come from memory as well, so it does not show the older state of
  // the file.
  EXPECT_EQ(onDisk.shownEntries()[1], "Ada¤1600");

  disk.freeUp();
  // The first save with room writes the lists as they stand in memory, so Bob and Ada reach the
  // file together with Cy.
  onDisk.UpdateHSTS("Cy", 1800);
  EXPECT_FALSE(onDisk.unsaved());
  HighScores reread(onDisk.path(), settings, prompts);
  reread.PopulateHSListBoxes();
  // Read by a fresh object, so the four entries must come from the disk. The first default entry
  // follows the three new ones, so nothing was doubled or lost.
  EXPECT_THAT(List(reread.lstHSTS.begin(), reread.lstHSTS.begin() + 4),
              ElementsAre("Cy¤1800", "Bob¤1700", "Ada¤1600", "Quill¤1500"));
  EXPECT_EQ(told.texts.size(), 1u);
}

// The folder is there while loading and gone when the score is saved. The entry stays in the list,
// the player hears the system's reason, and the save does not create the folder again.
TEST_F(HighScoreLists, ADataFolderThatVanishedIsToldWithItsReason) {
  loadFrom(nullptr);
  fs::remove_all(folder.path());  // the data folder vanished while the game ran

  scores.UpdateHSTS("Ada", 1600);

  EXPECT_EQ(scores.lstHSTS[0], "Ada¤1600");
  EXPECT_EQ(scores.lstHSTS[1], "Quill¤1500");
  ASSERT_EQ(told.texts.size(), 1u);
  EXPECT_THAT(told.texts[0], HasSubstr("No such file or directory"));
  EXPECT_FALSE(fs::exists(folder.path()));
}

}  // namespace
}  // namespace tp
