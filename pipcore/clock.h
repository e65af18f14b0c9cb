#pragma once
#include <cstdint>

namespace tp::pipcore {

// Whole seconds since 1970-01-01 00:00:00 UTC; -1 past the year 3000.
int64_t currentTime();

}  // namespace tp::pipcore
