#pragma once
// Error trapping for every procedure of the game.
//
//   void Game::Eval(uint8_t NumDices) {
//     trapped("frmMain.Eval(NumDices)", [&] { ...body... }, NumDices);
//   }
//
// A run-time error (VbError, or any std::exception) raised in the body reaches
// ErrorIn with the procedure's qualified name and the current values of the
// listed arguments; ErrorIn reports it and ends the program. The innermost
// procedure reports first, as each procedure has its own handler. The frames
// also keep the name of the innermost procedure of each thread, so that a
// processor exception (a signal) can be reported under the procedure it struck in.

#include <atomic>
#include <exception>
#include <new>
#include <string_view>
#include <tuple>
#include <vector>

#include "diagnostics/arg_value.h"
#include "diagnostics/error_in.h"
#include "diagnostics/vb_error.h"

namespace tp {

// One procedure on this thread's chain. The thread keeps only the innermost
// procedure's name, the one thing a signal handler may read; each frame keeps
// the name it covers and puts it back when its procedure returns. A frame is
// a thread-local read and two thread-local writes, which matters in
// procedures the headless engine runs some forty times a turn. The arguments
// are read only when an error is reported.
class TrapFrame {
 public:
  explicit TrapFrame(const char* qualifiedName) noexcept : outer_(innermostName_) {
    innermostName_ = qualifiedName;
    // A signal handler on this thread must see the name before the body runs.
    std::atomic_signal_fence(std::memory_order_seq_cst);
  }
  ~TrapFrame() {
    std::atomic_signal_fence(std::memory_order_seq_cst);
    innermostName_ = outer_;
  }
  TrapFrame(const TrapFrame&) = delete;
  TrapFrame& operator=(const TrapFrame&) = delete;

  // The qualified name of the innermost procedure running on this thread;
  // null outside every trapped procedure.
  static const char* innermostName() { return innermostName_; }

 private:
  const char* outer_;
  // Initial-exec: the program reaches it at a fixed offset from the thread
  // pointer, with no look-up per frame (a module loaded later may take its
  // eight bytes from the static reserve the loader keeps for that).
  [[gnu::tls_model("initial-exec")]] inline static thread_local const char* innermostName_ = nullptr;
};

namespace detail {
using CaptureFn = std::vector<ArgValue> (*)(const void* refs);

template <class... Args>
std::vector<ArgValue> captureArgs(const void* refs) {
  const auto& tuple = *static_cast<const std::tuple<const Args&...>*>(refs);
  return std::apply([](const Args&... a) { return std::vector<ArgValue>{argValue(a)...}; }, tuple);
}

// The handlers of every trapped procedure, called from inside its catch:
// what the game raised, memory exhaustion and any std::exception reach
// ErrorIn with the arguments' values as they stand; anything else goes on its
// way unchanged. Kept out of line, so a procedure's own code stays small.
[[noreturn]] void reportTrapped(const char* qualifiedName, CaptureFn capture, const void* refs);
}  // namespace detail

template <class Body, class... Args>
decltype(auto) trapped(const char* qualifiedName, Body&& body, const Args&... args) {
  const TrapFrame frame(qualifiedName);
  try {
    return body();
  } catch (...) {
    const std::tuple<const Args&...> refs(args...);
    detail::reportTrapped(qualifiedName, &detail::captureArgs<Args...>, &refs);
  }
}

}  // namespace tp
