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

// The bytes of any file (empty when it cannot be read).
std::string readFile(const std::string& path);

// `text` with every "@" turned into a NUL byte, for the damage NULs stand for.
std::string withNuls(std::string text);

// Sets an environment variable while it lives; restores the old value after.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  bool hadOld_ = false;
  std::string old_;
};

// Points XDG_DATA_HOME at a folder while it lives.
class ScopedDataHome : public ScopedEnv {
 public:
  explicit ScopedDataHome(const std::string& folder) : ScopedEnv("XDG_DATA_HOME", folder) {}
};

}  // namespace tp::test
