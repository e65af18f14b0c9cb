#pragma once
// ErrorIn: the one error routine of the game. It turns a trapped error into the
// plain-text report, shows it, sends it, and ends the program; it never returns.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics/arg_value.h"
#include "diagnostics/vb_error.h"

namespace tp {

// What the error routine needs from the running program. The game installs
// its own host at start-up; tests install one that records the report.
class ErrorHost {
 public:
  virtual ~ErrorHost() = default;
  // A message box with only an OK button and the program's title as caption.
  virtual void showReport(const std::string& report) = 0;
  // Hands the report to the maker (pipcore's PostErrorReport).
  virtual void postReport(const std::string& report) = 0;
  // Ends the program at once, without closing windows or running unload handlers.
  [[noreturn]] virtual void endProgram() = 0;
};

// Installs the host; nullptr restores the default, which writes the report to
// standard error and ends the process.
void setErrorHost(ErrorHost* host);
ErrorHost& errorHost();

// The version text that reports carry ("1.0.0"); set once by start-up.
void setReportedVersion(std::string version);
const std::string& reportedVersion();

[[noreturn]] void ErrorIn(std::string_view qualifiedName, const std::vector<ArgValue>& args, const VbError& error);

// Shows the report, sends it and ends the program. An empty report is neither
// shown nor sent.
[[noreturn]] void ReportAndQuit(const std::string& report);

}  // namespace tp
