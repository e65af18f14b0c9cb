#include "diagnostics/crash_report.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>

#include "diagnostics/error_report.h"
#include "diagnostics/trap.h"
#include "diagnostics/vb_error.h"

extern char** environ;

namespace tp {

namespace {

// Markers in the prepared report where the handler puts what only a crash knows.
constexpr char kMarker = '\x01';
constexpr char kTimeMark = 'T';
constexpr char kDescriptionMark = 'D';
constexpr char kMethodMark = 'M';

constexpr size_t kCallStackWidth = 100;
constexpr int kHandOverWaitMs = 2000;

// A text in a fixed buffer: no allocation, so it may be used in a signal handler.
template <size_t Size>
class FixedText {
 public:
  void add(char c) {
    if (length_ < Size) text_[length_++] = c;
  }
  void add(const char* s) {
    while (s && *s) add(*s++);
  }
  void add(const char* s, size_t n) {
    for (size_t i = 0; i < n && s[i]; ++i) add(s[i]);
  }
  void addNumber(uint64_t value, int digits = 1) {
    char reversed[24];
    int n = 0;
    do {
      reversed[n++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0 && n < 20);
    while (n < digits && n < 24) reversed[n++] = '0';
    while (n > 0) add(reversed[--n]);
  }
  void addHex(uint32_t value) {
    char reversed[8];
    int n = 0;
    do {
      reversed[n++] = "0123456789ABCDEF"[value & 0xF];
      value >>= 4;
    } while (value != 0);
    while (n > 0) add(reversed[--n]);
  }
  // Characters, not bytes: a UTF-8 continuation byte does not start one.
  size_t characters() const {
    size_t n = 0;
    for (size_t i = 0; i < length_; ++i) n += (static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80;
    return n;
  }
  void clear() { length_ = 0; }
  const char* data() const { return text_; }
  size_t size() const { return length_; }

 private:
  char text_[Size];
  size_t length_ = 0;
};

// Prepared outside the handler.
FixedText<8192> g_prepared;
long g_utcOffset = 0;  // seconds east of UTC when the facts were taken
char g_reportFile[PATH_MAX] = "";
char g_viewer[PATH_MAX] = "";
char g_showReport[32] = "";
char g_abortReason[256] = "";
int g_pipe[2] = {-1, -1};
std::atomic<pid_t> g_windowThread{0};

// Filled by the one thread that handles a crash.
std::atomic<pid_t> g_crashingThread{0};
FixedText<16384> g_report;
FixedText<512> g_text;

enum HandOver : int { kNone, kWaitingForWindow, kClaimedByWindow, kGivenToViewer };
std::atomic<int> g_handOver{kNone};

pid_t threadId() { return static_cast<pid_t>(syscall(SYS_gettid)); }

void copyInto(char* to, size_t size, std::string_view from) {
  const size_t n = std::min(size - 1, from.size());
  std::memcpy(to, from.data(), n);
  to[n] = '\0';
}

void writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    size -= static_cast<size_t>(n);
  }
}

// Days since 1970-01-01 to year, month, day (Howard Hinnant's civil_from_days).
void civilFromDays(long days, long& year, unsigned& month, unsigned& day) {
  days += 719468;
  const long era = (days >= 0 ? days : days - 146096) / 146097;
  const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
  const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const unsigned shifted = (5 * dayOfYear + 2) / 153;
  day = dayOfYear - (153 * shifted + 2) / 5 + 1;
  month = shifted < 10 ? shifted + 3 : shifted - 9;
  year = static_cast<long>(yearOfEra) + era * 400 + (month <= 2);
}

// "12/13/26 14:05:09", as the error report writes the time, from the clock alone.
void addTime(FixedText<16384>& out) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const long local = static_cast<long>(now.tv_sec) + g_utcOffset;
  long days = local / 86400;
  long seconds = local % 86400;
  if (seconds < 0) {
    seconds += 86400;
    --days;
  }
  long year = 0;
  unsigned month = 0, day = 0;
  civilFromDays(days, year, month, day);
  out.addNumber(month, 2);
  out.add('/');
  out.addNumber(day, 2);
  out.add('/');
  out.addNumber(static_cast<uint64_t>(year % 100), 2);
  out.add(' ');
  out.addNumber(static_cast<uint64_t>(seconds / 3600), 2);
  out.add(':');
  out.addNumber(static_cast<uint64_t>(seconds / 60 % 60), 2);
  out.add(':');
  out.addNumber(static_cast<uint64_t>(seconds % 60), 2);
}

// The procedure the crash struck in, as its trap frame names it; the values of
// its arguments cannot be written safely here, so their names stand alone.
void procedureOf(const char*& method, size_t& methodLength, const char*& arguments, size_t& argumentsLength) {
  static constexpr const char kFilter[] = "HuntERR.SysExcHandler";
  method = kFilter;
  methodLength = sizeof kFilter - 1;
  arguments = "";
  argumentsLength = 0;
  const char* name = TrapFrame::innermostName();
  if (!name) return;
  const char* paren = std::strchr(name, '(');
  method = name;
  methodLength = paren ? static_cast<size_t>(paren - name) : std::strlen(name);
  if (!paren) return;
  arguments = paren + 1;
  argumentsLength = std::strlen(arguments);
  if (argumentsLength > 0 && arguments[argumentsLength - 1] == ')') --argumentsLength;
}

void composeReport(uint32_t code, const char* name) {
  g_text.clear();
  g_text.add("(&H");
  g_text.addHex(code);
  g_text.add(") ");
  g_text.add(name);
  if (g_abortReason[0]) {
    g_text.add(": ");
    g_text.add(g_abortReason);
  }
  const char* method = nullptr;
  const char* arguments = nullptr;
  size_t methodLength = 0, argumentsLength = 0;
  procedureOf(method, methodLength, arguments, argumentsLength);

  g_report.clear();
  const char* t = g_prepared.data();
  for (size_t i = 0; i < g_prepared.size(); ++i) {
    if (t[i] != kMarker || i + 1 == g_prepared.size()) {
      g_report.add(t[i]);
      continue;
    }
    switch (t[++i]) {
      case kTimeMark: addTime(g_report); break;
      case kDescriptionMark: g_report.add(g_text.data(), g_text.size()); break;
      case kMethodMark: g_report.add(method, methodLength); break;
      default: break;
    }
  }
  const size_t lineStart = g_report.characters();
  g_report.add("  Call Stack: ");
  g_report.add(method, methodLength);
  g_report.add('(');
  g_report.add(arguments, argumentsLength);
  g_report.add(") ");
  for (size_t width = g_report.characters() - lineStart; width < kCallStackWidth; ++width) g_report.add('-');
  g_report.add("\r\n");
}

void writeReportFile() {
  if (!g_reportFile[0]) return;
  const int fd = ::open(g_reportFile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return;
  writeAll(fd, g_report.data(), g_report.size());
  fsync(fd);
  ::close(fd);
}

[[noreturn]] void waitForTheEnd() {
  for (;;) pause();
}

void sleepMs(long ms) {
  timespec pause{ms / 1000, (ms % 1000) * 1000000};
  while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
  }
}

// The window thread shows the report when it takes it in time.
bool handedToTheWindowThread() {
  if (g_pipe[1] < 0 || threadId() == g_windowThread.load()) return false;
  g_handOver.store(kWaitingForWindow);
  const char wake = '!';
  writeAll(g_pipe[1], &wake, 1);
  for (int waited = 0; waited < kHandOverWaitMs; waited += 10) {
    if (g_handOver.load() == kClaimedByWindow) return true;
    sleepMs(10);
  }
  int waiting = kWaitingForWindow;
  return !g_handOver.compare_exchange_strong(waiting, kGivenToViewer);
}

// A fresh process of the game shows and sends the report. It is made without
// fork handlers, from inside a signal handler, and only replaces itself. vfork
// needs no copy of the address space; it is called right here, since a vfork
// child must not return from the function that called it. AddressSanitizer's
// vfork, though, clears the shadow of the stack from where the handler runs
// down to the thread's stack, and the handler runs on its own stack elsewhere
// in memory: that clears gigabytes and never ends. The raw system call forks
// beneath it.
void startViewer() {
  if (!g_viewer[0] || !g_reportFile[0]) return;
  char* argv[] = {g_viewer, g_showReport, g_reportFile, nullptr};
#if defined(__SANITIZE_ADDRESS__)
  const pid_t child = static_cast<pid_t>(syscall(SYS_fork));
#else
  const pid_t child = vfork();
#endif
  if (child == 0) {
    execve(g_viewer, argv, environ);
    _exit(127);
  }
}

}  // namespace

void prepareCrashReports(const std::string& version) {
  VbError error(err::SystemException, std::string{kMarker, kDescriptionMark});
  error.source = "HuntERR.SysExcHandler";
  error.line = 0;
  ReportFacts facts = currentReportFacts(version);
  facts.time = std::string{kMarker, kTimeMark};
  const std::string prepared = reportHeader(std::string{kMarker, kMethodMark}, error, facts) +
                               "Operating System:" + facts.operatingSystem + "\r\n";
  g_prepared.clear();
  g_prepared.add(prepared.c_str());

  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  g_utcOffset = local.tm_gmtoff;
  copyInto(g_showReport, sizeof g_showReport, kShowReportArgument);
  g_windowThread.store(threadId());
  if (g_pipe[0] < 0) {
    if (pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) g_pipe[0] = g_pipe[1] = -1;
  }
}

void setCrashReportFolder(const std::string& folder) {
  if (folder.empty()) {
    g_reportFile[0] = '\0';
    return;
  }
  std::string file = folder;
  if (!file.ends_with('/')) file += '/';
  file += "crash-" + std::to_string(getpid()) + ".txt";
  copyInto(g_reportFile, sizeof g_reportFile, file);
}

void setCrashViewer(const std::string& program) { copyInto(g_viewer, sizeof g_viewer, program); }

int crashNotifier() { return g_pipe[0]; }

std::string crashReportFile() { return g_reportFile; }

std::string crashReport() { return std::string(g_report.data(), g_report.size()); }

bool claimCrashReport() {
  int waiting = kWaitingForWindow;
  return g_handOver.compare_exchange_strong(waiting, kClaimedByWindow);
}

void setAbortReason(std::string_view reason) { copyInto(g_abortReason, sizeof g_abortReason, reason); }

void reportCrash(uint32_t exceptionCode, const char* exceptionName) {
  const pid_t me = threadId();
  pid_t nobody = 0;
  if (!g_crashingThread.compare_exchange_strong(nobody, me)) {
    // A crash while one is handled: on the same thread, or while the window
    // thread finishes the report, nothing more can be done; otherwise the first
    // crash ends the process.
    if (nobody == me || g_handOver.load() == kClaimedByWindow) _exit(kCrashExitCode);
    waitForTheEnd();
  }
  composeReport(exceptionCode, exceptionName);
  writeReportFile();
  writeAll(STDERR_FILENO, g_report.data(), g_report.size());
  if (handedToTheWindowThread()) waitForTheEnd();
  startViewer();
  _exit(kCrashExitCode);
}

}  // namespace tp
