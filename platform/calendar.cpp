/*
 * Converts between dates and day numbers with integer arithmetic, and numbers a moment's local
 * date as localtime_r gives it. Years are counted from March inside, so a leap day falls at the
 * very end of its year.
 */
#include "platform/calendar.h"

#include <ctime>

namespace tp {

// Howard Hinnant's civil-calendar algorithms (proleptic Gregorian, eras of 400 years).
int64_t daysFromCivil(const CivilDate& date) {
  const int64_t y = date.year - (date.month <= 2 ? 1 : 0);
  // Division truncates toward zero, hence the shift for negative years: -1 gives era -1 and
  // yearOfEra 399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yearOfEra = y - era * 400;
  // March is month 0, so 1 March gives day 0 and 1 April gives 155 / 5 = 31.
  const int64_t dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

CivilDate civilFromDays(int64_t day) {
  const int64_t z = day + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t dayOfEra = z - era * 146097;
  // Leap days are taken out before dividing: day 1460 becomes 1459 and stays in year 3.
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t mp = (5 * dayOfYear + 2) / 153;
  const int64_t d = dayOfYear - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(yearOfEra + era * 400 + (m <= 2 ? 1 : 0)), static_cast<int>(m), static_cast<int>(d)};
}

CivilDate localDate(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int64_t localDay(int64_t milliseconds) {
  // Floor division: a moment before 1970 lies on the day before.
  const int64_t seconds = milliseconds / 1000 - (milliseconds % 1000 < 0 ? 1 : 0);
  return daysFromCivil(localDate(static_cast<std::time_t>(seconds)));
}

}  // namespace tp
