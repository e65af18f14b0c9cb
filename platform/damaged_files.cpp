/*
 * Sets damaged files aside under dated names, either by moving them or by copying their bytes.
 * Both ways look for a free name first and then claim it with a call that reports EEXIST if the
 * name is taken, upon which they look again. The outcome is a SetAside with either the new path or
 * an errno.
 */
#include "platform/damaged_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <ctime>

#include "platform/file_io.h"

namespace tp {

namespace {

// Enough numbered names for any day; past them something else is wrong.
constexpr int kMostCopiesADay = 1000;

bool exists(const std::string& path) {
  struct stat st {};
  // lstat does not follow links, so even a broken link counts as taking the name.
  return lstat(path.c_str(), &st) == 0;
}

std::string numbered(const std::string& path, std::string_view date, int number) {
  std::string name = path;
  name.append(".damaged-").append(date);
  if (number > 1) name.append("-").append(std::to_string(number));
  return name;
}

bool free(const std::string& name, std::span<const std::string_view> companions) {
  if (exists(name)) return false;
  // The companions' names must be free too, so that the whole group shares one number.
  for (std::string_view suffix : companions) {
    if (exists(name + std::string(suffix))) return false;
  }
  return true;
}

// rename() that fails with EEXIST rather than replace what is at `to`.
int renameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // These two mean that the flag is not supported; any other errno, EEXIST included, is the
  // caller's to handle.
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without the flag: look first (a race with another copy of the game is then possible).
  if (exists(to)) return EEXIST;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int copyBytes(int from, int to) {
  char buffer[65536];
  while (true) {
    const ssize_t n = ::read(from, buffer, sizeof buffer);
    if (n == 0) return 0;
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // write may take fewer bytes than it was offered, so the rest is offered again.
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::write(to, buffer + done, static_cast<size_t>(n - done));
      if (w < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      done += w;
    }
  }
}

}  // namespace

std::string localDateText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

std::string damagedCopyName(const std::string& path, std::string_view date,
                            std::span<const std::string_view> companions) {
  int number = 1;
  while (number < kMostCopiesADay && !free(numbered(path, date, number), companions)) ++number;
  return numbered(path, date, number);
}

SetAside moveAsideDamaged(const std::string& path, std::span<const std::string_view> companions) {
  // Read once, so that attempts running past midnight keep the same date.
  const std::string date = localDateText();
  for (int attempt = 0; attempt < kMostCopiesADay; ++attempt) {
    const std::string copy = damagedCopyName(path, date, companions);
    const int failure = renameNoReplace(path, copy);
    if (failure == EEXIST) continue;  // taken between the look and the move
    if (failure != 0) return {{}, failure};
    // Companions follow only after the main file has moved, since their new names are built from
    // the name it finally got.
    for (std::string_view suffix : companions) {
      const std::string companion = path + std::string(suffix);
      if (!exists(companion)) continue;
      // unlink runs only when the rename failed, so the errno returned below is the one unlink
      // set.
      if (renameNoReplace(companion, copy + std::string(suffix)) != 0 && ::unlink(companion.c_str()) != 0) {
        return {{}, errno};
      }
    }
    syncFolderOf(path);
    return {copy, 0};
  }
  return {{}, EEXIST};
}

SetAside copyAsideDamaged(const std::string& path) {
  const int from = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (from < 0) return {{}, errno};
  const std::string date = localDateText();
  SetAside result{{}, EEXIST};
  for (int attempt = 0; attempt < kMostCopiesADay; ++attempt) {
    const std::string copy = damagedCopyName(path, date);
    // O_EXCL makes the open fail on an existing name instead of writing into that file; 0600 gives
    // access to the owner alone.
    const int to = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (to < 0 && errno == EEXIST) continue;
    if (to < 0) {
      result = {{}, errno};
      // Leaving by break, not return, lets the source descriptor be closed below.
      break;
    }
    int failure = copyBytes(from, to);
    if (failure == 0 && fsync(to) != 0) failure = errno;
    // close runs in any case, but its error counts only when nothing failed earlier, so the first
    // cause is the one reported.
    if (::close(to) != 0 && failure == 0) failure = errno;
    // A partial copy is removed so that it cannot pass for a whole one.
    if (failure != 0) {
      ::unlink(copy.c_str());
      result = {{}, failure};
      break;
    }
    syncFolderOf(copy);
    result = {copy, 0};
    break;
  }
  ::close(from);
  return result;
}

}  // namespace tp
