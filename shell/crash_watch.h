#pragma once
// The window thread's part in reporting a crash: it shows the report of a
// crash on another thread (crash_report.h), and a fresh process of the game
// shows the report of a crash that the window thread could not show.

#include <QObject>
#include <string>

class QSocketNotifier;

namespace tp {

class Prompts;

// Watches for a crash of another thread and then shows its report, sends it
// and ends the program, as ErrorIn does for a trapped error.
class CrashWatch final : public QObject {
 public:
  explicit CrashWatch(QObject* parent = nullptr);

 private:
  void takeReport();
  QSocketNotifier* notifier_ = nullptr;
};

// "Tumblepip --show-report <file>": shows the report in the file, sends it and
// removes the file. Returns the process's exit code.
int showCrashReport(const std::string& file, Prompts& prompts);

}  // namespace tp
