#include "shell/crash_watch.h"

#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>

#include "diagnostics/crash_report.h"
#include "diagnostics/error_in.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/pipcore_binding.h"
#include "platform/prompts.h"
#include "shell/qt_error_host.h"
#include "shell/version.h"

namespace tp {

CrashWatch::CrashWatch(QObject* parent) : QObject(parent) {
  if (crashNotifier() < 0) return;
  notifier_ = new QSocketNotifier(crashNotifier(), QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &CrashWatch::takeReport);
}

void CrashWatch::takeReport() {
  notifier_->setEnabled(false);
  char wake[16];
  while (::read(crashNotifier(), wake, sizeof wake) > 0) {
  }
  // The report is ours once its box is on screen. If the crashed thread gave up
  // waiting, a fresh process shows it and this one just ends.
  QTimer::singleShot(0, this, [] {
    if (!claimCrashReport()) errorHost().endProgram();
  });
  ReportAndQuit(crashReport());
}

int showCrashReport(const std::string& file, Prompts& prompts) {
  const auto report = readWholeFile(file);
  if (!report || report->empty()) return 1;
  prompts.messageBox(*report, MsgButtons::Ok, MsgIcon::None, kProgramTitle);
  try {
    Pipcore& library = pipcore();
    library.SetAppPath(GetUserDataPath());
    library.SetAppName("Tumblepip");
    library.SetAppVersion(programVersionText());
  } catch (...) {
  }
  QtErrorHost(prompts).postReport(*report);
  std::remove(file.c_str());
  return 0;
}

}  // namespace tp
