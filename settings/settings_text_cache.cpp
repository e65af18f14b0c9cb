#include "settings/settings_text_cache.h"

#include <sys/stat.h>

#include <ctime>
#include <mutex>
#include <unordered_map>

#include "platform/file_io.h"

namespace tp::settings_cache {

namespace {

struct Identity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};

  friend bool operator==(const Identity& a, const Identity& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modified.tv_sec == b.modified.tv_sec &&
           a.modified.tv_nsec == b.modified.tv_nsec && a.changed.tv_sec == b.changed.tv_sec &&
           a.changed.tv_nsec == b.changed.tv_nsec;
  }
};

struct Kept {
  Identity identity;
  std::string text;
};

// File times advance in clock ticks of a few milliseconds: a file written
// within the last two seconds may change again without its identity changing.
constexpr time_t kSettledSeconds = 2;

std::mutex guard;
std::unordered_map<std::string, Kept> kept;

std::optional<Identity> identityOf(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return std::nullopt;
  return Identity{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

bool settled(const Identity& identity) { return identity.modified.tv_sec + kSettledSeconds < std::time(nullptr); }

}  // namespace

std::optional<std::string> text(const std::string& path) {
  const std::lock_guard lock(guard);
  const std::optional<Identity> identity = identityOf(path);
  const auto found = kept.find(path);
  if (identity && found != kept.end() && found->second.identity == *identity) return found->second.text;
  if (found != kept.end()) kept.erase(found);
  // The identity is taken before the read: a change in between shows as a
  // different identity next time, and the file is read again.
  std::optional<std::string> bytes = readWholeFile(path);
  if (bytes && identity && settled(*identity)) kept[path] = Kept{*identity, *bytes};
  return bytes;
}

void forget(const std::string& path) {
  const std::lock_guard lock(guard);
  kept.erase(path);
}

}  // namespace tp::settings_cache
