#pragma once
// The speed machinery of the rules: answers about the six places of a row
// computed a whole row at a time. The rules ask them of every roll and every
// click, about faces that are random, so they take a few arithmetic steps over
// all six places at once instead of a loop that branches place by place, which
// would mispredict at nearly every place.
//
// Each answer must equal a plain statement of it, a loop over the places in
// namespace `plain` below; tests/core/rules_dice_bits_test.cpp holds one to the
// other over every input where the inputs are few. The rules call only the
// fast ones.
//
// Sets of places are masks: place i is bit i. Rows of flags are kept as such
// masks already (PlaceFlags).

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "game/place_flags.h"
#include "game/scoring_code.h"

namespace tp::dice_bits {

inline constexpr unsigned kAllPlaces = PlaceFlags::kAll;

namespace plain {

inline unsigned placesWith(const std::array<ScoringCode, 6>& codes, ScoringCode code) {
  unsigned places = 0;
  for (unsigned i = 0; i < 6; ++i) places |= (codes[i] == code ? 1u : 0u) << i;
  return places;
}

inline int placeCount(unsigned places) {
  int count = 0;
  for (unsigned i = 0; i < 6; ++i) count += (places >> i & 1u) != 0 ? 1 : 0;
  return count;
}

inline int firstPlace(unsigned places) {
  int place = 0;
  while ((places >> place & 1u) == 0) ++place;
  return place;
}

// Bit i from bit 0 of byte i.
inline unsigned gather(uint64_t lowBits) {
  unsigned places = 0;
  for (unsigned i = 0; i < 6; ++i) places |= static_cast<unsigned>(lowBits >> (8 * i) & 1u) << i;
  return places;
}

// The first n values sorted as the rules sort a roll: passes over the first
// n that exchange each pair of neighbours whose right one is smaller, each
// pass one place shorter, until a pass exchanges nothing.
inline void sortFirst(std::array<int16_t, 6>& values, int n) {
  for (int last = n - 1; last > 0; --last) {
    bool exchanged = false;
    for (int j = 0; j < last; ++j) {
      if (values[j + 1] < values[j]) {
        std::swap(values[j], values[j + 1]);
        exchanged = true;
      }
    }
    if (!exchanged) return;
  }
}

// The first n values, 0 at the places after them.
inline std::array<int16_t, 6> firstOf(const std::array<int16_t, 6>& values, int n) {
  std::array<int16_t, 6> row{};
  for (int i = 0; i < n; ++i) row[i] = values[i];
  return row;
}

}  // namespace plain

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

inline constexpr uint64_t kLowBits = 0x0000010101010101u;  // bit 0 of each of the six bytes

// plain::gather. Byte i times 2^(56 - 7i) lands at bit 56 + i; the other
// products fall below bit 56 on bits of their own, so nothing carries.
inline unsigned gather(uint64_t lowBits) {
  constexpr uint64_t kGather = 0x0102040810200000u;
  return static_cast<unsigned>((lowBits * kGather) >> 56) & kAllPlaces;
}

// plain::placesWith, in arithmetic on one 64-bit number: what processors
// without SSE2 run.
inline unsigned placesWithInWord(const std::array<ScoringCode, 6>& codes, ScoringCode code) {
  constexpr uint64_t kSevenBits = 0x7F7F7F7F7F7F7F7Fu;
  const uint64_t x = bytesOf(codes) ^ (kLowBits * static_cast<unsigned char>(code.letter()));
  // The top bit of each byte that is zero, exactly (no borrow reaches a neighbour).
  const uint64_t zero = ~(((x & kSevenBits) + kSevenBits) | x | kSevenBits);
  return gather((zero >> 7) & kLowBits);
}

// plain::placesWith: one byte comparison of all six places at once where the
// processor has it (SSE2, on every x86-64), else placesWithInWord.
inline unsigned placesWith(const std::array<ScoringCode, 6>& codes, ScoringCode code) {
#if defined(__SSE2__)
  const __m128i row = _mm_cvtsi64_si128(static_cast<long long>(bytesOf(codes)));
  const __m128i same = _mm_cmpeq_epi8(row, _mm_set1_epi8(code.letter()));
  return static_cast<unsigned>(_mm_movemask_epi8(same)) & kAllPlaces;
#else
  return placesWithInWord(codes, code);
#endif
}

// plain::firstPlace, for a mask that is not empty.
inline int firstPlace(unsigned places) { return __builtin_ctz(places); }

// Calls `f(place)` for each place of the mask, first to last.
template <class F>
inline void forEachPlace(unsigned places, F&& f) {
  for (; places != 0; places &= places - 1) f(firstPlace(places));
}

// plain::placeCount. A table, as std::popcount is a dozen instructions on the
// baseline x86-64 target, which has no POPCNT.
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

// By a number of places n (0 to 6): all ones for the first n places, else
// zero, masks that pick the first n values instead of comparing each place with n.
inline constexpr auto kFirstPlaces = [] {
  std::array<std::array<int16_t, 6>, 7> table{};
  for (size_t n = 0; n <= 6; ++n) {
    for (size_t i = 0; i < n; ++i) table[n][i] = -1;
  }
  return table;
}();

// plain::firstOf, for n from 0 to 6: the row as one eight-byte and one
// four-byte number, so two ANDs with the mask of the first n places instead of six.
inline std::array<int16_t, 6> firstOf(const std::array<int16_t, 6>& values, int n) {
  const std::array<int16_t, 6>& keep = kFirstPlaces[static_cast<size_t>(n)];
  uint64_t low, keepLow;
  uint32_t high, keepHigh;
  std::memcpy(&low, values.data(), 8);
  std::memcpy(&high, values.data() + 4, 4);
  std::memcpy(&keepLow, keep.data(), 8);
  std::memcpy(&keepHigh, keep.data() + 4, 4);
  low &= keepLow;
  high &= keepHigh;
  std::array<int16_t, 6> row;
  std::memcpy(row.data(), &low, 8);
  std::memcpy(row.data() + 4, &high, 4);
  return row;
}

// What sortFirst adds to the value of each place past the first n: place i
// gets (8 + i) * 65536, above any 16-bit value and below the next place's.
inline constexpr auto kUnusedRaise = [] {
  std::array<std::array<int32_t, 6>, 7> table{};
  for (size_t n = 0; n <= 6; ++n) {
    for (size_t i = n; i < 6; ++i) table[n][i] = static_cast<int32_t>((8 + i) << 16);
  }
  return table;
}();

// plain::sortFirst, for n from 0 to 6, by the twelve compare-exchanges of a
// sorting network for six, in five layers. Nothing here branches on the
// values (the exchanges compile to conditional moves, the places to sort are
// chosen by a table). Each place past the first n joins the sort raised above
// every value by a step of its own, larger for a later place, so the network
// leaves it where it was; cutting the raise off gives it back.
inline void sortFirst(std::array<int16_t, 6>& values, int n) {
  const std::array<int32_t, 6>& raise = kUnusedRaise[static_cast<size_t>(n)];
  const auto in = [&](size_t i) { return values[i] + raise[i]; };
  int32_t v0 = in(0), v1 = in(1), v2 = in(2), v3 = in(3), v4 = in(4), v5 = in(5);
  const auto exchange = [](int32_t& a, int32_t& b) {
    const int32_t low = a < b ? a : b;
    const int32_t high = a < b ? b : a;
    a = low;
    b = high;
  };
  exchange(v0, v5), exchange(v1, v3), exchange(v2, v4);
  exchange(v1, v2), exchange(v3, v4);
  exchange(v0, v3), exchange(v2, v5);
  exchange(v0, v1), exchange(v2, v3), exchange(v4, v5);
  exchange(v1, v2), exchange(v3, v4);
  // The low 16 bits are the value, or the unused place's own value.
  const auto out = [&](size_t i, int32_t v) { values[i] = static_cast<int16_t>(v); };
  out(0, v0), out(1, v1), out(2, v2), out(3, v3), out(4, v4), out(5, v5);
}

}  // namespace tp::dice_bits
