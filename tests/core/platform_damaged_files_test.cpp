// Damaged files kept beside themselves: the names they take, and that an
// earlier copy is never overwritten.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/damaged_files.h"
#include "support/temp_folder.h"

namespace tp {
namespace {

namespace fs = std::filesystem;

// Checks the three ways a damaged file is handled, each test working on real files in its own
// TempFolder. Naming is tested alone with a fixed date, so the expected names can be written out.
// Moving and copying take today's date, so those tests build names from localDateText() or read
// them from the returned SetAside, whose copy field is looked at only after done() holds.
TEST(DamagedFiles, TheCopysNameTakesTheFirstNumberFreeForTheFileAndItsCompanions) {
  test::TempFolder folder;
  const std::string file = folder.file("journal.sqlite");
  const std::string_view wal[] = {"-wal"};
  EXPECT_EQ(damagedCopyName(file, "2026-03-01"), file + ".damaged-2026-03-01");
  folder.write("journal.sqlite.damaged-2026-03-01", "earlier");
  EXPECT_EQ(damagedCopyName(file, "2026-03-01"), file + ".damaged-2026-03-01-2");
  // A companion left from an earlier copy keeps its number taken too.
  folder.write("journal.sqlite.damaged-2026-03-01-2-wal", "earlier log");
  // The name ending in -2 is itself free, but its -wal is not, so with the companion passed in the
  // search goes on to 3.
  EXPECT_EQ(damagedCopyName(file, "2026-03-01", wal), file + ".damaged-2026-03-01-3");
  EXPECT_EQ(localDateText().size(), 10u);
}

TEST(DamagedFiles, MovingAsideTakesTheCompanionsAlongAndNeverReplacesACopy) {
  test::TempFolder folder;
  const std::string file = folder.file("journal.sqlite");
  const std::string_view companions[] = {"-wal", "-shm"};
  folder.write("journal.sqlite", "one");
  folder.write("journal.sqlite-wal", "one's log");
  // No -shm file was written, so this also shows that a listed companion may be absent and the
  // move still succeeds.
  const SetAside first = moveAsideDamaged(file, companions);
  ASSERT_TRUE(first.done());
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(fs::exists(file + "-wal"));
  EXPECT_EQ(folder.read("journal.sqlite.damaged-" + localDateText()), "one");
  EXPECT_EQ(folder.read("journal.sqlite.damaged-" + localDateText() + "-wal"), "one's log");

  folder.write("journal.sqlite", "two");
  const SetAside second = moveAsideDamaged(file, companions);
  ASSERT_TRUE(second.done());
  EXPECT_NE(second.copy, first.copy);
  EXPECT_EQ(folder.read("journal.sqlite.damaged-" + localDateText()), "one");
  // The copy field holds a path, while the folder reads by name, hence filename().
  EXPECT_EQ(folder.read(fs::path(second.copy).filename().string()), "two");

  // With nothing to move, the result is not done.
  EXPECT_FALSE(moveAsideDamaged(folder.file("missing")).done());
}

TEST(DamagedFiles, CopyingAsideLeavesTheFileInPlace) {
  test::TempFolder folder;
  const std::string file = folder.file("Tumblepip.ini");
  folder.write("Tumblepip.ini", "[Info]\nSortDice=yes\n");
  const SetAside copy = copyAsideDamaged(file);
  ASSERT_TRUE(copy.done());
  EXPECT_EQ(folder.read("Tumblepip.ini"), "[Info]\nSortDice=yes\n");
  EXPECT_EQ(folder.read(fs::path(copy.copy).filename().string()), "[Info]\nSortDice=yes\n");
  // The original is still in place, so it can be copied again; even identical contents get a new
  // name.
  const SetAside again = copyAsideDamaged(file);
  ASSERT_TRUE(again.done());
  EXPECT_NE(again.copy, copy.copy);
}

}  // namespace
}  // namespace tp
