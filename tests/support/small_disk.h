#pragma once
// A small file system of its own for a test, to make writes fail for real:
// a tmpfs mounted on an empty folder, which fill() leaves without a free byte
// ("No space left on device") and readOnly() remounts read-only ("Read-only
// file system"). Mounting needs the superuser; elsewhere fill() sets the
// process's file size limit to nothing instead ("File too large") and
// readOnly() is not available: a test then skips, saying why.
//
//   SmallDisk disk;                       // or SmallDisk disk(folder) to mount there
//   if (!disk.mounted()) GTEST_SKIP() << disk.why();

#include <string>

namespace tp::test {

class SmallDisk {
 public:
  // On a fresh folder of its own.
  SmallDisk();
  // On `folder`, which must exist and be empty; it is left in place unless it is empty by then.
  explicit SmallDisk(const std::string& folder);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  const std::string& path() const { return path_; }
  // A real file system was mounted; else why not.
  bool mounted() const { return mounted_; }
  const std::string& why() const { return why_; }

  // No write of a byte more succeeds until freeUp().
  void fill();
  void freeUp();
  // The system's words for a write that fill() makes fail.
  std::string fullReason() const;

  // Mounted only: remounts the file system read-only (false when it cannot).
  bool readOnly();

 private:
  void mount();

  std::string path_;
  bool ownFolder_ = false;
  bool mounted_ = false;
  bool limited_ = false;
  std::string why_;
};

}  // namespace tp::test
