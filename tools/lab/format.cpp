/*
 * Formats through a 512-byte stack buffer, so one call adds at most 511 characters.
 */
#include "tools/lab/format.h"

#include <cstdarg>
#include <cstdio>

namespace tp::lab {

void append(std::string& out, const char* format, ...) {
  char line[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  out += line;
}

}  // namespace tp::lab
