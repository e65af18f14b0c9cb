/*
 * Counts rolls for the whole process and draws each face from the calling thread's generator.
 */
#include "pipcore/dice.h"

#include "pipcore/clock.h"
#include "pipcore/die_generator.h"

namespace tp::pipcore {

namespace {
uint32_t g_rollCount = 0;
thread_local DieGenerator t_generator{1};
}  // namespace

int32_t rollDie() {
  // Must run before the count goes up, since a count of 0 is what asks for seeding.
  if (g_rollCount == 0) t_generator.seed(static_cast<uint32_t>(currentTime()));
  ++g_rollCount;
  return t_generator.nextFace();
}

uint32_t rollCount() { return g_rollCount; }

}  // namespace tp::pipcore
