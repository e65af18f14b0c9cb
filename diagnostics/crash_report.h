#pragma once
// The report of a crash: a processor exception, an abort, or an exception that
// nobody caught. It is made inside the signal handler, on whatever thread
// crashed, so the handler does only async-signal-safe work:
//
//  1. it fills in a report prepared in advance (the time, the description and
//     the procedure that was running are all that change), writes it to a file
//     of the private folder and to standard error;
//  2. it has the report shown from a safe place: when a thread other than the
//     window thread crashed, the window thread, which watches crashNotifier()
//     and claims the report with claimCrashReport() once it is on screen; the
//     crashed thread waits two seconds for that. Otherwise (or when the window
//     thread does not come) a fresh process of the game shows it:
//     "<viewer> --show-report <file>";
//  3. the crashed process ends (at once, or when the window thread's report box
//     is closed).
//
// A crash during all this ends the process at once when it strikes the same
// thread; on another thread it waits for the first crash to end the process.

#include <cstdint>
#include <string>
#include <string_view>

namespace tp {

inline constexpr std::string_view kShowReportArgument = "--show-report";
inline constexpr int kCrashExitCode = 1;

// Takes the facts every report carries (computer, program, version, system,
// time zone) now, outside any signal handler, and makes the calling thread the
// window thread.
void prepareCrashReports(const std::string& version);
// Reports go to <folder>/crash-<pid>.txt; without a folder only to standard error.
void setCrashReportFolder(const std::string& folder);
// The program that shows a report in a fresh process; none by default.
void setCrashViewer(const std::string& program);

// Read end of the self-pipe that wakes the window thread; -1 before preparing.
int crashNotifier();
// This process's report file; empty without a folder.
std::string crashReportFile();
// The report of the crash being handled, for the window thread.
std::string crashReport();
// Called by the window thread once the report is on screen: true when the
// report is its own to send and end the program with; false when the crashed
// thread gave up waiting and handed it to a fresh process.
bool claimCrashReport();

// What the game's abort and terminate handler adds to the description
// ("Abnormal program termination: <reason>"); cut to a fixed length.
void setAbortReason(std::string_view reason);

// The signal handler's work, for a crash with this exception code and
// description: writes, hands over and ends the process. Async-signal-safe.
[[noreturn]] void reportCrash(uint32_t exceptionCode, const char* exceptionName);

}  // namespace tp
