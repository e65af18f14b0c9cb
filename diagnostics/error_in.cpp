#include "diagnostics/error_in.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "diagnostics/crash_report.h"
#include "diagnostics/error_report.h"

namespace tp {

namespace {

// Without a window to show it in, the report goes to standard error.
class ConsoleErrorHost final : public ErrorHost {
 public:
  void showReport(const std::string& report) override {
    std::fwrite(report.data(), 1, report.size(), stderr);
    std::fflush(stderr);
  }
  void postReport(const std::string&) override {}
  [[noreturn]] void endProgram() override { _exit(1); }
};

ConsoleErrorHost& consoleHost() {
  static ConsoleErrorHost host;
  return host;
}

ErrorHost* g_host = nullptr;
std::string g_version;

}  // namespace

void setErrorHost(ErrorHost* host) { g_host = host; }
ErrorHost& errorHost() { return g_host ? *g_host : consoleHost(); }
void setReportedVersion(std::string version) {
  g_version = std::move(version);
  prepareCrashReports(g_version);  // crash reports carry it too
}

const std::string& reportedVersion() { return g_version; }

void ErrorIn(std::string_view qualifiedName, const std::vector<ArgValue>& args, const VbError& error) {
  VbError preserved = error;
  if (preserved.number == 0) {
    preserved = VbError(err::General,
                        "ErrorIn: Error information was lost. "
                        "To fix: call ErrPreserve before doing anything in error handler.");
    preserved.line = 0;
  }
  std::string report;
  try {
    report = buildErrorReport(qualifiedName, args, preserved, currentReportFacts(g_version));
  } catch (...) {
    // A failure inside the report must not hide the error being reported.
    report = preserved.description + "\r\n  Call Stack: " + std::string(qualifiedName) + "\r\n";
  }
  ReportAndQuit(report);
}

void ReportAndQuit(const std::string& report) {
  ErrorHost& host = errorHost();
  if (!report.empty()) {
    host.showReport(report);
    host.postReport(report);
  }
  host.endProgram();
  std::abort();  // a host must not come back from ending the program
}

}  // namespace tp
