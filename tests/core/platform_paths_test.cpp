// Where the game keeps its files: the user data folder, the private
// temporary folder, and the first start that fills the data folder.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"

namespace tp {
namespace {

namespace fs = std::filesystem;

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(UserDataPath, FollowsXdgDataHomeElseHomeAndNeverEndsInASlash) {
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/data/ann/");
    EXPECT_EQ(GetUserDataPath(), "/data/ann/Tumblepip");
  }
  {
    // A variable set to the empty string counts like a missing one, so the path falls back to HOME
    // plus .local/share.
    ScopedEnv xdg("XDG_DATA_HOME", "");
    ScopedEnv home("HOME", "/home/ann");
    EXPECT_EQ(GetUserDataPath(), "/home/ann/.local/share/Tumblepip");
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    EXPECT_EQ(GetUserDataPath(), "");
  }
}

// A relative folder would follow wherever the game was started from.
TEST(UserDataPath, IgnoresRelativeFolders) {
  {
    ScopedEnv xdg("XDG_DATA_HOME", "data");
    ScopedEnv home("HOME", "/home/ann");
    EXPECT_EQ(GetUserDataPath(), "/home/ann/.local/share/Tumblepip");
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", "./data");
    ScopedEnv home("HOME", "ann");
    EXPECT_EQ(GetUserDataPath(), "");
  }
}

TEST(TmpPath, IsAPrivateFolderOfOursEndingInASlash) {
  test::TempFolder runtime;
  ScopedEnv env("XDG_RUNTIME_DIR", runtime.path().c_str());
  const std::string path = GetTmpPath();
  EXPECT_EQ(path, runtime.path() + "/tumblepip/");
  struct stat st {};
  // lstat does not follow links, so S_ISDIR holds only if the entry itself is a folder.
  ASSERT_EQ(lstat(runtime.file("tumblepip").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // A second call finds the same folder.
  EXPECT_EQ(GetTmpPath(), path);
}

TEST(TmpPath, RefusesALinkPlantedInItsPlace) {
  test::TempFolder runtime;
  test::TempFolder elsewhere;
  // The link leads to a real folder, so a check that followed links would find nothing wrong; the
  // refusal has to come from looking at the link itself.
  fs::create_directory_symlink(elsewhere.path(), runtime.file("tumblepip"));
  ScopedEnv env("XDG_RUNTIME_DIR", runtime.path().c_str());
  EXPECT_EQ(GetTmpPath(), "");
}

TEST(TmpPath, RefusesAFileInItsPlace) {
  test::TempFolder runtime;
  runtime.write("tumblepip", "not a folder");
  ScopedEnv env("XDG_RUNTIME_DIR", runtime.path().c_str());
  EXPECT_EQ(GetTmpPath(), "");
}

TEST(FirstStart, CreatesTheDataFolderAndCopiesTheShippedFolders) {
  test::TempFolder shipped;
  shipped.write("Dice/Red.bmp", "dice");
  shipped.write("Background/Satin.jpg", "satin");
  shipped.write("Data/README.txt", "data");
  shipped.write("Other/ignored.txt", "not shipped to users");
  test::TempFolder home;
  // Nothing in the test creates "deep", so the call has to cope with a missing parent folder as
  // well.
  const std::string data = home.file("deep/Tumblepip");
  ASSERT_TRUE(prepareUserDataFolder(data, shipped.path()));
  EXPECT_EQ(home.read("deep/Tumblepip/Dice/Red.bmp"), "dice");
  EXPECT_EQ(home.read("deep/Tumblepip/Background/Satin.jpg"), "satin");
  EXPECT_EQ(home.read("deep/Tumblepip/Data/README.txt"), "data");
  EXPECT_FALSE(fs::exists(home.file("deep/Tumblepip/Other")));
}

// A folder of an earlier version, or one emptied by hand: the window pictures
// missing from Data/ come back one by one, and a missing Background/ whole;
// nothing there is overwritten, a link is not written through, and a dice set
// the player took out of an existing Dice/ stays out.
TEST(FirstStart, AnExistingFolderGetsBackTheShippedFilesItLacksAndKeepsItsOwn) {
  test::TempFolder shipped;
  shipped.write("Dice/Red.bmp", "new dice");
  shipped.write("Dice/Blue.bmp", "blue dice");
  shipped.write("Data/thanks_back.png", "back");
  shipped.write("Data/button_up.png", "up");
  shipped.write("Data/button_down.png", "down");
  shipped.write("Background/Satin.jpg", "satin");
  test::TempFolder data;
  data.write("Dice/Red.bmp", "the user's own dice");
  data.write("Dice/Mine.bmp", "a set of the user's");
  data.write("Data/button_up.png", "an up button of the user's");
  test::TempFolder elsewhere;
  fs::create_symlink(elsewhere.file("target.png"), data.file("Data/button_down.png"));  // a broken link
  ASSERT_TRUE(prepareUserDataFolder(data.path(), shipped.path()));
  EXPECT_EQ(data.read("Dice/Red.bmp"), "the user's own dice");
  EXPECT_EQ(data.read("Dice/Mine.bmp"), "a set of the user's");
  EXPECT_FALSE(fs::exists(data.file("Dice/Blue.bmp")));
  EXPECT_EQ(data.read("Data/thanks_back.png"), "back");
  EXPECT_EQ(data.read("Data/button_up.png"), "an up button of the user's");
  EXPECT_FALSE(fs::exists(elsewhere.file("target.png")));
  EXPECT_TRUE(fs::is_symlink(data.file("Data/button_down.png")));
  EXPECT_EQ(data.read("Background/Satin.jpg"), "satin");
  // Once whole, a second start changes nothing.
  data.write("Data/thanks_back.png", "changed by the user");
  ASSERT_TRUE(prepareUserDataFolder(data.path(), shipped.path()));
  EXPECT_EQ(data.read("Data/thanks_back.png"), "changed by the user");
}

TEST(FirstStart, WithoutAFolderNameNothingIsMade) { EXPECT_FALSE(prepareUserDataFolder("", "/nowhere")); }

// What stops a first start is told as it is: a file in the folder's place, a
// read-only file system (not "Permission denied").
TEST(FirstStart, AFileInTheFolderPlaceOrAReadOnlyDiskSayWhy) {
  test::TempFolder home;
  home.write("Tumblepip", "a file");
  int error = 0;
  EXPECT_FALSE(prepareUserDataFolder(home.file("Tumblepip"), "", &error));
  EXPECT_EQ(error, ENOTDIR);
  EXPECT_EQ(home.read("Tumblepip"), "a file");

  test::SmallDisk disk;
  if (!disk.readOnly()) GTEST_SKIP() << disk.why();
  EXPECT_FALSE(prepareUserDataFolder(disk.path() + "/Tumblepip", "", &error));
  EXPECT_EQ(systemErrorText(error), "Read-only file system");
}

}  // namespace
}  // namespace tp
