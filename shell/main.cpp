// Tumblepip: Farkle for one computer shared by its players.

#include <QApplication>
#include <filesystem>
#include <system_error>

#include "diagnostics/crash_report.h"
#include "shell/crash_watch.h"
#include "shell/qt_prompts.h"

#include "shell/accessible_controls.h"
#include "shell/app.h"
#include "shell/keyboard_focus.h"
#include "shell/start_warm_up.h"
#include "shell/translations.h"
#include "shell/version.h"
#include "shell/window_look.h"

int main(int argc, char* argv[]) {
  tp::StartWarmUp warmUp;
  QApplication application(argc, argv);
  QApplication::setApplicationName("Tumblepip");
  QGuiApplication::setDesktopFileName(TUMBLEPIP_APP_ID);
  // German under LANG=de_DE.UTF-8; English, as written, where the game has no translation.
  tp::installTranslations();
  tp::installGameStyle();
  tp::installAccessibleControls();
  tp::installFontSubstitutes();
  // A fresh process of the game that shows the report of a crash.
  if (argc == 3 && argv[1] == tp::kShowReportArgument) {
    tp::QtPrompts prompts;
    return tp::showCrashReport(argv[2], prompts);
  }
  warmUp.applicationMade();
  std::error_code ec;
  tp::setCrashViewer(std::filesystem::read_symlink("/proc/self/exe", ec).string());
  tp::App app;
  if (!app.Main()) return 1;
  const int code = QApplication::exec();
  warmUp.finish();
  return code;
}
