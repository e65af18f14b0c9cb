#pragma once
// Catches the end of the program that ErrorIn brings, so tests can read the
// error report instead of losing the test process.
//
//   tp::test::CapturedErrors errors;
//   std::string report = errors.reportOf([&] { settings.read(); });
//   EXPECT_THAT(report, HasSubstr("Call Stack: GameSettings.read_prefs("));

#include <functional>
#include <string>
#include <vector>

#include "diagnostics/error_in.h"

namespace tp::test {

// Thrown instead of ending the process. Deliberately not a std::exception, so
// that no trap of the game catches it on its way out.
struct ProgramEnded {
  std::string report;
};

class CapturedErrors : public ErrorHost {
 public:
  CapturedErrors();            // installs itself as the error host
  ~CapturedErrors() override;  // restores the default host
  CapturedErrors(const CapturedErrors&) = delete;
  CapturedErrors& operator=(const CapturedErrors&) = delete;

  void showReport(const std::string& report) override;
  void postReport(const std::string& report) override;
  [[noreturn]] void endProgram() override;

  // Runs fn, which must end the program through ErrorIn; returns the report
  // shown (empty when fn returned normally, which the caller should check).
  std::string reportOf(const std::function<void()>& fn);

  std::vector<std::string> shown;
  std::vector<std::string> posted;
};

}  // namespace tp::test
