#pragma once
// Small WAV recordings made on the spot, so sound tests need no shipped files.

#include <cstdint>
#include <string>

namespace tp::test {

// A mono 8-bit PCM recording of `ms` milliseconds (a soft tone) at `rate` samples a second.
std::string wavBytes(int ms, int rate = 8000);

}  // namespace tp::test
