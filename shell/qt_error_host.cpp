#include "shell/qt_error_host.h"

#include <unistd.h>

#include <cstdio>

namespace tp {

void QtErrorHost::showReport(const std::string& report) {
  // Also on standard error, for a player who started the game from a terminal.
  std::fwrite(report.data(), 1, report.size(), stderr);
  std::fflush(stderr);
  prompts_.messageBox(report, MsgButtons::Ok, MsgIcon::None, kProgramTitle);
}

// Reports reach the maker once the library's network transfers exist.
void QtErrorHost::postReport(const std::string&) {}

void QtErrorHost::endProgram() { _exit(1); }

}  // namespace tp
