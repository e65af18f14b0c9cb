#include "shell/qt_error_host.h"

#include <unistd.h>

#include <cstdio>

#include "platform/pipcore_binding.h"

namespace tp {

void QtErrorHost::showReport(const std::string& report) {
  // Also on standard error, for a player who started the game from a terminal.
  std::fwrite(report.data(), 1, report.size(), stderr);
  std::fflush(stderr);
  prompts_.messageBox(report, MsgButtons::Ok, MsgIcon::None, kProgramTitle);
}

// A report that can't be sent is not reported: the program ends either way.
void QtErrorHost::postReport(const std::string& report) {
  try {
    pipcore().PostErrorReport(report);
  } catch (...) {
  }
}

void QtErrorHost::endProgram() { _exit(1); }

}  // namespace tp
