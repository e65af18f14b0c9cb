#include "platform/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "diagnostics/trap.h"

namespace fs = std::filesystem;

namespace tp {

namespace {

// An unset variable and an empty one both give empty text, so callers have one case to test.
std::string env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// A private folder of ours: created 0700 when missing; refused when it is a
// link, not a folder, or someone else's.
bool ensurePrivateFolder(const std::string& path) {
  // EEXIST is let through because the folder may remain from an earlier run; the checks below then
  // decide.
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  // lstat looks at the path itself; stat would follow a link and the S_ISLNK test could never be
  // true.
  if (lstat(path.c_str(), &st) != 0) return false;
  if (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) return false;
  // Any group or other bit leads to a reset: 0755 & 077 is 055, while 0700 & 077 is 0 and needs no
  // chmod.
  if ((st.st_mode & 077) != 0 && chmod(path.c_str(), 0700) != 0) return false;
  return true;
}

}  // namespace

std::string programFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // Without a readable link the current folder stands in for the program's.
  if (ec) return fs::current_path(ec).string();
  return exe.parent_path().string();
}

std::string GetUserDataPath() {
  return trapped("MiscUtils.GetUserDataPath", [&]() -> std::string {
    // A relative folder would depend on where the game was started from: such a
    // value counts as unset, as the XDG rules say.
    std::string base = env("XDG_DATA_HOME");
    if (!base.starts_with('/')) {
      const std::string home = env("HOME");
      if (!home.starts_with('/')) return {};
      base = home + "/.local/share";
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + "/Tumblepip";
  });
}

std::string GetTmpPath() {
  return trapped("Module1.GetTmpPath", [&]() -> std::string {
    const std::string runtime = env("XDG_RUNTIME_DIR");
    const std::string folder = !runtime.empty() ? runtime + "/tumblepip" : "/tmp/tumblepip-" + std::to_string(getuid());
    if (!ensurePrivateFolder(folder)) return {};
    return folder + "/";
  });
}

std::string shippedDataFolder() {
  const fs::path bin = programFolder();
  for (const fs::path& candidate :
       {bin.parent_path() / "share" / "tumblepip", (bin / TUMBLEPIP_INSTALLED_DATA_FROM_PROGRAM).lexically_normal()}) {
    std::error_code ec;
    if (fs::is_directory(candidate, ec)) return candidate.string();
  }
  return {};
}

namespace {

// Copies every file under `from` that `to` lacks. An entry that is there in
// any form (a file, a folder, a link, even a broken one) is left alone, so
// nothing of the player's is overwritten or written through. Best effort: a
// file that cannot be copied is left out.
void restoreMissing(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(to, ec))) fs::create_directory(to, ec);
  if (!fs::is_directory(fs::symlink_status(to, ec))) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
    const fs::path target = to / entry.path().filename();
    if (entry.is_directory(ec)) {
      restoreMissing(entry.path(), target);
    } else if (entry.is_regular_file(ec) && !fs::exists(fs::symlink_status(target, ec))) {
      fs::copy_file(entry.path(), target, fs::copy_options::none, ec);
    }
  }
}

}  // namespace

bool prepareUserDataFolder(const std::string& userDataPath, const std::string& shippedFolder, int* error) {
  const auto failed = [&](int e) {
    if (error) *error = e;
    return false;
  };
  if (userDataPath.empty()) return failed(ENOENT);
  struct stat st {};
  std::error_code ec;
  if (stat(userDataPath.c_str(), &st) == 0) {
    if (!S_ISDIR(st.st_mode)) return failed(ENOTDIR);
  } else if (!fs::create_directories(userDataPath, ec)) {
    return failed(ec ? ec.value() : EEXIST);
  }
  if (shippedFolder.empty()) return true;
  for (const char* sub : {"Dice", "Background", "Data"}) {
    const fs::path from = fs::path(shippedFolder) / sub;
    const fs::path to = fs::path(userDataPath) / sub;
    if (!fs::is_directory(from, ec)) continue;
    // The windows' own pictures are put back one by one. The dice sets and
    // backgrounds are the player's to choose: a folder of them that is there
    // keeps what the player left in it, and only one that is missing is made.
    const bool windowsPictures = std::string_view(sub) == "Data";
    if (windowsPictures || !fs::exists(fs::symlink_status(to, ec))) restoreMissing(from, to);
  }
  return true;
}

}  // namespace tp
