#pragma once
// GetCoffee's die: one process-wide roll count, one generator state per
// thread (1 before seeding), seeded from the clock at the first roll and again
// only when the count wraps.

#include <cstdint>

namespace tp::pipcore {

int32_t rollDie();
uint32_t rollCount();

}  // namespace tp::pipcore
