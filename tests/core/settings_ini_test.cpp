// The settings file reader and writer: what a read finds, and that a write
// changes one key and leaves every other byte of the file as it was.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "settings/ini_info.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"
#include "support/told_notices.h"

namespace tp {
namespace {

using test::TempFolder;
using testing::HasSubstr;

// This text is stored by none of the cases, so getting it back means that the default was used and
// no stored value was found.
constexpr const char* kDefault = "DEF";

// The name becomes part of the gtest name, so it must be unique within the table and made of
// letters, digits or underscores. The file text is written as raw bytes, including its line ends.
struct ReadCase {
  const char* name;
  std::string file;
  const char* key;
  std::string expected;
};

// The cases run in a suite called Rules/IniInfoRead. The plain tests named IniInfoRead further
// down form a suite of their own and do not use this class.
class IniInfoRead : public testing::TestWithParam<ReadCase> {};

TEST_P(IniInfoRead, FindsTheValueOfTheFirstInfoSection) {
  TempFolder folder;
  folder.write("Tumblepip.ini", GetParam().file);
  const IniInfo ini(folder.file("Tumblepip.ini"));
  EXPECT_EQ(ini.ReadInfoValue(GetParam().key, kDefault), GetParam().expected);
}

// The reader settles on the first [Info] section and in it on the first line with the key; it does
// not look further when that line is empty, so "A=" followed by "A=2" gives the default. A line is
// split at its first equals sign, which makes "A=b=c" the value "b=c", and blanks at both ends of
// the value go while inner ones stay. LF, CRLF and a lone CR each end a line, even mixed in one
// file.
INSTANTIATE_TEST_SUITE_P(
    Rules, IniInfoRead,
    testing::Values(ReadCase{"PlainKey", "[Info]\nA=1\n", "A", "1"},
                    ReadCase{"KeyInAnyLetterCase", "[Info]\ndefPlayerstyleString=x\n", "defPlayerStyleString", "x"},
                    ReadCase{"SectionInAnyLetterCase", "[INFO]\nA=1\n", "a", "1"},
                    ReadCase{"BlanksAroundKeyAndValueTrimmed", "[Info]\n  A \t=  v w \t\n", "A", "v w"},
                    ReadCase{"EmptyValueIsAbsent", "[Info]\nA=\n", "A", kDefault},
                    ReadCase{"BlankValueIsAbsent", "[Info]\nA=   \n", "A", kDefault},
                    ReadCase{"MissingKey", "[Info]\nB=1\n", "A", kDefault}, ReadCase{"EmptyFile", "", "A", kDefault},
                    ReadCase{"NoSection", "A=1\n", "A", kDefault},
                    ReadCase{"KeyOnlyInAnotherSection", "[Other]\nA=1\n[Info]\nB=2\n", "A", kDefault},
                    ReadCase{"KeyAfterTheSectionEnds", "[Info]\nB=2\n[Other]\nA=1\n", "A", kDefault},
                    ReadCase{"OnlyTheFirstInfoSectionCounts", "[Info]\nB=1\n[x]\n[Info]\nA=2\n", "A", kDefault},
                    ReadCase{"FirstOccurrenceOfTheKeyCounts", "[Info]\nA=1\na=2\n", "A", "1"},
                    ReadCase{"EmptyFirstOccurrenceGivesDefault", "[Info]\nA=\nA=2\n", "A", kDefault},
                    ReadCase{"CommentLinesIgnored", "[Info]\n;A=1\n  ; A=3\nA=2\n", "A", "2"},
                    ReadCase{"CrLfLines", "[Info]\r\nA=1\r\nB=2\r\n", "A", "1"},
                    // Saved by an editor of older systems: every key, not none.
                    ReadCase{"LoneCrLines", "[Info]\rB=2\rA=1\r", "A", "1"},
                    ReadCase{"LoneCrLinesFirstKey", "[Info]\rA=1\rB=2\r", "A", "1"},
                    ReadCase{"MixedLineEnds", "[Info]\rB=2\r\nC=3\nA=1", "A", "1"},
                    ReadCase{"LoneCrEndsTheSection", "[Info]\rB=2\r[Other]\rA=1\r", "A", kDefault},
                    // What damage leaves: NUL bytes count for nothing.
                    ReadCase{"NulBeforeEachLineEnd", test::withNuls("[Info]@\r\nA=1@\r\nB=2@\r\n"), "A", "1"},
                    ReadCase{"NulInsideTheHeader", test::withNuls("[Info@]\r\nA=1\r\n"), "A", "1"},
                    ReadCase{"LastLineWithoutLineEnd", "[Info]\nA=1", "A", "1"},
                    ReadCase{"EqualsSignInsideTheValue", "[Info]\nA=b=c\n", "A", "b=c"},
                    ReadCase{"LinesWithoutEqualsSignIgnored", "[Info]\nA\nA=1\n", "A", "1"},
                    ReadCase{"ByteOrderMarkBeforeTheSection", "\xEF\xBB\xBF[Info]\nA=1\n", "A", "1"},
                    ReadCase{"InvalidUtf8KeptAsStored", "[Info]\nA=\xFF\xC3x\n", "A", "\xFF\xC3x"}),
    [](const testing::TestParamInfo<ReadCase>& param) { return param.param.name; });

TEST(IniInfoRead, MissingFileGivesTheDefault) {
  TempFolder folder;
  const IniInfo ini(folder.file("Tumblepip.ini"));
  EXPECT_EQ(ini.ReadInfoValue("A", kDefault), kDefault);
  // Reading must leave no trace: a reader that opened the file in a creating mode would leave an
  // empty one behind.
  EXPECT_FALSE(std::filesystem::exists(ini.path()));
}

struct LengthCase {
  const char* name;
  std::string stored;
  std::string expected;
};

class IniInfoReadLength : public testing::TestWithParam<LengthCase> {};

TEST_P(IniInfoReadLength, ReturnsAtMost254CharactersWithoutSplittingOne) {
  TempFolder folder;
  // The key B after the long value checks that cutting the result does not disturb where the next
  // line starts.
  folder.write("Tumblepip.ini", "[Info]\nA=" + GetParam().stored + "\nB=after\n");
  const IniInfo ini(folder.file("Tumblepip.ini"));
  EXPECT_EQ(ini.ReadInfoValue("A", kDefault), GetParam().expected);
  EXPECT_EQ(ini.ReadInfoValue("B", kDefault), "after");
}

// The count is of pieces, not bytes: 254 pieces of a two-byte character make 508 bytes.
std::string repeated(const std::string& piece, size_t times) {
  std::string s;
  for (size_t i = 0; i < times; ++i) s += piece;
  return s;
}

// The limit counts characters, not bytes. After 253 letters a three-byte character is the 254th
// and is kept whole, 256 bytes in all. A byte that starts no valid sequence counts as one
// character, so 253 letters followed by the broken pair E2 82 are cut behind the E2.
INSTANTIATE_TEST_SUITE_P(
    Cut, IniInfoReadLength,
    testing::Values(
        LengthCase{"Exactly254", repeated("a", 254), repeated("a", 254)},
        LengthCase{"ThreeHundredGivesFirst254", repeated("a", 254) + repeated("b", 46), repeated("a", 254)},
        LengthCase{"TwoByteCharacters", repeated("\xC2\xA4", 300), repeated("\xC2\xA4", 254)},
        LengthCase{"ThreeByteCharacterAtTheCut", repeated("a", 253) + "\xE2\x82\xAC" + "zz",
                   repeated("a", 253) + "\xE2\x82\xAC"},
        LengthCase{"FourByteCharacterJustPastTheCut", repeated("a", 254) + "\xF0\x9F\x8E\xB2", repeated("a", 254)},
        LengthCase{"InvalidBytesCountOneEach", repeated("\xFF", 300), repeated("\xFF", 254)},
        LengthCase{"TruncatedSequenceAtTheCut", repeated("a", 253) + "\xE2\x82" + "b", repeated("a", 253) + "\xE2"},
        LengthCase{"HundredThousandCharacters", repeated("x", 100000), repeated("x", 254)}),
    [](const testing::TestParamInfo<LengthCase>& param) { return param.param.name; });

// Both texts are whole files. Comparing the complete result, not just the new value, is what shows
// that the rest was left alone.
struct WriteCase {
  const char* name;
  std::string before;
  const char* key;
  std::string value;
  std::string after;
};

class IniInfoWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(IniInfoWrite, ChangesOneKeyAndKeepsEveryOtherByte) {
  TempFolder folder;
  folder.write("Tumblepip.ini", GetParam().before);
  const IniInfo ini(folder.file("Tumblepip.ini"));
  ini.WriteInfoValue(GetParam().key, GetParam().value);
  EXPECT_EQ(folder.read("Tumblepip.ini"), GetParam().after);
}

// An existing key gets a new value between its old blanks. A new key goes after the last non-blank
// line of the first [Info] section, comments included, and before the blank lines that end it. If
// there is no such section, one is added at the end. Inserted lines copy the file's line ends, and
// a last line without one gets it first. A value stops at its first line break, so
// "one\r\n[Evil]\nB=2" stores just "one" and cannot open a section.
INSTANTIATE_TEST_SUITE_P(
    Rules, IniInfoWrite,
    testing::Values(
        WriteCase{"ReplacesOnlyTheValue", "; top\n[Info]\nA=1\nB=2\n", "A", "9", "; top\n[Info]\nA=9\nB=2\n"},
        WriteCase{"KeepsTheKeySpellingAndSpacing", "[Info]\n  defPlayerstyleString = old  \n", "defPlayerStyleString",
                  "new", "[Info]\n  defPlayerstyleString = new  \n"},
        WriteCase{"FillsAnEmptyValue", "[Info]\nA=\nB=2\n", "A", "5", "[Info]\nA=5\nB=2\n"},
        WriteCase{"UpdatesTheFirstOccurrenceOnly", "[Info]\nA=1\nA=2\n", "a", "3", "[Info]\nA=3\nA=2\n"},
        WriteCase{"KeepsCrLfOfTheLine", "[Info]\r\nA=1\r\nB=2\r\n", "A", "22", "[Info]\r\nA=22\r\nB=2\r\n"},
        WriteCase{"NewKeyUsesCrLfOfTheFile", "[Info]\r\nA=1\r\n", "C", "3", "[Info]\r\nA=1\r\nC=3\r\n"},
        WriteCase{"NewKeyUsesTheLoneCrOfTheFile", "[Info]\rA=1\rB=2\r", "C", "3", "[Info]\rA=1\rB=2\rC=3\r"},
        WriteCase{"LoneCrLineKeepsItsEnding", "[Info]\rA=1\rB=2\r", "A", "9", "[Info]\rA=9\rB=2\r"},
        WriteCase{"NewSectionAfterALoneCrFile", "X=1\r", "C", "3", "X=1\r[Info]\rC=3\r"},
        WriteCase{"NulBytesAreDropped", test::withNuls("[Info@]\r\nA=1@\r\n"), "B", "2", "[Info]\r\nA=1\r\nB=2\r\n"},
        WriteCase{"NewKeyAfterLastNonBlankLine", "[Info]\nA=1\n\n\n[Other]\nX=1\n", "C", "3",
                  "[Info]\nA=1\nC=3\n\n\n[Other]\nX=1\n"},
        WriteCase{"NewKeyAfterATrailingComment", "[Info]\nA=1\n; note\n\n", "C", "3", "[Info]\nA=1\n; note\nC=3\n\n"},
        WriteCase{"NewKeyInEmptySection", "[Info]\n[Other]\nX=1\n", "C", "3", "[Info]\nC=3\n[Other]\nX=1\n"},
        WriteCase{"NewKeyWhenTheSectionLineEndsTheFile", "[Info]", "C", "3", "[Info]\nC=3\n"},
        WriteCase{"NewKeyWhenTheLastLineHasNoLineEnd", "[Info]\r\nA=1", "C", "3", "[Info]\r\nA=1\r\nC=3\r\n"},
        WriteCase{"KeyOfAnotherSectionUntouched", "[Other]\nC=1\n[Info]\nA=1\n", "C", "3",
                  "[Other]\nC=1\n[Info]\nA=1\nC=3\n"},
        WriteCase{"OnlyTheFirstInfoSectionIsWritten", "[Info]\nA=1\n[Info]\nC=1\n", "C", "3",
                  "[Info]\nA=1\nC=3\n[Info]\nC=1\n"},
        WriteCase{"SectionAppendedToAFileWithout", "; comment\n[Other]\nX=1\n", "C", "3",
                  "; comment\n[Other]\nX=1\n[Info]\nC=3\n"},
        WriteCase{"SectionAppendedAfterAddingALineEnd", "[Other]\r\nX=1", "C", "3",
                  "[Other]\r\nX=1\r\n[Info]\r\nC=3\r\n"},
        WriteCase{"SectionAddedToAnEmptyFile", "", "C", "3", "[Info]\nC=3\n"},
        WriteCase{"InvalidUtf8ElsewhereKept", "[Other]\nX=\xFF\xFE\n[Info]\nA=\xC3\n;\x80\n", "A", "ok",
                  "[Other]\nX=\xFF\xFE\n[Info]\nA=ok\n;\x80\n"},
        WriteCase{"ByteOrderMarkKept", "\xEF\xBB\xBF[Info]\r\nA=1\r\n", "A", "2", "\xEF\xBB\xBF[Info]\r\nA=2\r\n"},
        WriteCase{"ValueCutAtItsFirstLineBreak", "[Info]\nA=1\n", "A", "one\r\n[Evil]\nB=2", "[Info]\nA=one\n"},
        WriteCase{"LongValueStoredWhole", "[Info]\n", "A", std::string(300, 'v'),
                  "[Info]\nA=" + std::string(300, 'v') + "\n"}),
    [](const testing::TestParamInfo<WriteCase>& param) { return param.param.name; });

// Keys that cannot be a line of their own would corrupt the file: such a write does nothing.
TEST(IniInfoWrite, KeyThatCannotBeStoredChangesNothing) {
  const std::string before = "[Info]\nA=1\n";
  // Each key would be read back as something else: an equals sign ends the key early, a leading
  // bracket looks like a section, a semicolon makes a comment and a line break splits the line.
  // Empty and blank keys would leave no name at all.
  for (const char* key : {"", "   ", "a=b", "[Info", ";A", "A\nB", "A\rB"}) {
    // Quoting the key keeps blanks and line breaks visible in a failure message.
    SCOPED_TRACE(testing::PrintToString(key));
    // The folder is new for each key, so a file damaged by one does not make the next ones fail as
    // well.
    TempFolder folder;
    folder.write("Tumblepip.ini", before);
    const IniInfo ini(folder.file("Tumblepip.ini"));
    ini.WriteInfoValue(key, "x");
    EXPECT_EQ(folder.read("Tumblepip.ini"), before);
  }
}

TEST(IniInfoWrite, CreatesAMissingFileWithLfLines) {
  TempFolder folder;
  const IniInfo ini(folder.file("Tumblepip.ini"));
  ini.WriteInfoValue("SortDice", "True");
  // There are no line ends to copy from in a new file, so LF is used, and the section header has
  // to be written before the key.
  EXPECT_EQ(folder.read("Tumblepip.ini"), "[Info]\nSortDice=True\n");
}

// Every write that fails is told, once a run: which key, where, and the system's reason.
TEST(IniInfoWrite, MissingFolderIsNeitherCreatedNorACrashAndIsToldOnce) {
  TempFolder folder;
  // The collector has to exist before the first write, or the notice would go past it.
  test::ToldNotices told;
  const IniInfo ini(folder.file("nowhere/Tumblepip.ini"));
  ini.WriteInfoValue("A", "1");
  // This write fails for the same reason but adds no second notice. The single text below
  // therefore names A, the first key that failed.
  ini.WriteInfoValue("B", "2");
  EXPECT_FALSE(std::filesystem::exists(folder.file("nowhere")));
  // The failed write must not be remembered by the reader either: a value that never reached the
  // file reads as the default.
  EXPECT_EQ(ini.ReadInfoValue("A", kDefault), kDefault);
  ASSERT_EQ(told.texts.size(), 1u);
  EXPECT_THAT(told.texts[0], HasSubstr("\"A\" in " + ini.path() + ": No such file or directory."));
}

TEST(IniInfoWrite, UnreadableFileIsNotReplaced) {
  // The permission bits do not hold root back, so the read would succeed and the failure under
  // test would not occur.
  if (geteuid() == 0) GTEST_SKIP() << "root reads any file";
  TempFolder folder;
  test::ToldNotices told;
  folder.write("Tumblepip.ini", "[Info]\nA=1\nB=2\n");
  // Mode 0200 allows writing but not reading. A writer that took the unreadable file for an empty
  // one could still store its key and would lose A=1 and B=2.
  ASSERT_EQ(chmod(folder.file("Tumblepip.ini").c_str(), 0200), 0);
  const IniInfo ini(folder.file("Tumblepip.ini"));
  ini.WriteInfoValue("A", "9");
  // Read permission is given back here, so that the test itself can look at the contents.
  ASSERT_EQ(chmod(folder.file("Tumblepip.ini").c_str(), 0600), 0);
  EXPECT_EQ(folder.read("Tumblepip.ini"), "[Info]\nA=1\nB=2\n");
  ASSERT_EQ(told.texts.size(), 1u);
  EXPECT_THAT(told.texts[0], HasSubstr("Permission denied"));
}

// A full disk and a read-only file system: the file stays whole, the player
// hears it once with the system's words, and the value lives on in memory
// (GameSettings keeps it; here, the next write of the run says nothing more).
TEST(IniInfoWrite, AFullOrReadOnlyDiskIsToldOnceWithItsReason) {
  test::SmallDisk disk;
  const std::string path = disk.path() + "/Tumblepip.ini";
  // The file is written while there is still room, so both failures below meet an existing file
  // that has something to lose.
  const std::string before = "[Info]\nA=1\n";
  { std::ofstream(path) << before; }
  const IniInfo ini(path);
  {
    // The collector lives in this block only. The read-only part needs a new one, which hears a
    // notice again although a failure has already been told through the same IniInfo.
    test::ToldNotices told;
    // The disk is filled after the collector is in place and the file is written. With no room
    // left, the old contents must survive a write that cannot be completed.
    disk.fill();
    ini.WriteInfoValue("defNumPlayers", "3");
    // A second failure on the full disk stays silent; the one notice below still names
    // defNumPlayers.
    ini.WriteInfoValue("defPlayerNameString", "Ann");
    disk.freeUp();
    EXPECT_EQ(test::readFile(path), before);
    ASSERT_EQ(told.texts.size(), 1u);
    EXPECT_THAT(told.texts[0], HasSubstr("\"defNumPlayers\" in " + path + ": " + disk.fullReason() + "."));
  }
  // Where the disk cannot be made read-only the test ends as skipped; the checks for the full disk
  // have already run by then.
  if (!disk.readOnly()) GTEST_SKIP() << disk.why();
  test::ToldNotices told;
  // The file has room again, so the reason told must now be the read-only file system and not the
  // earlier lack of space.
  ini.WriteInfoValue("A", "2");
  EXPECT_EQ(test::readFile(path), before);
  ASSERT_EQ(told.texts.size(), 1u);
  EXPECT_THAT(told.texts[0], HasSubstr("\"A\" in " + path + ": Read-only file system."));
}

// A file beyond a megabyte is damage, not settings: it is read in bounded
// memory (ini_digest.h), every key the game uses is found wherever it lies,
// and it is never rebuilt from what was kept of it.
TEST(IniInfoRead, AHugeFileIsReadAsFarAsItsKeysAndNeverRewritten) {
  TempFolder folder;
  test::ToldNotices told;
  std::string file = "[Info]\nA=first\nSortDice=False\n";
  // These lines come to about 2.5 million bytes, so the file is well past a megabyte before the
  // keys that follow. Those keys test that reading does not stop at a size limit.
  for (int i = 0; i < 60000; ++i) file += "Filler" + std::to_string(i) + "=" + std::string(30, 'f') + "\n";
  // One line of three million characters without an equals sign stands before MarkScorers. It has
  // to be passed over without losing the start of the next line, and [Other] must still end the
  // section.
  file += "HighScoreVersion=3\n" + std::string(3'000'000, 'x') + "\nMarkScorers=False\n[Other]\nZ=1\n";
  folder.write("Tumblepip.ini", file);
  const IniInfo ini(folder.file("Tumblepip.ini"));

  EXPECT_EQ(ini.ReadInfoValue("A", kDefault), "first");
  EXPECT_EQ(ini.ReadInfoValue("SortDice", kDefault), "False");
  EXPECT_EQ(ini.ReadInfoValue("HighScoreVersion", kDefault), "3");
  EXPECT_EQ(ini.ReadInfoValue("MarkScorers", kDefault), "False");
  // A key the game does not use is found as well when it lies near the start of the file.
  EXPECT_EQ(ini.ReadInfoValue("Filler10", kDefault), std::string(30, 'f'));
  EXPECT_EQ(ini.ReadInfoValue("Z", kDefault), kDefault);

  // The text held in memory may lack parts of so large a file, so writing it back would lose
  // lines. The write is refused and told instead, and the file keeps its bytes.
  ini.WriteInfoValue("A", "second");
  EXPECT_EQ(folder.read("Tumblepip.ini"), file);
  ASSERT_EQ(told.texts.size(), 1u);
  EXPECT_THAT(told.texts[0], HasSubstr("\"A\" in " + ini.path() + ": File too large."));
}

// The file holds about 300,000 bytes, below the limit for rewriting, so the new key is stored and
// the long lines have to pass through the rewrite whole.
TEST(IniInfoWrite, VeryLongLinesSurviveAndReadBackCut) {
  TempFolder folder;
  const std::string longOther(100000, 'o');
  const std::string longValue(100000, 'v');
  const std::string before = "[Other]\nX=" + longOther + "\n[Info]\nA=" + longValue + "\n;" + longOther + "\n";
  folder.write("Tumblepip.ini", before);
  const IniInfo ini(folder.file("Tumblepip.ini"));

  ini.WriteInfoValue("B", "2");

  // The long comment is the last non-blank line of the section, so B goes below it. The value of A
  // keeps its 100,000 characters in the file.
  EXPECT_EQ(folder.read("Tumblepip.ini"),
            "[Other]\nX=" + longOther + "\n[Info]\nA=" + longValue + "\n;" + longOther + "\nB=2\n");
  // The cut to 254 characters belongs to reading alone, and it must not have been applied when the
  // file was rewritten for B.
  EXPECT_EQ(ini.ReadInfoValue("A", kDefault), std::string(254, 'v'));
  EXPECT_EQ(ini.ReadInfoValue("B", kDefault), "2");
}

TEST(IniInfoWrite, WhatOneInstanceWritesAnotherReadsAtOnce) {
  TempFolder folder;
  const IniInfo writer(folder.file("Tumblepip.ini"));
  const IniInfo reader(folder.file("Tumblepip.ini"));
  // The text is split into pieces because a hex escape takes in every hex digit that follows:
  // written together, the 2 would be read as part of the escape for A4.
  writer.WriteInfoValue("defPlayerstyleString",
                        "1\xC2\xA4"
                        "2\xC2\xA4");
  EXPECT_EQ(reader.ReadInfoValue("defPlayerStyleString", kDefault),
            "1\xC2\xA4"
            "2\xC2\xA4");
  // The upper-case key finds the line written before. An empty value does not remove that line; it
  // stays with its first spelling and reads as the default.
  writer.WriteInfoValue("DEFPLAYERSTYLESTRING", "");
  EXPECT_EQ(reader.ReadInfoValue("defPlayerStyleString", kDefault), kDefault);
  EXPECT_EQ(folder.read("Tumblepip.ini"), "[Info]\ndefPlayerstyleString=\n");
}

// The text is kept between reads once the file has settled: an hour-old
// modification time makes it so at once.
void makeOld(const std::string& path) {
  // The first entry is the access time, the second the modification time, as utimensat expects
  // them. Both are set to one hour, 3600 seconds, before now.
  timespec times[2];
  clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec -= 3600;
  times[1] = times[0];
  // Setting these times also moves the file's change time to the present, and that one cannot be
  // set by this call. An ASSERT in a helper returns from the helper alone; the calling test goes
  // on.
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Changes from outside show, however small: the same size and even the same
// modification time, a file replaced by another, a file removed.
TEST(IniInfoRead, KeptTextGivesWayToChangesFromOutside) {
  TempFolder folder;
  const std::string path = folder.file("Tumblepip.ini");
  const IniInfo ini(path);
  folder.write("Tumblepip.ini", "[Info]\nA=1\n");
  makeOld(path);
  EXPECT_EQ(ini.ReadInfoValue("A", kDefault), "1");
  // The same read twice: the file counts as settled by now, so the second answer may come from the
  // kept text and must equal the first.
  EXPECT_EQ(ini.ReadInfoValue("A", kDefault), "1");

  // "A=2" has the length of "A=1", so the size gives no hint that the text was replaced.
  folder.write("Tumblepip.ini", "[Info]\nA=2\n");
  makeOld(path);  // the same size and times as before the change; only the change time differs
  EXPECT_EQ(ini.ReadInfoValue("A", kDefault), "2");

  folder.write("other.ini", "[Info]\nA=3\n");
  makeOld(folder.file("other.ini"));
  // The rename puts a different file under the same name, again with the same size and an old
  // modification time. A reader that went on with the file it knew would still answer 2.
  ASSERT_EQ(rename(folder.file("other.ini").c_str(), path.c_str()), 0);
  EXPECT_EQ(ini.ReadInfoValue("A", kDefault), "3");

  ASSERT_EQ(unlink(path.c_str()), 0);
  // Once the file is gone, the kept text must go too: the answer is the default, not the last
  // value read.
  EXPECT_EQ(ini.ReadInfoValue("A", kDefault), kDefault);
}

TEST(IniInfoWrite, WritesGoThroughTheKeptText) {
  TempFolder folder;
  const std::string path = folder.file("Tumblepip.ini");
  folder.write("Tumblepip.ini", "[Info]\nA=1\n");
  makeOld(path);
  const IniInfo reader(path);
  const IniInfo writer(path);
  // This read comes before the writes so that the reader has a text to keep, which the other
  // object's writes must then make outdated.
  EXPECT_EQ(reader.ReadInfoValue("A", kDefault), "1");
  writer.WriteInfoValue("B", "2");
  // The second write follows at once and has to start from the text that already contains B.
  // Starting from the older text would drop that line.
  writer.WriteInfoValue("A", "5");
  EXPECT_EQ(reader.ReadInfoValue("A", kDefault), "5");
  EXPECT_EQ(reader.ReadInfoValue("B", kDefault), "2");
  // Both changes are in the file itself, in their proper places, and not just in what the two
  // objects remember.
  EXPECT_EQ(folder.read("Tumblepip.ini"), "[Info]\nA=5\nB=2\n");
}

TEST(IniInfoPath, IsTheProgramNameWithIniInTheFolder) {
  EXPECT_EQ(IniInfo::settingsFileIn("/home/ann/.local/share/Tumblepip"),
            "/home/ann/.local/share/Tumblepip/Tumblepip.ini");
  // A folder that already ends in a slash gets no second one.
  EXPECT_EQ(IniInfo::settingsFileIn("/data/"), "/data/Tumblepip.ini");
  // The constructor takes a complete file path and keeps it as given; the program's file name is
  // added by settingsFileIn, not here.
  EXPECT_EQ(IniInfo("/x/y.ini").path(), "/x/y.ini");
}

}  // namespace
}  // namespace tp
