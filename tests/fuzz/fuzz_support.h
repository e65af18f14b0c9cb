#pragma once
// Shared parts of the fuzz targets: a property check that stops the run, an
// error host that turns the game's error report into an exception (a refused
// input is a right answer, not a crash), and a scratch folder for files.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics/error_in.h"

namespace tp::fuzz {

// The property does not hold: print it and stop, which the fuzzer records.
#define FUZZ_CHECK(condition)                                                               \
  do {                                                                                      \
    if (!(condition)) {                                                                     \
      std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                         \
    }                                                                                       \
  } while (false)

// Thrown instead of ending the program after an error report.
struct Refused {
  std::string report;
};

class RefusingHost final : public ErrorHost {
 public:
  void showReport(const std::string& report) override { last_ = report; }
  void postReport(const std::string&) override {}
  [[noreturn]] void endProgram() override { throw Refused{last_}; }

 private:
  std::string last_;
};

// Installs the refusing host once for the whole run.
void refuseInsteadOfEnding();

// A private scratch folder for the run (on /dev/shm when there is one).
const std::string& scratchFolder();
void writeFile(const std::string& path, std::string_view bytes);

// The input cut into parts at NUL bytes; missing parts are empty.
std::vector<std::string_view> parts(const uint8_t* data, size_t size, size_t count);

}  // namespace tp::fuzz
