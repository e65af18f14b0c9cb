#pragma once
// Dates of the proleptic Gregorian calendar as day numbers (1970-01-01 is
// day 0), and the date of a moment on this computer's local calendar. The
// statistics group games by the local date they began, the high scores keep
// the day a question was last asked.

#include <cstdint>
#include <ctime>

namespace tp {

struct CivilDate {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  bool operator==(const CivilDate&) const = default;
};

// The day number of a date (1970-01-01 is 0).
int64_t daysFromCivil(const CivilDate& date);
// The date of a day number.
CivilDate civilFromDays(int64_t day);
// The local date at `milliseconds` since 1970 (UTC), as a day number.
int64_t localDay(int64_t milliseconds);
// The local date at `t`.
CivilDate localDate(std::time_t t);

}  // namespace tp
