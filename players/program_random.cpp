/*
 * Turns the local clock time into a number: 01:02:03 gives 3600 + 120 + 3 = 3723.
 */
#include "players/program_random.h"

#include <ctime>

namespace tp {

uint32_t secondsSinceMidnight() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<uint32_t>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

}  // namespace tp
