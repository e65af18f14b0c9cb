// The high score file on disk: its exact bytes, the default lists, writing
// over an older file, failed writes that lose nothing, the day numbers of the
// "don't ask again today" tick, and the display line of an entry.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "diagnostics/vb_error.h"
#include "platform/file_io.h"
#include "scores/day_number.h"
#include "scores/high_score_file.h"
#include "scores/high_scores.h"
#include "support/error_capture.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"
#include "support/time_zone.h"

namespace tp {
namespace {

namespace fs = std::filesystem;
using test::CapturedErrors;
using test::TempFolder;
using testing::HasSubstr;

// The two default lists, place 1 to 10, as the game ships them.
const std::vector<std::string> kDefaultEntries = {
    "Quill¤1500",  "Tansy¤1450",  "Corvo¤1400",   "Juniper¤1350", "Pell¤1300",  "Wren¤1250",   "Fennick¤1200",
    "Odalie¤1150", "Sorrel¤1100", "Thistle¤1050", "Tansy¤1500",   "Quill¤1450", "Corvo¤1400",  "Thistle¤1350",
    "Sorrel¤1300", "Odalie¤1250", "Fennick¤1200", "Wren¤1150",    "Pell¤1100",  "Juniper¤1050"};

// Every entry gets its own CR LF, the last one too, so twenty entries make twenty ended lines. The
// expected bytes are put together here and not by the code under test, so a change of line end in
// either place shows as a difference.
std::string fileOf(const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& entry : entries) text += entry + "\r\n";
  return text;
}

// Looks one level deep and takes bare names, folders included. The set takes away the unspecified
// order of directory_iterator, so a test can compare the whole content of a folder and notice a
// temporary file left beside the real one.
std::set<std::string> namesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

TEST(HighScoreFileFormat, DefaultListsAreTwentyCrLfLinesWithTheCurrencySignAsTwoBytes) {
  const std::string text = defaultHighScoreText();

  EXPECT_EQ(text, fileOf(kDefaultEntries));
  // This source file is UTF-8, so the table above spells "¤" as C2 A4; say so outright.
  EXPECT_EQ(text.substr(0, 13),
            "Quill\xC2\xA4"
            "1500\r\n");
  // No "|" may appear as a separator; the sign is the one thing between name and score.
  EXPECT_EQ(text.find('|'), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 20);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 20);
}

// CR LF counts as one line end, and an empty line stays as an empty string, because a line's
// position decides which place it fills. In the last case "c¤3" ends at its CR LF and the lone CR
// after it ends an empty line before "d".
TEST(HighScoreFileFormat, LinesAreSplitAtLineEndsAndKeptAsTheyAre) {
  EXPECT_THAT(highScoreLines("a¤1\r\n\r\nb c\r\nlast"), testing::ElementsAre("a¤1", "", "b c", "last"));
  EXPECT_THAT(highScoreLines(""), testing::IsEmpty());
  // Lone CRs and LFs end lines too: a file saved by another editor reads whole.
  EXPECT_THAT(highScoreLines("a¤1\rb¤2\nc¤3\r\n\rd"), testing::ElementsAre("a¤1", "b¤2", "c¤3", "", "d"));
}

// A line that is no entry, or a missing one, takes the default entry of its
// place, and a list that took one is put back in order.
TEST(HighScoreFileFormat, ReadingKeepsEveryEntryThatReadsAndFillsTheRestFromTheDefaults) {
  // Damages the first list in the middle and the second at its end. Places 3 and 6 fall back to
  // "Corvo¤1400" and "Wren¤1250", which belong far below scores of 4100 and more. Sorting
  // therefore moves them to places 9 and 10, and the eight Ann entries close up above them.
  std::vector<std::string> entries = kDefaultEntries;
  for (int i = 0; i < 10; ++i) entries[static_cast<size_t>(i)] = "Ann¤" + std::to_string(5000 - 100 * i);
  entries[2] = "Corvo1400";       // no "¤"
  // 2147483648 is one more than the largest 32-bit signed number, so the line has the right shape
  // but no usable score.
  entries[5] = "Bea¤2147483648";  // beyond a score
  std::string text = fileOf(entries);
  text.resize(text.rfind("Pell"));  // lines 19 and 20 missing

  const ReadHighScores read = readHighScoreText(text);

  // Two bad lines and two missing ones: a missing line counts as unread just like a spoiled one.
  EXPECT_EQ(read.unreadLines, 4);
  EXPECT_THAT(read.entries,
              testing::ElementsAre("Ann¤5000", "Ann¤4900", "Ann¤4700", "Ann¤4600", "Ann¤4400", "Ann¤4300", "Ann¤4200",
                                   "Ann¤4100", "Corvo¤1400", "Wren¤1250",
                                   // the second list as it was, its last two places the defaults
                                   "Tansy¤1500", "Quill¤1450", "Corvo¤1400", "Thistle¤1350", "Sorrel¤1300",
                                   "Odalie¤1250", "Fennick¤1200", "Wren¤1150", "Pell¤1100", "Juniper¤1050"));
  // The counterpart: a file in order reports nothing unread, so the count alone can tell a damaged
  // file from a good one.
  EXPECT_EQ(readHighScoreText(fileOf(kDefaultEntries)).unreadLines, 0);
}

// An empty name before the sign is valid, since that is how a cancelled name box is stored. A
// missing sign raises a VbError in both functions instead of yielding an empty part.
TEST(HighScoreFileFormat, EntrySplitsIntoNameAndScoreAndAnEntryWithoutTheSignIsAnError) {
  EXPECT_EQ(entryName("Quill¤1500"), "Quill");
  EXPECT_EQ(entryScoreText("Quill¤1500"), "1500");
  EXPECT_EQ(entryName("¤1600"), "");
  EXPECT_THROW(entryName("Quill1500"), VbError);
  EXPECT_THROW(entryScoreText("Quill1500"), VbError);
}

// "¢" is C2 A2 and "£" is C2 A3, so both share their first byte with the sign C2 A4. The removal
// has to match the pair; dropping single bytes would break these neighbours.
TEST(HighScoreFileFormat, StorableNameDropsTheSignAndLineBreaksOnly) {
  EXPECT_EQ(storableName("Mo¤\r\nna Lisa"), "Mona Lisa");
  EXPECT_EQ(storableName("Zoë ¢ £"), "Zoë ¢ £");  // neighbours of "¤" in UTF-8 survive
}

// Whatever goes in, a stored name holds no separator and no line break, and is
// no longer than the name boxes allow.
struct StorableNameCase {
  // Becomes the last part of the test's name through the lambda below. GoogleTest accepts letters,
  // digits and underscores there and needs each name to be unique within the suite. The other case
  // tables use their field of this name in the same way.
  const char* what;
  std::string name;
  std::string stored;
};

class StorableNames : public testing::TestWithParam<StorableNameCase> {};

// The exact result is checked first, then the two rules on their own: no byte pair C2 A4 and no CR
// or LF. A stored name that broke either would split its entry or its line when the file is read
// again.
TEST_P(StorableNames, HoldNoSeparatorNoLineBreakAndFitTheNameBoxes) {
  const std::string stored = storableName(GetParam().name);
  EXPECT_EQ(stored, GetParam().stored);
  EXPECT_EQ(stored.find("\xC2\xA4"), std::string::npos);
  EXPECT_EQ(stored.find_first_of("\r\n"), std::string::npos);
}

// Taking something out can bring a C2 and an A4 together, so one pass over the name is not enough.
// C2 C2 A4 A4 loses its inner pair and leaves a new sign, which must go too. The cut to fourteen
// characters comes after the cleaning: three CRs and sixteen letters keep fourteen letters, where
// cutting first would keep eleven. Literals are split after a byte escape where the next letter is
// a hex digit, as "B" is, or it would join the escape.
INSTANTIATE_TEST_SUITE_P(
    Names, StorableNames,
    testing::Values(StorableNameCase{"CarriageReturnInsideTheSign", "\xC2\r\xA4", ""},  // found by fuzzing
                    StorableNameCase{"LineFeedsInsideTheSign",
                                     "A\xC2\n\r\n\xA4"
                                     "B",
                                     "AB"},
                    StorableNameCase{"SignInsideTheSign", "\xC2\xC2\xA4\xA4", ""},
                    StorableNameCase{"NestedThreeDeep", "x\xC2\xC2\xC2\xA4\xA4\xA4y", "xy"},
                    StorableNameCase{"LoneLeadByteKept", "Mo\xC2", "Mo\xC2"},
                    StorableNameCase{"FourteenCharacters", "Bartholomew Quince", "Bartholomew Qu"},
                    StorableNameCase{"CutAfterCleaning", "\r\r\rAbcdefghijklmnop", "Abcdefghijklmn"},
                    StorableNameCase{"HugeName", std::string(5'000'000, 'Q'), std::string(14, 'Q')}),
    [](const testing::TestParamInfo<StorableNameCase>& param) { return param.param.what; });

// A file goes when it has the full file name, a dot and a suffix as long as "Ab12Xy", and is old
// as well. Each other name misses one condition: "fresh1" is too new, "bak" too short, "toolong"
// too long, "other.dat" is another file's, and "Folder" is a directory.
TEST(StaleTemporaries, OnlyOldTemporariesOfTheFileAreRemoved) {
  TempFolder folder;
  // Taken from the file system's own clock, because last_write_time accepts no other kind of time
  // point.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const char* name : {"highscores.dat.Ab12Xy", "highscores.dat.fresh1", "highscores.dat.bak",
                           "highscores.dat.toolong", "other.dat.Ab12Xy", "highscores.dat"}) {
    folder.write(name, "bytes");
    // "fresh1" keeps the time of its creation and stands for a temporary that another write may
    // still be using.
    if (std::string(name) != "highscores.dat.fresh1") fs::last_write_time(folder.file(name), old);
  }
  fs::create_directory(folder.file("highscores.dat.Folder"));
  // The time is set after the folder exists and nothing is put in it later, as a new entry would
  // make the folder fresh again. Its age then cannot be what spares it.
  fs::last_write_time(folder.file("highscores.dat.Folder"), old);

  removeStaleTemporaries(folder.file("highscores.dat"));

  EXPECT_EQ(namesIn(folder.path()),
            (std::set<std::string>{"highscores.dat", "highscores.dat.fresh1", "highscores.dat.bak",
                                   "highscores.dat.toolong", "other.dat.Ab12Xy", "highscores.dat.Folder"}));
}

// One save: what the file held, what is handed to SaveHighScores, and the bytes expected
// afterwards.
struct SaveCase {
  const char* what;
  const char* before;  // nullptr: no file yet
  const char* written;
  const char* after;
};

class SavingHighScores : public testing::TestWithParam<SaveCase> {};

// A save replaces the bytes it has and leaves those beyond them, so an older, longer file keeps
// its tail. Readers must therefore stop after twenty lines.
TEST_P(SavingHighScores, WritesFromTheFirstByteAndKeepsAnyLongerOldTail) {
  TempFolder folder;
  const std::string path = folder.file("highscores.dat");
  if (GetParam().before) folder.write("highscores.dat", GetParam().before);

  // Zero means success; a failure returns a number that systemErrorText turns into words.
  EXPECT_EQ(SaveHighScores(GetParam().written, path), 0);

  EXPECT_EQ(folder.read("highscores.dat"), GetParam().after);
  EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"highscores.dat"});  // no temporary left behind
}

// "A¤2" with its line end is six bytes, as the sign takes two. Over "0123456789" it replaces 0 to
// 5, so the result goes on with "6789" and the old last line. With a longer or equally long text
// there is nothing left to keep.
INSTANTIATE_TEST_SUITE_P(Contents, SavingHighScores,
                         testing::Values(SaveCase{"NewFile", nullptr, "A¤2\r\n", "A¤2\r\n"},
                                         SaveCase{"ShorterOverLonger", "0123456789\r\nTail\r\n", "A¤2\r\n",
                                                  "A¤2\r\n6789\r\nTail\r\n"},
                                         SaveCase{"LongerOverShorter", "Z¤1\r\n", "A¤2\r\nB¤3\r\n", "A¤2\r\nB¤3\r\n"},
                                         SaveCase{"SameLength", "Z¤1\r\n", "A¤2\r\n", "A¤2\r\n"}),
                         [](const testing::TestParamInfo<SaveCase>& param) { return param.param.what; });

// This is where a reset differs from a save: the old tail does not survive, and the file ends
// after the twentieth default line.
TEST(ResettingHighScores, WritesExactlyTheDefaultsOverAnyOlderLongerFile) {
  TempFolder folder;
  const std::string path = folder.file("highscores.dat");
  folder.write("highscores.dat", fileOf(kDefaultEntries) + "tail of a longer, older file\r\n");

  EXPECT_EQ(ResetHighScores(path), 0);

  EXPECT_EQ(folder.read("highscores.dat"), defaultHighScoreText());
  EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"highscores.dat"});
}

TEST(ResettingHighScores, CreatesTheFileWhenThereIsNone) {
  TempFolder folder;
  EXPECT_EQ(ResetHighScores(folder.file("highscores.dat")), 0);
  EXPECT_EQ(folder.read("highscores.dat"), defaultHighScoreText());
}

// A reset writes a new file and renames it over the old one, as every other
// write does: the link stays a link, and its target takes the defaults.
TEST(ResettingHighScores, FollowsASymbolicLinkAsEveryWriteDoes) {
  TempFolder folder;
  folder.write("kept/lists.dat", fileOf(kDefaultEntries) + "older tail\r\n");
  fs::create_symlink(folder.file("kept/lists.dat"), folder.file("highscores.dat"));

  EXPECT_EQ(ResetHighScores(folder.file("highscores.dat")), 0);

  // A rename onto the link's own path would put a plain file in its place and leave the target
  // with the old lists. The link has to be followed to its target before the rename.
  EXPECT_TRUE(fs::is_symlink(folder.file("highscores.dat")));
  EXPECT_EQ(folder.read("kept/lists.dat"), defaultHighScoreText());
}

// The old lists stay until the new ones are whole: a full disk loses nothing.
TEST(ResettingHighScores, OnAFullDiskTheOldListsStay) {
  test::SmallDisk disk;
  const std::string path = disk.path() + "/highscores.dat";
  // Lists unlike the defaults, so a reset that got through by mistake would show in the content.
  const std::string own = fileOf(std::vector<std::string>(20, "Ann¤5000"));
  std::ofstream(path, std::ios::binary) << own;
  // The old file is written before the disk is filled; afterwards there would be no room for it.
  disk.fill();

  const int failure = ResetHighScores(path);

  disk.freeUp();
  EXPECT_EQ(systemErrorText(failure), disk.fullReason());
  EXPECT_EQ(test::readFile(path), own);
  // The unfinished new file must be gone as well, or each failed reset would leave one more file
  // behind.
  EXPECT_EQ(namesIn(disk.path()), std::set<std::string>{"highscores.dat"});
}

// A write that cannot happen returns the system's reason (HighScores tells the
// player), and whatever was at the path stays as it was.
enum class Obstacle { MissingFolder, PathIsAFolder, ReadOnlyFolder, ReadOnlyFile };

struct FailedWriteCase {
  const char* what;
  Obstacle obstacle;
  bool reset;  // through ResetHighScores rather than SaveHighScores
  std::string reason;
};

class FailedHighScoreWrite : public testing::TestWithParam<FailedWriteCase> {};

// Each obstacle is set up first, then the folder is recorded, the write is tried and the folder is
// compared. The failure comes back as a return value, so the error capture has to stay empty.
TEST_P(FailedHighScoreWrite, ReturnsTheReasonAndChangesNothing) {
  TempFolder folder;
  std::string path;
  switch (GetParam().obstacle) {
    // "gone" is never created. The write has to fail and not make the folder itself, which the
    // check on the parent after the call confirms.
    case Obstacle::MissingFolder: path = folder.file("gone/highscores.dat"); break;
    case Obstacle::PathIsAFolder:
      // Writing a file below "highscores.dat" makes that name a folder, and one with something in
      // it to lose.
      folder.write("highscores.dat/keep.txt", "keep me");
      path = folder.file("highscores.dat");
      break;
    case Obstacle::ReadOnlyFolder:
      // The superuser may write in a folder of mode 0555, so the write would succeed and the case
      // would prove nothing.
      if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser";
      folder.write("data/highscores.dat", fileOf(kDefaultEntries));
      // The file's own mode stays as it was. Mode 0555 forbids new names in the folder, which is
      // enough to stop a write that goes through a temporary file and a rename.
      chmod(folder.file("data").c_str(), 0555);
      path = folder.file("data/highscores.dat");
      break;
    case Obstacle::ReadOnlyFile:  // the player froze the lists: respected, also for the superuser
      folder.write("highscores.dat", fileOf(kDefaultEntries));
      // A rename needs permission on the folder and not on the file it replaces, so it would pass
      // over mode 0444 unnoticed. The refusal has to come from a look at the file's mode, which
      // also holds for the superuser, so this case is not skipped.
      chmod(folder.file("highscores.dat").c_str(), 0444);
      path = folder.file("highscores.dat");
      break;
  }
  const std::string parent = fs::path(path).parent_path().string();
  const bool parentExists = fs::exists(parent);
  // Taken before the write; a missing parent cannot be listed and stands as an empty set.
  const std::set<std::string> before = parentExists ? namesIn(parent) : std::set<std::string>{};

  CapturedErrors errors;
  int failure = 0;
  EXPECT_EQ(
      errors.reportOf([&] { failure = GetParam().reset ? ResetHighScores(path) : SaveHighScores("A¤2\r\n", path); }),
      "");

  EXPECT_EQ(systemErrorText(failure), GetParam().reason);
  EXPECT_EQ(fs::exists(parent), parentExists);
  if (parentExists) {
    EXPECT_EQ(namesIn(parent), before);
  }
  if (GetParam().obstacle == Obstacle::PathIsAFolder) {
    EXPECT_EQ(folder.read("highscores.dat/keep.txt"), "keep me");
  }
  if (GetParam().obstacle == Obstacle::ReadOnlyFile) {
    EXPECT_EQ(folder.read("highscores.dat"), fileOf(kDefaultEntries));
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The mode is checked beside the content, because a file renamed into place brings its own
    // mode with it.
    EXPECT_EQ(st.st_mode & 0777, 0444u);
  }
  if (GetParam().obstacle == Obstacle::ReadOnlyFolder) {
    EXPECT_EQ(folder.read("data/highscores.dat"), fileOf(kDefaultEntries));
    // Gives back write permission, without which the content of the folder could not be deleted
    // after the test.
    chmod(folder.file("data").c_str(), 0755);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, FailedHighScoreWrite,
    testing::Values(FailedWriteCase{"FolderMissing", Obstacle::MissingFolder, false, "No such file or directory"},
                    FailedWriteCase{"PathIsAFolder", Obstacle::PathIsAFolder, false, "Is a directory"},
                    FailedWriteCase{"FolderReadOnly", Obstacle::ReadOnlyFolder, false, "Permission denied"},
                    FailedWriteCase{"ResetWithFolderMissing", Obstacle::MissingFolder, true,
                                    "No such file or directory"},
                    FailedWriteCase{"ResetOverAFolder", Obstacle::PathIsAFolder, true, "Is a directory"},
                    FailedWriteCase{"FileReadOnly", Obstacle::ReadOnlyFile, false, "Permission denied"}),
    [](const testing::TestParamInfo<FailedWriteCase>& param) { return param.param.what; });

// The file exists and is writable by its mode, so the refusal can come from the file system alone.
// Save and reset have to give the same reason, and the lists stay as they were.
TEST(SavingHighScores, OnAReadOnlyDiskTheReasonIsTheFileSystems) {
  test::SmallDisk disk;
  const std::string path = disk.path() + "/highscores.dat";
  std::ofstream(path, std::ios::binary) << fileOf(kDefaultEntries);
  // Not every system lets a test switch a disk to read-only; the skip then names the cause.
  if (!disk.readOnly()) GTEST_SKIP() << disk.why();

  EXPECT_EQ(systemErrorText(SaveHighScores("A¤2\r\n", path)), "Read-only file system");
  EXPECT_EQ(systemErrorText(ResetHighScores(path)), "Read-only file system");
  EXPECT_EQ(test::readFile(path), fileOf(kDefaultEntries));
}

// Day numbers count whole days from 30 December 1899.
struct DayCase {
  int year, month, day;
  int32_t number;
};

class DayNumbers : public testing::TestWithParam<DayCase> {};

TEST_P(DayNumbers, CountDaysFromThe30thOfDecember1899) {
  EXPECT_EQ(dayNumber(GetParam().year, GetParam().month, GetParam().day), GetParam().number);
}

// The numbers can be followed by hand: 1 January 1900 is 2, and 31 days of January with 28 of
// February bring 1 March to 61. In 2000 the same step is 31 and 29 days, from 36526 to 36586.
// Dates before the base day count downwards and are negative.
INSTANTIATE_TEST_SUITE_P(Dates, DayNumbers,
                         testing::Values(DayCase{1899, 12, 30, 0}, DayCase{1899, 12, 31, 1}, DayCase{1900, 1, 1, 2},
                                         DayCase{1900, 3, 1, 61},  // 1900 was no leap year
                                         DayCase{1970, 1, 1, 25569}, DayCase{2000, 1, 1, 36526},
                                         DayCase{2000, 3, 1, 36586},  // 2000 was one
                                         DayCase{2024, 2, 29, 45351}, DayCase{1800, 1, 1, -36522}));

// The moment is 23:59:59 UTC on 31 December 1999, one second short of 10957 whole days after 1
// January 1970. In UTC it is still day 25569 + 10956 = 36525, and one second later 36526.
TEST(DayNumbers, TodayFollowsTheLocalCalendarDate) {
  const std::time_t lastSecondOf1999Utc = 946684799;
  {
    // The inner block ends this time zone before the next one is set.
    test::ScopedTimeZone utc("UTC0");
    EXPECT_EQ(todayDayNumber(0), 25569);
    EXPECT_EQ(todayDayNumber(lastSecondOf1999Utc), 36525);
    EXPECT_EQ(todayDayNumber(lastSecondOf1999Utc + 1), 36526);
  }
  // In this notation the sign tells how far UTC is ahead of local time, so "-14" puts the local
  // clock fourteen hours ahead. The same second then belongs to the following day.
  test::ScopedTimeZone east("EAST-14");  // 14 hours ahead: already the 1st of January locally
  EXPECT_EQ(todayDayNumber(lastSecondOf1999Utc), 36526);
}

struct DisplayCase {
  const char* entry;
  const char* shown;
};

class HighScoreDisplayLine : public testing::TestWithParam<DisplayCase> {};

TEST_P(HighScoreDisplayLine, FillsNameAndDotsToSixteenCharacters) {
  EXPECT_EQ(displayLine(GetParam().entry), GetParam().shown);
}

// "Quill" has five characters and gets eleven dots, sixteen in all; from sixteen characters on
// there are none. A name of twenty characters stays whole, and one of twenty-one becomes nineteen
// and "…". Control characters and the line separator turn into U+FFFD and count as one character
// each, while marks that change the writing direction vanish and count for nothing, so "Reversed"
// gets eight dots.
INSTANTIATE_TEST_SUITE_P(Entries, HighScoreDisplayLine,
                         testing::Values(DisplayCase{"Quill¤1500", "Quill...........1500"},
                                         DisplayCase{"¤1600", "................1600"},
                                         DisplayCase{"Zoë¤900", "Zoë.............900"},  // characters, not bytes
                                         DisplayCase{"Sixteen letters!¤50", "Sixteen letters!50"},
                                         DisplayCase{"Seventeen letters¤50", "Seventeen letters50"},
                                         // Whatever the file holds, a row stays one short line.
                                         DisplayCase{"Twenty characters ok¤7", "Twenty characters ok7"},
                                         DisplayCase{"Twenty-one characters¤7", "Twenty-one characte…7"},
                                         DisplayCase{"Tab\tand\x1B escape¤7",
                                                     "Tab\xEF\xBF\xBD"
                                                     "and\xEF\xBF\xBD escape.7"},
                                         DisplayCase{"Line\xE2\x80\xA8"
                                                     "break¤7",
                                                     "Line\xEF\xBF\xBD"
                                                     "break......7"},
                                         DisplayCase{"\xE2\x80\xAE"
                                                     "Reversed\xE2\x81\xA9¤7",
                                                     "Reversed........7"}));

TEST(HighScoreDisplayLine, AHugeNameIsCutToARowInNoTimeAtAll) {
  const std::string entry = std::string(5'000'000, 'Q') + "¤1500";
  const DisplayRow row = displayRow(entry);
  // The "…" counts as one of the kShownNameLength characters, so one fewer of the name's own is
  // kept. Such a name is past the sixteen that dots fill, which leaves the score alone in the
  // second part.
  EXPECT_EQ(row.name, std::string(kShownNameLength - 1, 'Q') + "…");
  EXPECT_EQ(row.dotsAndScore, "1500");
}

// Filling to sixteen gives a negative count for a longer name, such as 16 - 20 = -4, and that has
// to mean no dots.
TEST(HighScoreDisplayLine, DotsOfNothingOrLessAreEmpty) {
  EXPECT_EQ(Dots(3), "...");
  EXPECT_EQ(Dots(0), "");
  EXPECT_EQ(Dots(-4), "");
}

}  // namespace
}  // namespace tp
