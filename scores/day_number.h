#pragma once
// Day numbers: whole days since 30 December 1899, in local time (1 January
// 2000 is 36526). The "Don't ask me this again today." tick is stored as one.

#include <cstdint>
#include <ctime>

namespace tp {

int32_t dayNumber(int year, int month, int day);
// Today's day number on this computer's calendar.
int32_t todayDayNumber(std::time_t now = std::time(nullptr));

}  // namespace tp
