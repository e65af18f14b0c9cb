#pragma once
// The program's own pseudo-random numbers, for the choices of computer
// players (the Random style). Die faces never come from here.

#include <cstdint>

namespace tp {

class ProgramRandom {
 public:
  explicit ProgramRandom(uint32_t seed = 0) { reseed(seed); }
  void reseed(uint32_t seed) { state_ = (seed ^ 0x50000u) & 0xFFFFFFu; }
  // A uniform number in [0, 1), from a 24-bit linear congruential generator.
  double next() {
    state_ = (state_ * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return static_cast<double>(state_) / 16777216.0;
  }

 private:
  uint32_t state_ = 0;
};

// Seconds since local midnight: the clock seed the program starts from.
uint32_t secondsSinceMidnight();

}  // namespace tp
