/*
 * Counts days by subtracting the day count of 30 December 1899, so earlier dates come out
 * negative.
 */
#include "scores/day_number.h"

#include "platform/calendar.h"

namespace tp {

int32_t dayNumber(int year, int month, int day) {
  return static_cast<int32_t>(daysFromCivil({year, month, day}) - daysFromCivil({1899, 12, 30}));
}

int32_t todayDayNumber(std::time_t now) {
  const CivilDate today = localDate(now);
  return dayNumber(today.year, today.month, today.day);
}

}  // namespace tp
