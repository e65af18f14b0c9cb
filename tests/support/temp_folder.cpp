/*
 * Gives a test its own folder and its own environment values for as long as an object lives, with
 * each destructor undoing what its constructor did.
 */
#include "support/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tp::test {

TempFolder::TempFolder() {
  // mkdtemp writes the chosen name over the six X's in this very buffer, so the pattern must be
  // writable and afterwards holds the real path.
  std::string pattern = (std::filesystem::temp_directory_path() / "tumblepip-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // The error_code overload reports failure without throwing, which a destructor must not do.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string TempFolder::file(const std::string& name) const { return path_ + "/" + name; }

void TempFolder::write(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path p = file(name);
  // A name may hold subfolders, such as "a/b.txt".
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

std::string TempFolder::read(const std::string& name) const { return readFile(file(name)); }

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string withNuls(std::string text) {
  std::replace(text.begin(), text.end(), '@', '\0');
  return text;
}

ScopedEnv::ScopedEnv(const char* name, const std::string& value) : name_(name) {
  // Copied before setenv, which may invalidate getenv's pointer; hadOld_ tells an empty old value
  // from none.
  if (const char* old = std::getenv(name)) {
    hadOld_ = true;
    old_ = old;
  }
  setenv(name, value.c_str(), 1);
}

ScopedEnv::~ScopedEnv() {
  if (hadOld_)
    setenv(name_.c_str(), old_.c_str(), 1);
  else
    unsetenv(name_.c_str());
}

}  // namespace tp::test
