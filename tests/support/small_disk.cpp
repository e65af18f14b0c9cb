/*
 * Makes writes fail through one of two means, chosen by whether the tmpfs mount succeeded: a
 * filler file that uses up the mounted space, or a file size limit on the whole process. The flags
 * record what was done, so that freeUp() and the destructor undo just that.
 */
#include "support/small_disk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/file_io.h"

namespace tp::test {

namespace {

// Room for the shipped pictures a first start copies, and a little more.
constexpr const char* kSize = "size=12m";

std::string freshFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tumblepip-disk-XXXXXX").string();
  // mkdtemp() replaces the X's inside the string itself, so pattern then holds the real folder
  // name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

}  // namespace

SmallDisk::SmallDisk() : path_(freshFolder()), ownFolder_(true) { mount(); }

SmallDisk::SmallDisk(const std::string& folder) : path_(folder) { mount(); }

void SmallDisk::mount() {
  if (::mount("tmpfs", path_.c_str(), "tmpfs", 0, kSize) == 0) {
    mounted_ = true;
    return;
  }
  why_ = "no small file system of its own can be mounted here (" + systemErrorText(errno) + "; it takes the superuser)";
}

// The size limit belongs to the process and would outlast this object, so it is lifted first.
// MNT_DETACH takes the disk off the folder even while files on it are open. A folder given by the
// caller goes only if empty, as rmdir() refuses any other.
SmallDisk::~SmallDisk() {
  freeUp();
  if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  std::error_code ec;
  if (ownFolder_)
    std::filesystem::remove_all(path_, ec);
  else
    ::rmdir(path_.c_str());  // its owner may have tried while the disk was on it
}

void SmallDisk::fill() {
  if (!mounted_) {
    // Without a mount, no file of this process may grow: writes fail with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops to 0; the hard limit stays unlimited so that freeUp() can raise
    // the soft one again.
    const rlimit none{0, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &none);
    limited_ = true;
    return;
  }
  const std::string filler = path_ + "/.filler";
  const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const std::vector<char> block(64 * 1024, 'x');
  // When 64 KiB no longer fits, 32 KiB is tried, and so on down to single bytes, so no small gap
  // is left for a later write.
  for (size_t size = block.size(); size > 0; size /= 2) {
    while (::write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
    }
  }
  ::close(fd);
}

void SmallDisk::freeUp() {
  if (limited_) {
    const rlimit any{RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &any);
    limited_ = false;
  }
  if (mounted_) ::unlink((path_ + "/.filler").c_str());
}

// The two means fail with different errors: a full disk gives ENOSPC, the size limit EFBIG.
std::string SmallDisk::fullReason() const { return systemErrorText(mounted_ ? ENOSPC : EFBIG); }

bool SmallDisk::readOnly() {
  return mounted_ && ::mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, kSize) == 0;
}

}  // namespace tp::test
