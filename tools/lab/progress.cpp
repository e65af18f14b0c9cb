/*
 * Redraws a single terminal line in place: update() limits its own rate against a steady clock,
 * and the destructor wipes the line if one was ever drawn. The clock starts at construction, so
 * the object belongs right before the work it times.
 */
#include "tools/lab/progress.h"

#include <unistd.h>

namespace tp::lab {

namespace {
constexpr auto kEvery = std::chrono::milliseconds(200);
}  // namespace

ProgressLine::ProgressLine(const char* unit, FILE* out, std::chrono::milliseconds quietFor)
    : unit_(unit), out_(out), quietFor_(quietFor) {}

ProgressLine::~ProgressLine() {
  if (showing_) {
    std::fputs("\r\033[K", out_);
    std::fflush(out_);
  }
}

FILE* ProgressLine::terminal() { return isatty(STDERR_FILENO) ? stderr : nullptr; }

void ProgressLine::update(int64_t done, int64_t total) {
  if (!out_ || total <= 0) return;
  const Clock::time_point now = Clock::now();
  // showing_ is tested before shown_ because shown_ holds no real time until the first draw.
  if (now - start_ < quietFor_ || (showing_ && now - shown_ < kEvery)) return;
  shown_ = now;
  showing_ = true;
  const double seconds = std::chrono::duration<double>(now - start_).count();
  // Assumes the average pace so far holds: 250 of 1000 done in 5 s gives 5 * 750 / 250 = 15 s.
  const double left = done > 0 ? seconds * static_cast<double>(total - done) / static_cast<double>(done) : 0;
  std::fprintf(out_, "\r\033[K%lld of %lld %s (%.0f%%), %.0f s, about %.0f s left", static_cast<long long>(done),
               static_cast<long long>(total), unit_, 100.0 * static_cast<double>(done) / static_cast<double>(total),
               seconds, left);
  std::fflush(out_);
}

}  // namespace tp::lab
