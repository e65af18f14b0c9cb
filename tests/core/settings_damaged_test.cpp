// The settings file as start-up finds it: a damaged one is kept aside as
// "<name>.damaged-<date>" (never over an earlier copy) and rewritten with what
// could be read; the player is told in one message naming the file and the copy.

#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "settings/ini_info.h"
#include "settings/settings_check.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"
#include "support/told_notices.h"

namespace tp {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using test::withNuls;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

// Noon of 3 January 2026, local time: the copies carry its date.
std::time_t aDay() {
  std::tm noon{};
  // tm counts years from 1900 and months from 0, so this is 126 and January is 0.
  noon.tm_year = 2026 - 1900;
  noon.tm_mon = 0;
  noon.tm_mday = 3;
  // Noon is far from midnight, so a shift of an hour could not move the date in the copy's name.
  noon.tm_hour = 12;
  // A negative value lets mktime work out whether summer time applies in the local zone.
  noon.tm_isdst = -1;
  return std::mktime(&noon);
}

std::string bigFile() {
  std::string text = "[Info]\r\nSortDice=False\r\n";
  // This one line takes the file past a megabyte. Known keys stand before and after it, so the
  // result shows whether reading went on to the end.
  text += "Junk=" + std::string(1'500'000, 'j') + "\r\n";
  return text + "HighScoreVersion=3\r\nMarkScorers=maybe\r\n";
}

struct DamageCase {
  // Also becomes the last part of the test's name, where GoogleTest allows only letters, digits
  // and underscores.
  const char* what;
  std::string bytes;
  bool damaged;
  // The file afterwards (when damaged: what it was rewritten to).
  std::string after;
  // Keys whose value could not be used, which the notice has to name. It stays empty when the
  // damage costs no value, as with the stray NULs.
  std::vector<std::string> keysReset;
  // Also true when a damaged file held no HighScoreVersion line at all, as in the row where only
  // SortDice lines are present.
  bool versionLost;
};

// The fixture holds no state. Each row of the table below becomes a test of its own, and the plain
// TESTs further down use their own suite objects with a fresh folder or disk.
class DamagedSettingsFile : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedSettingsFile, IsKeptAsideAndRewrittenWithWhatCouldBeRead) {
  const DamageCase& c = GetParam();
  TempFolder folder;
  const std::string path = folder.file("Tumblepip.ini");
  folder.write("Tumblepip.ini", c.bytes);

  const SettingsFileCheck check = checkSettingsFile(path, aDay());

  // Asked for after the check, when the copy already exists, and still expected to be the plain
  // dated name. So this function does not step on to the next free name; the numbered copies are
  // tested separately below.
  const std::string copy = damagedCopyName(path, aDay());
  EXPECT_TRUE(check.existed);
  EXPECT_EQ(check.highScoreVersionLost, c.versionLost);
  EXPECT_EQ(test::readFile(path), c.after);
  // A file in order has to come through untouched: the same bytes, nothing to tell the player and
  // no copy beside it.
  if (!c.damaged) {
    EXPECT_EQ(check.notice, "");
    EXPECT_FALSE(fs::exists(copy));
    return;
  }
  EXPECT_EQ(copy, path + ".damaged-2026-01-03");
  // The copy holds the bytes as they were found, NULs and bad values included, not the repaired
  // text.
  EXPECT_EQ(test::readFile(copy), c.bytes);
  EXPECT_THAT(check.notice, HasSubstr("The settings file " + path + " was damaged. It has been copied to " + copy));
  // Each listed key has to appear in the notice. A further key named there by mistake would not be
  // noticed by this check.
  for (const std::string& key : c.keysReset) EXPECT_THAT(check.notice, HasSubstr(key));
  // The rewritten text must itself need no reset. Otherwise a repair would lead to another one at
  // the next start.
  EXPECT_THAT(repairedSettings(c.after).keysReset, IsEmpty());
  // The next start finds it in order.
  EXPECT_EQ(checkSettingsFile(path, aDay()).notice, "");
}

// A line with an unusable value is dropped and the others stay, comments included. Key names match
// in any case: after "yes" and "maybe" are dropped, "SORTDICE=0" remains, yet SortDice is still
// reported. 3000000000 is above 2147483647, so that version counts as lost. In the big file the
// junk line is cut to 4096 characters, 5 for "Junk=" and 4091 for the rest, and the version after
// it is still found.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSettingsFile,
    testing::Values(DamageCase{"InOrder",
                               "[Info]\r\nHighScoreVersion=3\r\nSortDice=False\r\n",
                               false,
                               "[Info]\r\nHighScoreVersion=3\r\nSortDice=False\r\n",
                               {},
                               false},
                    // Lone CRs are line ends: such a file reads whole, and nothing is lost.
                    DamageCase{"LoneCrLineEnds",
                               "[Info]\rHighScoreVersion=3\rSortDice=False\r",
                               false,
                               "[Info]\rHighScoreVersion=3\rSortDice=False\r",
                               {},
                               false},
                    DamageCase{"NulBeforeEachLineEnd",
                               withNuls("[Info]@\r\nHighScoreVersion=3@\r\nSortDice=False@\r\n"),
                               true,
                               "[Info]\r\nHighScoreVersion=3\r\nSortDice=False\r\n",
                               {},
                               false},
                    DamageCase{"NulInTheHeader",
                               withNuls("[Info@]\r\nHighScoreVersion=3\r\nSortDice=False\r\n"),
                               true,
                               "[Info]\r\nHighScoreVersion=3\r\nSortDice=False\r\n",
                               {},
                               false},
                    DamageCase{"WordForABoolean",
                               "; mine\r\n[Info]\r\nHighScoreVersion=3\r\nSortDice=yes\r\nMarkScorers=False\r\n",
                               true,
                               "; mine\r\n[Info]\r\nHighScoreVersion=3\r\nMarkScorers=False\r\n",
                               {"SortDice"},
                               false},
                    DamageCase{"LaterLinesOfTheKeyComeForward",
                               "[Info]\nSortDice=yes\nsortdice=maybe\nSORTDICE=0\n",
                               true,
                               "[Info]\nSORTDICE=0\n",
                               {"SortDice"},
                               true},
                    DamageCase{"WordForTheVersion",
                               "[Info]\nHighScoreVersion=three\nScanned=True\n",
                               true,
                               "[Info]\nScanned=True\n",
                               {"HighScoreVersion"},
                               true},
                    DamageCase{"VersionBeyond32Bits",
                               "[Info]\nHighScoreVersion=3000000000\n",
                               true,
                               "[Info]\n",
                               {"HighScoreVersion"},
                               true},
                    DamageCase{"NoRowForNinePlayers",
                               "[Info]\nHighScoreVersion=3\ndefNumPlayers=9\n",
                               true,
                               "[Info]\nHighScoreVersion=3\n",
                               {"defNumPlayers"},
                               false},
                    DamageCase{"WordForTheTime",
                               "[Info]\nHighScoreVersion=3\nLastUpdateCheck=soon\nTextColor=white\n",
                               true,
                               "[Info]\nHighScoreVersion=3\n",
                               {"LastUpdateCheck", "TextColor"},
                               false},
                    // Beyond a megabyte: read as it streams past, rewritten with the keys it holds.
                    DamageCase{"BeyondAMegabyte",
                               bigFile(),
                               true,
                               "[Info]\nSortDice=False\nJunk=" + std::string(4096 - 5, 'j') + "\nHighScoreVersion=3\n",
                               {"MarkScorers"},
                               false}),
    [](const testing::TestParamInfo<DamageCase>& param) { return param.param.what; });

TEST(DamagedSettingsFile, AMissingFileIsNoDamage) {
  TempFolder folder;
  // Nothing is written beforehand, so this is like a first start. The version is not reported as
  // lost, because there was no file to lose it from.
  const SettingsFileCheck check = checkSettingsFile(folder.file("Tumblepip.ini"), aDay());
  EXPECT_FALSE(check.existed);
  EXPECT_FALSE(check.highScoreVersionLost);
  EXPECT_EQ(check.notice, "");
  EXPECT_THAT(test::readFile(folder.file("Tumblepip.ini")), IsEmpty());
}

// A folder in the file's place would lose every setting at every start.
TEST(DamagedSettingsFile, AFolderInItsPlaceIsMovedAsideWithAllItHolds) {
  TempFolder folder;
  const std::string path = folder.file("Tumblepip.ini");
  // Writing a file below that name makes "Tumblepip.ini" itself a folder.
  folder.write("Tumblepip.ini/notes.txt", "mine");

  const SettingsFileCheck check = checkSettingsFile(path, aDay());

  const std::string aside = path + ".damaged-2026-01-03";
  EXPECT_TRUE(check.existed);
  EXPECT_TRUE(check.highScoreVersionLost);
  // The folder is moved and not copied, which leaves the name free. The write further down depends
  // on that, since it has to create a regular file there.
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(test::readFile(aside + "/notes.txt"), "mine");
  EXPECT_THAT(check.notice, HasSubstr(path));
  EXPECT_THAT(check.notice, HasSubstr("It has been moved to " + aside));
  // Settings are written again from here on.
  IniInfo(path).WriteInfoValue("HighScoreVersion", "3");
  // The new file starts with its section header, although only a key and a value were given.
  EXPECT_EQ(test::readFile(path), "[Info]\nHighScoreVersion=3\n");
}

TEST(DamagedSettingsFile, AnEarlierCopyIsNeverOverwritten) {
  TempFolder folder;
  const std::string path = folder.file("Tumblepip.ini");
  // The plain name and the one ending in -2 are both taken, so the next copy has to end in -3. The
  // numbering starts at 2 because the plain name counts as the first.
  folder.write("Tumblepip.ini.damaged-2026-01-03", "first");
  folder.write("Tumblepip.ini.damaged-2026-01-03-2", "second");
  folder.write("Tumblepip.ini", "[Info]\nSortDice=yes\n");

  const SettingsFileCheck check = checkSettingsFile(path, aDay());

  EXPECT_EQ(folder.read("Tumblepip.ini.damaged-2026-01-03"), "first");
  EXPECT_EQ(folder.read("Tumblepip.ini.damaged-2026-01-03-2"), "second");
  EXPECT_EQ(folder.read("Tumblepip.ini.damaged-2026-01-03-3"), "[Info]\nSortDice=yes\n");
  // The notice has to give the name really used. The plain dated name would send the player to an
  // older copy.
  EXPECT_THAT(check.notice, HasSubstr(path + ".damaged-2026-01-03-3"));
}

// The copy takes no space (a second name of the same bytes), so it is kept
// even on a full disk; the file itself waits for room.
TEST(DamagedSettingsFile, OnAFullDiskTheCopyIsKeptAndTheRepairWaits) {
  test::SmallDisk disk;
  const std::string path = disk.path() + "/Tumblepip.ini";
  const std::string damaged = "[Info]\nHighScoreVersion=3\nSortDice=yes\n";
  // The stream is a temporary that closes at the end of this statement, so the bytes are in the
  // file before the disk is filled.
  std::ofstream(path) << damaged;
  disk.fill();

  const SettingsFileCheck check = checkSettingsFile(path, aDay());

  disk.freeUp();
  // The old bytes are still complete: a repair that fails for want of room must not leave the file
  // cut short or empty.
  EXPECT_EQ(test::readFile(path), damaged);
  EXPECT_EQ(test::readFile(path + ".damaged-2026-01-03"), damaged);
  EXPECT_THAT(check.notice, HasSubstr("It has been copied to " + path + ".damaged-2026-01-03"));
  EXPECT_THAT(check.notice, HasSubstr("The file itself could not be repaired (" + disk.fullReason() + ")."));
  // The version line was readable. A failed rewrite does not make it lost, so this stays false
  // although the file is still damaged.
  EXPECT_FALSE(check.highScoreVersionLost);
}

TEST(DamagedSettingsFile, OnAReadOnlyDiskNothingChangesAndThePlayerHearsWhy) {
  test::SmallDisk disk;
  const std::string path = disk.path() + "/Tumblepip.ini";
  const std::string damaged = "[Info]\nSortDice=yes\n";
  // The damaged file has to be written first, as nothing can be created once the disk is
  // read-only.
  std::ofstream(path) << damaged;
  // Where the disk cannot be made read-only the test is skipped with the reason, since the checks
  // below would then mean nothing.
  if (!disk.readOnly()) GTEST_SKIP() << disk.why();

  const SettingsFileCheck check = checkSettingsFile(path, aDay());

  // With no copy made, the original is the only record of the player's settings, so it has to stay
  // as it was.
  EXPECT_EQ(test::readFile(path), damaged);
  EXPECT_FALSE(fs::exists(path + ".damaged-2026-01-03"));
  EXPECT_THAT(check.notice, HasSubstr("The settings file " + path +
                                      " is damaged, and no copy of it could be made (Read-only file system)."));
}

TEST(DamagedSettingsFile, AFileThatCannotBeReadIsLeftAloneAndKeepsTheLists) {
  // File permissions do not stop the superuser from reading, so the failure this test needs would
  // not occur.
  if (geteuid() == 0) GTEST_SKIP() << "the superuser reads any file";
  TempFolder folder;
  test::ToldNotices told;
  const std::string path = folder.file("Tumblepip.ini");
  folder.write("Tumblepip.ini", "[Info]\nHighScoreVersion=3\n");
  // Mode 0200 lets the owner write but not read. The write below could therefore succeed and
  // replace settings that nobody was able to read.
  chmod(path.c_str(), 0200);

  const SettingsFileCheck check = checkSettingsFile(path, aDay());
  // This write has to be held back. The comparison below expects the old text alone, with no
  // SortDice line added.
  IniInfo(path).WriteInfoValue("SortDice", "False");

  // Reading is allowed again so that the test can look at the contents itself.
  chmod(path.c_str(), 0600);
  // A version that cannot be read is reported as lost, even though the line is still in the file.
  EXPECT_TRUE(check.highScoreVersionLost);
  EXPECT_THAT(check.notice, HasSubstr("cannot be read (Permission denied)"));
  EXPECT_EQ(folder.read("Tumblepip.ini"), "[Info]\nHighScoreVersion=3\n");
  EXPECT_THAT(told.texts, IsEmpty());  // the notice said so already
}

}  // namespace
}  // namespace tp
