// The rules' speed machinery against its plain statements (game/dice_bits.h),
// over every input where the inputs are few, and rows of flags kept as bits.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/dice_bits.h"
#include "game/place_flags.h"

namespace tp {
namespace {

using namespace dice_bits;

// Calls f(row) for every row of six values drawn from `alphabet`.
template <class T, size_t N, class F>
void forEveryRow(const std::array<T, N>& alphabet, F&& f) {
  std::array<size_t, 6> digit{};
  for (;;) {
    std::array<T, 6> row;
    for (size_t i = 0; i < 6; ++i) row[i] = alphabet[digit[i]];
    f(row);
    size_t i = 0;
    while (i < 6 && ++digit[i] == N) digit[i++] = 0;
    if (i == 6) return;
  }
}

// A row of codes from six bytes, as a stray write could leave them.
std::array<ScoringCode, 6> codesOf(const std::array<uint8_t, 6>& bytes) {
  std::array<ScoringCode, 6> codes;
  std::memcpy(codes.data(), bytes.data(), 6);
  return codes;
}

// Every row of bytes the codes take (and the bytes beside '0' and '#', the
// probe's own with its top bit set, and the extremes) against every probe:
// the word arithmetic borrows and carries across bytes only where it is wrong.
TEST(DiceBits, PlacesWithACodeMatchAComparisonPlaceByPlaceOnEveryRowOfTheseBytes) {
  const std::array<uint8_t, 10> bytes = {'0', '#', '1', '5', 'a', 'z', '/', '1' ^ 0x80, 0x00, 0xFF};
  const std::array<ScoringCode, 4> probes = {ScoringCode::nothing(), ScoringCode::noDie(), ScoringCode::single(1),
                                             ScoringCode::ofAKind(3, 1)};
  int wrong = 0;
  forEveryRow(bytes, [&](const std::array<uint8_t, 6>& row) {
    const auto codes = codesOf(row);
    for (const ScoringCode probe : probes) {
      const unsigned expected = plain::placesWith(codes, probe);
      if ((placesWith(codes, probe) != expected || placesWithInWord(codes, probe) != expected) && wrong++ < 5) {
        std::string shown;
        for (const uint8_t b : row) shown += std::to_string(b) + " ";
        ADD_FAILURE() << "bytes " << shown << "for code " << probe.text();
      }
    }
  });
  EXPECT_EQ(wrong, 0);
}

TEST(DiceBits, EveryMaskCountsGathersAndListsItsPlacesAsALoopDoes) {
  for (unsigned mask = 0; mask < 64; ++mask) {
    EXPECT_EQ(placeCount(mask), plain::placeCount(mask)) << mask;
    EXPECT_EQ(placeCount(mask | 0x1C0u), plain::placeCount(mask)) << "bits past the six places are not counted";
    uint64_t lowBits = 0;
    for (unsigned i = 0; i < 6; ++i) lowBits |= uint64_t{mask >> i & 1u} << (8 * i);
    EXPECT_EQ(gather(lowBits), mask);
    EXPECT_EQ(plain::gather(lowBits), mask);
    std::vector<int> listed;
    forEachPlace(mask, [&](int place) { listed.push_back(place); });
    std::vector<int> expected;
    for (int i = 0; i < 6; ++i) {
      if ((mask >> i & 1u) != 0) expected.push_back(i);
    }
    EXPECT_EQ(listed, expected) << mask;
    if (mask != 0) {
      EXPECT_EQ(firstPlace(mask), plain::firstPlace(mask)) << mask;
    }
  }
}

// The sorting network compares only, so rows over seven distinct values show
// it every order six values can stand in; the extremes of 16 bits show that
// the raise of the places after the first n never overflows into the sort.
const std::array<int16_t, 7> kValues = {-32768, -1, 0, 1, 6, 99, 32767};

TEST(DiceBits, SortingTheFirstNValuesMatchesTheRulesPassesOfExchangesOnEveryRow) {
  int wrong = 0;
  forEveryRow(kValues, [&](const std::array<int16_t, 6>& row) {
    for (int n = 0; n <= 6; ++n) {
      std::array<int16_t, 6> fast = row;
      std::array<int16_t, 6> expected = row;
      sortFirst(fast, n);
      plain::sortFirst(expected, n);
      if (fast != expected && wrong++ < 5) {
        ADD_FAILURE() << "row " << row[0] << " " << row[1] << " " << row[2] << " " << row[3] << " " << row[4] << " "
                      << row[5] << ", first " << n;
      }
    }
  });
  EXPECT_EQ(wrong, 0);
}

TEST(DiceBits, TheFirstNValuesMatchACopyPlaceByPlaceOnEveryRow) {
  int wrong = 0;
  forEveryRow(kValues, [&](const std::array<int16_t, 6>& row) {
    for (int n = 0; n <= 6; ++n) {
      if (firstOf(row, n) != plain::firstOf(row, n) && wrong++ < 5) ADD_FAILURE() << "first " << n;
    }
  });
  EXPECT_EQ(wrong, 0);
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
