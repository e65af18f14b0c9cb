#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tp {

std::optional<std::string> readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(bytes).str();
}

namespace {

// The file a write lands in: the target of a symbolic link, else the path itself.
std::string resolveTarget(const std::string& path) {
  char resolved[PATH_MAX];
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && realpath(path.c_str(), resolved)) {
    return resolved;
  }
  return path;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

constexpr size_t kTempSuffixLength = 6;  // mkstemp's XXXXXX
constexpr auto kStaleAfter = std::chrono::minutes(1);

std::string folderOf(const std::string& file) {
  const size_t slash = file.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : file.substr(0, slash);
}

// After a rename, the folder entry itself must reach the disk.
int syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int failure = 0;
  // Some file systems cannot sync a folder at all; that is no failure of ours.
  if (fsync(fd) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP) failure = errno;
  ::close(fd);
  return failure;
}

bool isTempSuffix(std::string_view suffix) {
  if (suffix.size() != kTempSuffixLength) return false;
  for (char c : suffix) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

}  // namespace

void removeStaleTemporaries(const std::string& path) {
  namespace fs = std::filesystem;
  const std::string target = resolveTarget(path);
  const fs::path file(target);
  const std::string prefix = file.filename().string() + ".";
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(file.parent_path().empty() ? fs::path(".") : file.parent_path(), ec), end;
       !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix) || !isTempSuffix(std::string_view(name).substr(prefix.size()))) continue;
    struct stat st {};
    if (lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid()) continue;
    std::error_code timeError;
    const auto written = fs::last_write_time(it->path(), timeError);
    if (timeError || now - written < kStaleAfter) continue;
    fs::remove(it->path(), timeError);
  }
}

int writeFileAtomically(const std::string& path, std::string_view bytes) {
  const std::string target = resolveTarget(path);
  mode_t mode = 0644;
  struct stat st {};
  if (stat(target.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
    // A file the user made read-only stays as it is (also for root, who could write it).
    if ((mode & 0222) == 0 || access(target.c_str(), W_OK) != 0) return EACCES;
  }

  std::string temp = target + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return errno;
  int failure = 0;
  if (!writeAll(fd, bytes) || fchmod(fd, mode) != 0 || fsync(fd) != 0) failure = errno;
  if (::close(fd) != 0 && failure == 0) failure = errno;
  if (failure == 0 && std::rename(temp.c_str(), target.c_str()) != 0) failure = errno;
  if (failure != 0) {
    ::unlink(temp.c_str());
    return failure;
  }
  return syncFolder(folderOf(target));
}

std::string damagedCopyName(const std::string& path, std::time_t now, int attempt) {
  std::tm local{};
  localtime_r(&now, &local);
  char date[16];
  std::strftime(date, sizeof date, "%Y-%m-%d", &local);
  std::string name = path;
  name.append(".damaged-").append(date);
  if (attempt > 1) name.append("-").append(std::to_string(attempt));
  return name;
}

std::optional<std::string> moveAside(const std::string& path, std::time_t now, int& error) {
  // Enough names for one damaged file a day, whatever happens.
  constexpr int kCopyNames = 1000;
  for (int attempt = 1; attempt <= kCopyNames; ++attempt) {
    const std::string name = damagedCopyName(path, now, attempt);
    if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) != 0) {
      if (errno == EEXIST) continue;
      if (errno != EINVAL && errno != ENOSYS) {
        error = errno;
        return std::nullopt;
      }
      // A file system that cannot refuse to replace: look first.
      struct stat st {};
      if (lstat(name.c_str(), &st) == 0) continue;
      if (std::rename(path.c_str(), name.c_str()) != 0) {
        error = errno;
        return std::nullopt;
      }
    }
    (void)syncFolder(folderOf(name));
    error = 0;
    return name;
  }
  error = EEXIST;
  return std::nullopt;
}

}  // namespace tp
