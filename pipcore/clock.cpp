/*
 * Reads the system's real-time clock, which follows changes of the system time, and drops the
 * fraction of a second.
 */
#include "pipcore/clock.h"

#include <ctime>

namespace tp::pipcore {

int64_t currentTime() {
  constexpr int64_t kLastSecond = 32535244799;  // 3000-12-31 23:59:59 UTC
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const int64_t seconds = now.tv_sec;
  return seconds > kLastSecond ? -1 : seconds;
}

}  // namespace tp::pipcore
