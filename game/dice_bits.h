#pragma once
// The six places of a row as the bits of one small number (place i is bit i):
// which places hold a given scoring code, and what such masks hold. The rules
// ask such questions of every roll and every click, about faces that are
// random, so they are answered with a few arithmetic steps over all six bytes
// at once instead of a loop that branches place by place. Rows of flags are
// kept as such masks already (PlaceFlags).

#include <array>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "game/place_flags.h"
#include "game/scoring_code.h"

namespace tp::dice_bits {

inline constexpr unsigned kAllPlaces = PlaceFlags::kAll;
inline constexpr uint64_t kLowBits = 0x0000010101010101u;  // bit 0 of each of the six bytes

// The six bytes of a row of one-byte values, place i in byte i. Read as
// four and two bytes straight into registers: one copy of six bytes into a
// zeroed number would go through memory and stall the load that follows it.
template <class T>
inline uint64_t bytesOf(const std::array<T, 6>& row) {
  static_assert(sizeof(T) == 1);
  uint32_t low;
  uint16_t high;
  std::memcpy(&low, row.data(), 4);
  std::memcpy(&high, row.data() + 4, 2);
  return low | uint64_t{high} << 32;
}

// Bit i from bit 0 of byte i: byte i times 2^(56 - 7i) lands at bit 56 + i;
// the other products fall below bit 56 on bits of their own, so nothing carries.
inline unsigned gather(uint64_t lowBits) {
  constexpr uint64_t kGather = 0x0102040810200000u;
  return static_cast<unsigned>((lowBits * kGather) >> 56) & kAllPlaces;
}

// The places that hold `code`: one byte comparison of all six places at
// once where the processor has it (SSE2, on every x86-64), else the same in
// arithmetic on one 64-bit number.
inline unsigned placesWith(const std::array<ScoringCode, 6>& codes, ScoringCode code) {
#if defined(__SSE2__)
  const __m128i row = _mm_cvtsi64_si128(static_cast<long long>(bytesOf(codes)));
  const __m128i same = _mm_cmpeq_epi8(row, _mm_set1_epi8(code.letter()));
  return static_cast<unsigned>(_mm_movemask_epi8(same)) & kAllPlaces;
#else
  constexpr uint64_t kSevenBits = 0x7F7F7F7F7F7F7F7Fu;
  const uint64_t x = bytesOf(codes) ^ (kLowBits * static_cast<unsigned char>(code.letter()));
  // The top bit of each byte that is zero, exactly (no borrow reaches a neighbour).
  const uint64_t zero = ~(((x & kSevenBits) + kSevenBits) | x | kSevenBits);
  return gather((zero >> 7) & kLowBits);
#endif
}

// The first place of a mask that is not empty.
inline int firstPlace(unsigned places) { return __builtin_ctz(places); }

// Calls `f(place)` for each place of the mask, first to last.
template <class F>
inline void forEachPlace(unsigned places, F&& f) {
  for (; places != 0; places &= places - 1) f(firstPlace(places));
}

// How many places a mask holds. A table, as std::popcount is a dozen
// instructions on the baseline x86-64 target, which has no POPCNT.
inline int placeCount(unsigned places) {
  static constexpr std::array<uint8_t, 64> kCounts = [] {
    std::array<uint8_t, 64> counts{};
    for (unsigned m = 0; m < 64; ++m) {
      for (unsigned bits = m; bits != 0; bits &= bits - 1) ++counts[m];
    }
    return counts;
  }();
  return kCounts[places & kAllPlaces];
}

}  // namespace tp::dice_bits
