#pragma once
// A fresh temporary folder for one test, removed afterwards. It can also stand
// in as the user's XDG data folder for the duration of the test.

#include <string>

namespace tp::test {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  // path() + "/" + name
  std::string file(const std::string& name) const;
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;

 private:
  std::string path_;
};

// Points XDG_DATA_HOME at a folder while it lives; restores the old value after.
class ScopedDataHome {
 public:
  explicit ScopedDataHome(const std::string& folder);
  ~ScopedDataHome();
  ScopedDataHome(const ScopedDataHome&) = delete;
  ScopedDataHome& operator=(const ScopedDataHome&) = delete;

 private:
  bool hadOld_ = false;
  std::string old_;
};

}  // namespace tp::test
