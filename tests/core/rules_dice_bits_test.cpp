// The six places as bits: every answer against a loop over the places, for
// rows that mix every code (and stray bytes a loop would simply compare),
// and rows of flags kept as bits.

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "game/dice_bits.h"
#include "game/place_flags.h"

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

// Every row of six flags, written place by place, reads back the same place
// by place, in order, and as its mask and count.
TEST(PlaceFlags, EveryRowWrittenPlaceByPlaceReadsBackAsItsMask) {
  for (unsigned mask = 0; mask < 64; ++mask) {
    PlaceFlags row;
    row.fill(true);  // every place is written below, so the start must not show through
    int count = 0;
    for (unsigned i = 0; i < 6; ++i) {
      row[i] = (mask >> i & 1u) != 0;
      count += (mask >> i & 1u) != 0 ? 1 : 0;
    }
    EXPECT_EQ(row.mask(), mask);
    EXPECT_EQ(row, PlaceFlags::fromMask(mask));
    EXPECT_EQ(placeCount(row.mask()), count);
    EXPECT_EQ(std::vector<bool>(row.begin(), row.end()),
              std::vector<bool>({(mask & 1u) != 0, (mask & 2u) != 0, (mask & 4u) != 0, (mask & 8u) != 0,
                                 (mask & 16u) != 0, (mask & 32u) != 0}));
  }
  EXPECT_EQ(PlaceFlags::first(0).mask(), 0u);
  EXPECT_EQ(PlaceFlags::first(4).mask(), 0x0Fu);
  EXPECT_EQ(PlaceFlags::first(6).mask(), 0x3Fu);
  EXPECT_EQ(PlaceFlags::fromMask(0xFF).mask(), 0x3Fu) << "bits past the six places are not kept";
  EXPECT_EQ((PlaceFlags{true, false, true}).mask(), 0x05u);
}

}  // namespace
}  // namespace tp
