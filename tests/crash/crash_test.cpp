// Crashes of every kind, on the window thread and on another thread: the
// process ends within seconds, its report written to the private folder and
// shown either by the window thread or by a fresh process of the program.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

// POSIX leaves this declaration to the program. Handing it to posix_spawn lets the child inherit
// the variable set in runChild.
extern char** environ;

namespace tp::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

// Must stay below the 10 seconds for which the child's window thread sleeps in its "other-busy"
// mode; otherwise a process that merely waited for that thread could pass.
constexpr auto kEndsWithin = 5s;

struct Outcome {
  // Stays false if the child could not be started or had to be killed; exitCode is then still -1.
  bool ended = false;
  int exitCode = -1;
  pid_t pid = 0;
  std::chrono::milliseconds took{};
};

Outcome runChild(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  std::string program = CRASH_CHILD;
  argv.push_back(program.data());
  // argv holds pointers into these strings, since posix_spawn wants writable char pointers. The
  // vector must be complete before the pointers are taken, and must not change until the spawn.
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  // Lets the child's QApplication start on a machine without a display.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  Outcome out;
  const auto start = std::chrono::steady_clock::now();
  if (posix_spawn(&out.pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return out;
  int status = 0;
  while (std::chrono::steady_clock::now() - start < kEndsWithin) {
    // WNOHANG makes waitpid return 0 at once while the child still runs, so the loop can watch the
    // clock.
    if (waitpid(out.pid, &status, WNOHANG) == out.pid) {
      out.ended = true;
      // A death by signal is kept apart from an ordinary exit: SIGSEGV, 11 on Linux, would give
      // 139 and fail the test's check for 1.
      out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      break;
    }
    std::this_thread::sleep_for(10ms);
  }
  out.took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  // A child that overran is killed and then reaped, so that it neither lingers as a zombie nor
  // goes on writing to the test's folder.
  if (!out.ended) {
    kill(out.pid, SIGKILL);
    waitpid(out.pid, &status, 0);
  }
  return out;
}

// Polls because the fresh process is not the one runChild waited for: it may still be starting
// when the crashed one has ended.
bool appears(const std::string& file) {
  for (auto waited = 0ms; waited < kEndsWithin; waited += 20ms) {
    if (fs::exists(file)) return true;
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

struct CrashCase {
  const char* how;
  const char* description;
};

// The first words must match those crash_child knows; with any other it would not crash, and its
// event loop would run until the time limit. The last two share a code, but terminate adds the
// text of the exception in flight.
const CrashCase kCrashes[] = {
    {"segv", "(&HC0000005) Access violation"},
    {"fpe", "(&HC0000094) Integer Divide By Zero"},
    {"ill", "(&HC000001D) Illegal Instruction"},
    {"bus", "(&HC0000006) In Page Error"},
    {"abort", "(&H40000015) Abnormal program termination"},
    {"terminate", "(&H40000015) Abnormal program termination: dice fell off the table"},
};

enum class Where { WindowThread, OtherThread, OtherThreadWindowBusy };

struct Case {
  CrashCase crash;
  Where where;
};

class Crashes : public testing::TestWithParam<Case> {};

TEST_P(Crashes, EndTheProcessWithinSecondsAndShowTheReportSafely) {
  const Case& c = GetParam();
  TempFolder folder;
  const char* where = c.where == Where::WindowThread  ? "window"
                      : c.where == Where::OtherThread ? "other"
                                                      : "other-busy";

  const Outcome outcome = runChild({folder.path(), c.crash.how, where});

  // Stops the test here on failure, as the checks below need a finished child.
  ASSERT_TRUE(outcome.ended) << "still running after " << outcome.took.count() << " ms";
  EXPECT_EQ(outcome.exitCode, 1);
  // The child's own process id is part of the report's name, which ties the file to this run.
  const std::string reportFile = folder.file("crash-" + std::to_string(outcome.pid) + ".txt");
  ASSERT_TRUE(fs::exists(reportFile));
  const std::string report = folder.read(fs::path(reportFile).filename().string());
  EXPECT_THAT(report, testing::StartsWith(std::string(c.crash.description) + " \r\n  Time='"));
  // The same for all kinds of crash, whose own code stands only in the first line. The sum holds
  // in hex: vbObjectError is &H80040000 and 4097 is &H1001.
  EXPECT_THAT(report,
              HasSubstr("  Number: -2147217407 = &H80041001 = vbObjectError + 4097 = ERRMAP_APP_FIRST - 1101 \r\n"));
  EXPECT_THAT(report, HasSubstr("  Source: HuntERR.SysExcHandler \r\n"));
  EXPECT_THAT(report, HasSubstr("\r\nOperating System:"));
  // Both cases on another thread crash inside the worker procedure; a busy window thread changes
  // who shows the report, not where the crash happened.
  const std::string procedure = c.where == Where::WindowThread ? "frmMain.TPRoll(Count)" : "Module1.Worker(Job)";
  EXPECT_THAT(report, HasSubstr("  Call Stack: " + procedure + " ---"));
  EXPECT_THAT(report, testing::EndsWith("-\r\n"));

  if (c.where == Where::OtherThread) {
    // The window thread was free: it showed the report itself.
    EXPECT_EQ(folder.read("shown.txt"), report);
    EXPECT_FALSE(fs::exists(reportFile + ".viewed"));
  } else {
    // A fresh process of the program shows it.
    EXPECT_TRUE(appears(reportFile + ".viewed"));
    // No wait is needed for this file: only the crashed process could have written it, and that
    // one has ended.
    EXPECT_FALSE(fs::exists(folder.file("shown.txt")));
  }
}

// Six crashes on three kinds of thread give 18 cases, each starting a process of its own.
std::vector<Case> allCases() {
  std::vector<Case> cases;
  for (const CrashCase& crash : kCrashes) {
    for (Where where : {Where::WindowThread, Where::OtherThread, Where::OtherThreadWindowBusy}) {
      cases.push_back({crash, where});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Signals, Crashes, testing::ValuesIn(allCases()), [](const testing::TestParamInfo<Case>& p) {
  const char* where = p.param.where == Where::WindowThread  ? "OnTheWindowThread"
                      : p.param.where == Where::OtherThread ? "OnAnotherThread"
                                                            : "OnAnotherThreadWhileTheWindowThreadIsBusy";
  std::string how = p.param.crash.how;
  // Gives names such as SegvOnTheWindowThread. Test names may not hold a dash, so the child's word
  // "other-busy" could not serve here.
  how[0] = static_cast<char>(std::toupper(how[0]));
  return how + where;
});

}  // namespace
}  // namespace tp::test
