/*
 * Counts whole days between dates by turning both into days from 1970 and subtracting, so dates
 * before 1970 work too.
 */
#include "scores/day_number.h"

namespace tp {

namespace {
// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
  // January and February count as months 11 and 12 of the year before, which puts a leap day last
  // in its year.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}
}  // namespace

int32_t dayNumber(int year, int month, int day) {
  return static_cast<int32_t>(daysFromCivil(year, month, day) - daysFromCivil(1899, 12, 30));
}

int32_t todayDayNumber(std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  return dayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace tp
