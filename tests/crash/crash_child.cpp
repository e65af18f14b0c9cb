// A program that crashes on purpose, for the crash tests: the way the game sets
// up its crash handling, then one kind of crash on the window thread or on
// another thread.
//
//   crash_child <folder> <segv|fpe|ill|bus|abort|terminate> <window|other|other-busy>
//   crash_child --show-report <file>   (the fresh process: marks the file as shown)
//
// Instead of a message box, the report that the window thread shows is written
// to <folder>/shown.txt.

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "diagnostics/crash_report.h"
#include "diagnostics/error_in.h"
#include "diagnostics/exception_filter.h"
#include "diagnostics/trap.h"
#include "shell/crash_watch.h"

namespace {

class FileHost final : public tp::ErrorHost {
 public:
  explicit FileHost(std::string folder) : folder_(std::move(folder)) {}
  void showReport(const std::string& report) override { std::ofstream(folder_ + "/shown.txt") << report; }
  void postReport(const std::string&) override {}
  [[noreturn]] void endProgram() override { _exit(tp::kCrashExitCode); }

 private:
  std::string folder_;
};

volatile int g_zero = 0;

// A real division trap: the undefined-behaviour checker would report it and
// exit before the processor ever raised SIGFPE.
__attribute__((no_sanitize("undefined"))) void divideByZero() { g_zero = 7 / g_zero; }

void crash(const std::string& how, const std::string& folder) {
  if (how == "segv") {
    void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile int*>(page) = 1;
  } else if (how == "fpe") {
    divideByZero();
  } else if (how == "ill") {
    __builtin_trap();
  } else if (how == "bus") {
    // A mapped page beyond the end of its file.
    const std::string file = folder + "/empty";
    const int fd = open(file.c_str(), O_RDWR | O_CREAT, 0600);
    void* page = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    *static_cast<volatile int*>(page) = 1;
  } else if (how == "abort") {
    std::abort();
  } else if (how == "terminate") {
    try {
      throw std::runtime_error("dice fell off the table");
    } catch (...) {
      std::terminate();
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && argv[1] == tp::kShowReportArgument) {
    std::error_code ec;
    std::filesystem::copy_file(argv[2], std::string(argv[2]) + ".viewed", ec);
    return ec ? 2 : 0;
  }
  if (argc != 4) return 3;
  const std::string folder = argv[1], how = argv[2], thread = argv[3];

  QApplication application(argc, argv);
  tp::InstallExceptionFilter();
  tp::setCrashReportFolder(folder);
  std::error_code ec;
  tp::setCrashViewer(std::filesystem::read_symlink("/proc/self/exe", ec).string());
  FileHost host(folder);
  tp::setErrorHost(&host);
  tp::CrashWatch watch;

  QTimer::singleShot(0, [&] {
    if (thread == "window") {
      const int Count = 3;
      tp::trapped(
          "frmMain.TPRoll(Count)", [&] { crash(how, folder); }, Count);
      return;
    }
    std::thread([how, folder] {
      const std::string Job = "dice";
      tp::trapped(
          "Module1.Worker(Job)", [&] { crash(how, folder); }, Job);
    }).detach();
    // A window thread that does not come back to its events in time.
    if (thread == "other-busy") sleep(10);
  });
  return QApplication::exec();
}
