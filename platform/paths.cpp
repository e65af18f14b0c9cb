#include "platform/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "diagnostics/trap.h"

namespace fs = std::filesystem;

namespace tp {

namespace {

std::string env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// A private folder of ours: created 0700 when missing; refused when it is a
// link, not a folder, or someone else's.
bool ensurePrivateFolder(const std::string& path) {
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return false;
  if (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) return false;
  if ((st.st_mode & 077) != 0 && chmod(path.c_str(), 0700) != 0) return false;
  return true;
}

}  // namespace

std::string programFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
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

bool prepareUserDataFolder(const std::string& userDataPath, const std::string& shippedFolder, int* error) {
  const auto failed = [&](int e) {
    if (error) *error = e;
    return false;
  };
  if (userDataPath.empty()) return failed(ENOENT);
  struct stat st {};
  if (stat(userDataPath.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? true : failed(ENOTDIR);
  std::error_code ec;
  if (!fs::create_directories(userDataPath, ec)) return failed(ec ? ec.value() : EEXIST);
  if (shippedFolder.empty()) return true;
  for (const char* sub : {"Dice", "Background", "Data"}) {
    const fs::path from = fs::path(shippedFolder) / sub;
    if (!fs::is_directory(from, ec)) continue;
    fs::copy(from, fs::path(userDataPath) / sub, fs::copy_options::recursive, ec);
  }
  return true;
}

}  // namespace tp
