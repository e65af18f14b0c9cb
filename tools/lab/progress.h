#pragma once
// A progress line on standard error for long runs: it appears once a run has
// taken two seconds, only when standard error is a terminal, and is wiped
// when the run ends so the results print on a clean line.

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace tp::lab {

class ProgressLine {
 public:
  // `unit` names what is counted ("games", "turns"); `out` null: no line at all.
  ProgressLine(const char* unit, FILE* out, std::chrono::milliseconds quietFor = std::chrono::seconds(2));
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  void update(int64_t done, int64_t total);

  // Standard error if it is a terminal, else null.
  static FILE* terminal();

 private:
  using Clock = std::chrono::steady_clock;
  const char* unit_;
  FILE* out_;
  std::chrono::milliseconds quietFor_;
  Clock::time_point start_ = Clock::now();
  Clock::time_point shown_{};
  bool showing_ = false;
};

}  // namespace tp::lab
