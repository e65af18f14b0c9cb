/*
 * Gives a benchmark an empty folder under the system's temporary directory that lasts as long as
 * the object.
 */
#pragma once
// A folder of its own for a benchmark's files, removed afterwards.

#include <unistd.h>

#include <filesystem>
#include <string>

namespace tp::bench {

class BenchFolder {
 public:
  explicit BenchFolder(const std::string& what)
      : path_(std::filesystem::temp_directory_path() / ("tumblepip-bench-" + what + "-" + std::to_string(getpid()))) {
    // Clears anything left under the same name and process id.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~BenchFolder() {
    // With an error code, a failed removal doesn't throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace tp::bench
