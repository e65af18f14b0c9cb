#pragma once
// The benchmarks' view of the process's memory, in KB: the peak so far, and
// what is resident now (for samples taken during a long run).

#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace tp::bench {

inline long peakResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

inline long residentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}

}  // namespace tp::bench
