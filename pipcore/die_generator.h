#pragma once
// The die generator: the classic linear congruential generator
// state = state * 214013 + 2531011 (mod 2^32), output = bits 16..30 of the
// state, face = output mod 6 + 1. One implementation serves the library's
// GetCoffee and the seeded games of tests and the strategy lab, so a seed
// always gives the same dice everywhere.

#include <cstdint>

namespace tp {

class DieGenerator {
 public:
  explicit constexpr DieGenerator(uint32_t state = 1) : state_(state) {}

  constexpr void seed(uint32_t state) { state_ = state; }
  constexpr uint32_t state() const { return state_; }

  // The next generator output, 0 to 32767.
  constexpr int32_t nextOutput() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int32_t>((state_ >> 16) & 0x7FFFu);
  }
  // The next face of a six-sided die, 1 to 6.
  constexpr int32_t nextFace() { return nextOutput() % 6 + 1; }

 private:
  uint32_t state_;
};

}  // namespace tp
