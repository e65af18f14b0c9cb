#pragma once
// printf-style text appended to a string, for the lab's reports.

#include <string>

namespace tp::lab {

__attribute__((format(printf, 2, 3))) void append(std::string& out, const char* format, ...);

}  // namespace tp::lab
