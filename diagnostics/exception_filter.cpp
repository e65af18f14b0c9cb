/*
 * Turns fatal signals and uncaught exceptions into crash reports. Installation sets up a separate
 * signal stack, notes where the calling thread's stack ends and prepares the report before it
 * points the signals at the handler. The handler maps the signal's details to an exception code
 * and passes code and name to reportCrash, which ends the process. An uncaught exception first
 * stores its text as the abort reason, then aborts and so reaches the same handler.
 */
#include "diagnostics/exception_filter.h"

#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>

#include <cstdio>
#include <exception>

#include "diagnostics/crash_report.h"
#include "diagnostics/error_in.h"
#include "diagnostics/vb_error.h"

namespace tp {

namespace {

// Abort is how std::terminate, qFatal and the code's own checks end a program.
constexpr int kSignals[] = {SIGSEGV, SIGFPE, SIGILL, SIGBUS, SIGABRT};
constexpr uint32_t kAbortCode = 0x40000015u;  // the code an abort ends a program with on the classic system
constexpr size_t kAltStackSize = 256u << 10;

bool g_installed = false;
// Stays mapped after RemoveExceptionFilter, since the thread's signal stack still refers to it; a
// later installation uses it again.
void* g_altStack = nullptr;
uintptr_t g_stackLow = 0;  // lowest address of the window thread's stack
std::terminate_handler g_previousTerminate = nullptr;

bool nearStackEnd(const void* address) {
  const auto a = reinterpret_cast<uintptr_t>(address);
  constexpr uintptr_t kSlack = 64 * 1024;
  // Adding the slack to the address avoids a subtraction that could wrap below zero. With the
  // stack's low end at 0x7000000, addresses from 0x6FF0000 to 0x700FFFF count as an overflow.
  return g_stackLow != 0 && a + kSlack >= g_stackLow && a < g_stackLow + kSlack;
}

// Runs on the thread that crashed, in signal context: reportCrash does only
// async-signal-safe work.
void SysExcHandler(int signal, siginfo_t* info, void*) {
  // reportCrash does not return, so the lines below see only the other signals.
  if (signal == SIGABRT) reportCrash(kAbortCode, "Abnormal program termination");
  const bool overflow = signal == SIGSEGV && info && nearStackEnd(info->si_addr);
  const uint32_t code = exceptionCodeFor(signal, info ? info->si_code : 0, overflow);
  reportCrash(code, exceptionNameText(code));
}

// An exception that nobody caught: its text goes into the report of the abort.
[[noreturn]] void onTerminate() {
  // Null when terminate was called with no exception in flight; the report then has no added
  // reason. Rethrowing is how the handlers below learn the type.
  if (const std::exception_ptr uncaught = std::current_exception()) {
    try {
      std::rethrow_exception(uncaught);
    } catch (const VbError& e) {
      setAbortReason(e.description);
    } catch (const std::exception& e) {
      setAbortReason(e.what());
    } catch (...) {
      setAbortReason("an exception of unknown type");
    }
  }
  // Raises SIGABRT and so enters SysExcHandler; the reason has to be stored before this.
  std::abort();
}

// Done at installation because these pthread calls are not async-signal-safe. If they fail at the
// first installation, g_stackLow stays 0 and nearStackEnd answers false.
void rememberStackBounds() {
  pthread_attr_t attr;
  if (pthread_getattr_np(pthread_self(), &attr) != 0) return;
  void* low = nullptr;
  size_t size = 0;
  if (pthread_attr_getstack(&attr, &low, &size) == 0) g_stackLow = reinterpret_cast<uintptr_t>(low);
  pthread_attr_destroy(&attr);
}

}  // namespace

// A signal code has meaning only together with its signal, hence the nested choice. SIGFPE with
// FPE_INTDIV gives 0xC0000094, which exceptionNameText calls "Integer Divide By Zero".
uint32_t exceptionCodeFor(int signal, int signalCode, bool stackOverflow) {
  switch (signal) {
    case SIGSEGV: return stackOverflow ? 0xC00000FDu : 0xC0000005u;
    case SIGILL: return signalCode == ILL_PRVOPC || signalCode == ILL_PRVREG ? 0xC0000096u : 0xC000001Du;
    case SIGBUS: return signalCode == BUS_ADRALN ? 0x80000002u : 0xC0000006u;
    case SIGFPE:
      switch (signalCode) {
        case FPE_INTDIV: return 0xC0000094u;
        case FPE_INTOVF: return 0xC0000095u;
        case FPE_FLTDIV: return 0xC000008Eu;
        case FPE_FLTOVF: return 0xC0000091u;
        case FPE_FLTUND: return 0xC0000093u;
        case FPE_FLTRES: return 0xC000008Fu;
        case FPE_FLTSUB: return 0xC000008Cu;
        default: return 0xC0000090u;
      }
    default: return 0;
  }
}

// Returns string literals and allocates nothing, so the signal handler may call it. The abort code
// is not in the table; SysExcHandler supplies that text itself.
const char* exceptionNameText(uint32_t code) {
  switch (code) {
    case 0x80000001u: return "Guard Page Violation";
    case 0x80000002u: return "Datatype misalignment";
    case 0x80000003u: return "Breakpoint";
    case 0x80000004u: return "Single step";
    case 0xC0000005u: return "Access violation";
    case 0xC0000006u: return "In Page Error";
    case 0xC0000008u: return "Invalid Handle";
    case 0xC000001Du: return "Illegal Instruction";
    case 0xC0000025u: return "Non Continuable Exception";
    case 0xC0000026u: return "Invalid Disposition";
    case 0xC000008Cu: return "Array bounds exceeded";
    case 0xC000008Du: return "Float Denormal Operand";
    case 0xC000008Eu: return "Divide By Zero";
    case 0xC000008Fu: return "Floating Point Inexact Result";
    case 0xC0000090u: return "Invalid Operation";
    case 0xC0000091u: return "Float Overflow";
    case 0xC0000092u: return "Float Stack Check";
    case 0xC0000093u: return "Float Underflow";
    case 0xC0000094u: return "Integer Divide By Zero";
    case 0xC0000095u: return "Integer Overflow";
    case 0xC0000096u: return "Privileged Instruction";
    case 0xC00000FDu: return "Stack Overflow";
    case 0xC000013Au: return "Control-C Exit";
    default: return "";
  }
}

std::string ExceptionName(uint32_t code) { return exceptionNameText(code); }

// Builds the form that composeReport writes into its fixed buffer, such as "(&HC0000005) Access
// violation", but with std::string, so it belongs outside the handler.
std::string exceptionDescription(uint32_t code) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "%X", code);
  return "(&H" + std::string(hex) + ") " + ExceptionName(code);
}

void RemoveExceptionFilter() {
  if (!g_installed) return;
  // Signals go back to the system's default action, while the terminate handler goes back to the
  // one saved at installation.
  for (int s : kSignals) signal(s, SIG_DFL);
  std::set_terminate(g_previousTerminate);
  g_installed = false;
}

void InstallExceptionFilter() {
  // Without this, a second installation would save onTerminate as the previous handler and removal
  // could no longer restore the real one.
  if (g_installed) RemoveExceptionFilter();
  // After a stack overflow the ordinary stack has no room for a handler. If no signal stack can be
  // set up, installation still goes on.
  if (!g_altStack) {
    void* stack = mmap(nullptr, kAltStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (stack != MAP_FAILED) {
      stack_t alt{};
      alt.ss_sp = stack;
      alt.ss_size = kAltStackSize;
      if (sigaltstack(&alt, nullptr) == 0) g_altStack = stack;
    }
  }
  rememberStackBounds();
  // Comes before the signals are connected, so that a crash right afterwards finds a prepared
  // report.
  prepareCrashReports(reportedVersion());
  // SA_NODEFER: a crash inside the handling reaches the handler again, which
  // then ends the process at once.
  struct sigaction action {};
  action.sa_sigaction = SysExcHandler;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  for (int s : kSignals) sigaction(s, &action, nullptr);
  g_previousTerminate = std::set_terminate(onTerminate);
  g_installed = true;
}

}  // namespace tp
