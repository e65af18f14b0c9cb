#include "settings/settings_text_cache.h"

#include <sys/stat.h>

#include <ctime>
#include <mutex>
#include <unordered_map>

#include "platform/file_io.h"
#include "settings/ini_digest.h"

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
  SettingsText text;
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

// The text of the file as it is now: the whole file when it is small enough,
// else the digest, read as it streams past in bounded memory.
std::optional<SettingsText> readText(const std::string& path, int& error) {
  const std::optional<long long> size = regularFileSize(path, error);
  if (!size) return std::nullopt;
  if (*size > static_cast<long long>(ini::kKeptWhole)) {
    std::optional<std::string> digest = ini::digestOfFile(path, error);
    if (!digest) return std::nullopt;
    return SettingsText{std::move(*digest), false};
  }
  const std::optional<std::string> bytes = readWholeFile(path, &error);
  if (!bytes) return std::nullopt;
  // Grown since it was measured: still kept whole only within the bound.
  if (bytes->size() > ini::kKeptWhole) {
    ini::InfoDigest digest;
    digest.feed(*bytes);
    return SettingsText{digest.finish(), false};
  }
  return SettingsText{ini::readableText(*bytes), true};
}

}  // namespace

std::optional<SettingsText> text(const std::string& path, int* error) {
  const std::lock_guard lock(guard);
  const std::optional<Identity> identity = identityOf(path);
  const auto found = kept.find(path);
  if (identity && found != kept.end() && found->second.identity == *identity) {
    if (error) *error = 0;
    return found->second.text;
  }
  if (found != kept.end()) kept.erase(found);
  // The identity is taken before the read: a change in between shows as a
  // different identity next time, and the file is read again.
  int failure = 0;
  std::optional<SettingsText> read = readText(path, failure);
  if (error) *error = failure;
  if (read && identity && settled(*identity)) kept[path] = Kept{*identity, *read};
  return read;
}

void forget(const std::string& path) {
  const std::lock_guard lock(guard);
  kept.erase(path);
}

}  // namespace tp::settings_cache
