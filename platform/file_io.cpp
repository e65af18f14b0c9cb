#include "platform/file_io.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <chrono>
#include <filesystem>

namespace tp {

namespace {

// Reads an open file to its end; false with errno set on a failed read.
bool readAll(int fd, std::string& bytes) {
  char buffer[64 * 1024];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.append(buffer, static_cast<size_t>(n));
  }
}

// Opens a regular file for reading; -1 with errno set otherwise. Not blocking
// on open: a pipe in the file's place must not hang the game.
int openRegularFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  int error = 0;
  if (fstat(fd, &st) != 0)
    error = errno;
  else if (S_ISDIR(st.st_mode))
    error = EISDIR;
  else if (!S_ISREG(st.st_mode))
    error = EINVAL;
  if (error == 0) return fd;
  ::close(fd);
  errno = error;
  return -1;
}

}  // namespace

std::optional<std::string> readWholeFile(const std::string& path, int* error) {
  const int fd = openRegularFile(path);
  if (fd < 0) {
    if (error) *error = errno;
    return std::nullopt;
  }
  std::string bytes;
  struct stat st {};
  if (fstat(fd, &st) == 0 && st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
  const bool whole = readAll(fd, bytes);
  const int failure = errno;
  ::close(fd);
  if (!whole) {
    if (error) *error = failure;
    return std::nullopt;
  }
  if (error) *error = 0;
  return bytes;
}

int readFileInPieces(const std::string& path, const std::function<bool(std::string_view)>& piece) {
  const int fd = openRegularFile(path);
  if (fd < 0) return errno;
  char buffer[64 * 1024];
  int failure = 0;
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      failure = errno;
      break;
    }
    if (!piece(std::string_view(buffer, static_cast<size_t>(n)))) break;
  }
  ::close(fd);
  return failure;
}

std::optional<long long> regularFileSize(const std::string& path, int& error) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    error = errno;
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return std::nullopt;
  }
  error = 0;
  return static_cast<long long>(st.st_size);
}

namespace {

// The file a write lands in: the target of a symbolic link, else the path itself.
std::string resolveTarget(const std::string& path) {
  char resolved[PATH_MAX];
  struct stat st {};
  // Renaming over a link would replace the link itself, so its target is used. A link whose target
  // does not exist cannot be resolved, and the path is returned unchanged.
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
    // write may take only part of the bytes; the loop goes on with the rest.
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
    // For "save.dat" this accepts "save.dat.Ab3xZ9" but not "save.dat.backup", whose suffix has
    // the right length only by chance if it had six characters.
    if (!name.starts_with(prefix) || !isTempSuffix(std::string_view(name).substr(prefix.size()))) continue;
    struct stat st {};
    // lstat does not follow links, so only regular files belonging to this user are considered.
    if (lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid()) continue;
    std::error_code timeError;
    const auto written = fs::last_write_time(it->path(), timeError);
    // A younger temporary may belong to a write still in progress.
    if (timeError || now - written < kStaleAfter) continue;
    fs::remove(it->path(), timeError);
  }
}

namespace {

// The permissions the new file takes (those of the file it replaces), or the
// errno that forbids replacing it.
int replaceableMode(const std::string& target, mode_t& mode) {
  mode = 0644;
  struct stat st {};
  if (stat(target.c_str(), &st) != 0) return 0;
  mode = st.st_mode & 07777;
  // A file the user made read-only stays as it is (also for root, who could write it).
  if ((mode & 0222) == 0) return EACCES;
  // A read-only file system says so (EROFS), not "Permission denied".
  if (access(target.c_str(), W_OK) != 0) return errno;
  return 0;
}

// A new temporary file beside `target` ("<file>.XXXXXX"): its descriptor and
// name, or -1 with errno set.
int temporaryBeside(const std::string& target, std::string& temp) {
  temp = target + ".XXXXXX";
  return mkstemp(temp.data());
}

}  // namespace

int checkReplaceable(const std::string& path) {
  const std::string target = resolveTarget(path);
  mode_t mode = 0;
  if (const int refused = replaceableMode(target, mode)) return refused;
  std::string temp;
  const int fd = temporaryBeside(target, temp);
  if (fd < 0) return errno;
  ::close(fd);
  ::unlink(temp.c_str());
  return 0;
}

int writeFileAtomically(const std::string& path, std::string_view bytes) {
  const std::string target = resolveTarget(path);
  mode_t mode = 0644;
  if (const int refused = replaceableMode(target, mode)) return refused;
  std::string temp;
  const int fd = temporaryBeside(target, temp);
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

std::string systemErrorText(int error) {
  char buffer[256];
  // The GNU strerror_r: the text may or may not be written into the buffer.
  return strerror_r(error, buffer, sizeof buffer);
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

namespace {

// Enough names for one damaged file a day, whatever happens.
constexpr int kCopyNames = 1000;

// Writes `bytes` into a new file `name` (never an existing one): 0, EEXIST
// when the name is taken, else the errno of the failure (and no file left).
int writeNewFile(const std::string& name, std::string_view bytes, mode_t mode) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return errno;
  int failure = 0;
  if (!writeAll(fd, bytes) || fsync(fd) != 0) failure = errno;
  if (::close(fd) != 0 && failure == 0) failure = errno;
  if (failure != 0) ::unlink(name.c_str());
  return failure;
}

}  // namespace

std::optional<std::string> keepDamagedCopy(const std::string& path, std::time_t now, int& error) {
  const std::string source = resolveTarget(path);
  std::optional<std::string> bytes;  // read only when a second name cannot be made
  struct stat st {};
  const mode_t mode = stat(source.c_str(), &st) == 0 ? (st.st_mode & 0666) : 0644;
  for (int attempt = 1; attempt <= kCopyNames; ++attempt) {
    const std::string name = damagedCopyName(path, now, attempt);
    if (!bytes) {
      // A second name costs no space: the copy survives a full disk. Our
      // writes never change a file in place, so the two names part at the next write.
      if (linkat(AT_FDCWD, source.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        (void)syncFolder(folderOf(name));  // the copy is there either way
        error = 0;
        return name;
      }
      if (errno == EEXIST) continue;
      bytes = readWholeFile(source, &error);
      if (!bytes) return std::nullopt;
    }
    error = writeNewFile(name, *bytes, mode);
    if (error == EEXIST) continue;
    if (error != 0) return std::nullopt;
    (void)syncFolder(folderOf(name));
    return name;
  }
  error = EEXIST;
  return std::nullopt;
}

std::optional<std::string> moveAside(const std::string& path, std::time_t now, int& error) {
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
