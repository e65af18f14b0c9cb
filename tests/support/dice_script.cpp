#include "support/dice_script.h"

#include <stdexcept>

#include "pipcore/die_generator.h"

namespace tp::test {

namespace {

constexpr uint32_t kMultiplier = 214013u;
constexpr uint32_t kIncrement = 2531011u;

// The multiplier's inverse modulo 2^32 (Newton's iteration doubles the correct bits each step).
constexpr uint32_t inverseOf(uint32_t a) {
  uint32_t x = a;
  for (int i = 0; i < 5; ++i) x *= 2u - a * x;
  return x;
}
constexpr uint32_t kInverse = inverseOf(kMultiplier);
static_assert(kMultiplier * kInverse == 1u);

}  // namespace

int personRollDraws(int n) {
  // Frames of the roll animation by the number of dice (the rules' own table).
  static constexpr int kFrames[7] = {0, 20, 15, 10, 8, 7, 5};
  if (n < 1 || n > 6) throw std::invalid_argument("a roll has 1 to 6 dice");
  return kFrames[n] * n;
}

uint32_t stepBack(uint32_t state, int steps) {
  for (int i = 0; i < steps; ++i) state = (state - kIncrement) * kInverse;
  return state;
}

uint32_t stateForFaces(const std::vector<int>& faces, int drawsBefore) {
  for (uint32_t candidate = 0; candidate < 50'000'000u; ++candidate) {
    DieGenerator g(candidate);
    bool match = true;
    for (int face : faces) {
      if (g.nextFace() != face) {
        match = false;
        break;
      }
    }
    if (match) return stepBack(candidate, drawsBefore);
  }
  throw std::runtime_error("no generator state gives that roll");
}

}  // namespace tp::test
