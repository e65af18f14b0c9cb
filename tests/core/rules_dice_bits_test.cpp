// The six places as bits: every answer against a loop over the places, for
// rows that mix every code (and stray bytes a loop would simply compare).

#include <array>
#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

#include "game/dice_bits.h"

namespace tp {
namespace {

using namespace dice_bits;

// A row of codes from six bytes, as a stray write could leave them.
std::array<ScoringCode, 6> codesOf(const std::array<uint8_t, 6>& bytes) {
  std::array<ScoringCode, 6> codes;
  std::memcpy(codes.data(), bytes.data(), 6);
  return codes;
}

TEST(DiceBits, PlacesWithACodeMatchAComparisonPlaceByPlace) {
  // Every code, the bytes next to '0' and '#', and the extremes.
  const std::array<uint8_t, 10> values = {'0', '#', '1', '5', 'a', 'z', '/', '1' ^ 0x80, 0x00, 0xFF};
  const std::array<ScoringCode, 4> probes = {ScoringCode::nothing(), ScoringCode::noDie(), ScoringCode::single(1),
                                             ScoringCode::ofAKind(3, 2)};
  uint32_t state = 12345;
  for (int round = 0; round < 20000; ++round) {
    std::array<uint8_t, 6> bytes;
    for (uint8_t& b : bytes) {
      state = state * 1664525u + 1013904223u;
      b = values[(state >> 24) % values.size()];
    }
    const auto codes = codesOf(bytes);
    for (const ScoringCode probe : probes) {
      unsigned expected = 0;
      for (unsigned i = 0; i < 6; ++i) expected |= (codes[i] == probe ? 1u : 0u) << i;
      ASSERT_EQ(placesWith(codes, probe), expected) << "round " << round << ", code " << probe.text();
    }
  }
}

TEST(DiceBits, PlacesSetAndTheirCountForEveryRow) {
  for (unsigned mask = 0; mask < 64; ++mask) {
    std::array<bool, 6> row{};
    int count = 0;
    for (unsigned i = 0; i < 6; ++i) {
      row[i] = (mask >> i & 1u) != 0;
      count += row[i] ? 1 : 0;
    }
    EXPECT_EQ(placesSet(row), mask);
    EXPECT_EQ(placeCount(mask), count);
  }
}

}  // namespace
}  // namespace tp
