#include "game/scoring.h"

#include <algorithm>
#include <cstring>

#include "game/game_state.h"

namespace tp {

namespace {

// The points of a group by the letter of its code (the codes' letters are ASCII).
constexpr std::array<int32_t, 128> kPoints = [] {
  std::array<int32_t, 128> table{};
  table['1'] = 100;
  table['5'] = 50;
  table['y'] = 1500;
  table['z'] = 500;
  // "a" to "x": three of a face is 100 times the face (three 1s: 1000);
  // four, five and six are two, four and eight times that.
  for (int n = 0; n < 24; ++n) {
    const int face = n % 6 + 1;
    const int count = n / 6 + 3;
    const int32_t triple = face == 1 ? 1000 : 100 * face;
    table[static_cast<size_t>('a' + n)] = triple << (count - 3);
  }
  return table;
}();

}  // namespace

// A table, not a switch: the codes clicked follow the random faces.
int32_t pointsFor(ScoringCode code) { return kPoints[static_cast<unsigned char>(code.letter()) & 0x7Fu]; }

namespace {

// The index of a value: 1-6 a face, 7 no die, 0 any other value. Values past
// the table's end read its last entry, 0, so the look-up needs no branch.
constexpr std::array<uint8_t, 128> kSlotOf = [] {
  std::array<uint8_t, 128> table{};
  for (uint8_t face = 1; face <= 6; ++face) table[face] = face;
  table[kNoDie] = 7;
  return table;
}();

// The code of a die by whether the roll had six dice, how many dice show its
// face (0 to 7) and its index: one entry of 2 x 8 x 8. Outside a straight and
// three pairs a die's code follows from its face's count alone; six of a kind
// only counts in a roll of six dice, otherwise the face scores as a single die.
constexpr std::array<char, 128> kCodeByCount = [] {
  std::array<char, 128> table{};
  for (int six = 0; six <= 1; ++six) {
    for (int n = 0; n < 8; ++n) {
      const int counted = n == 6 && six == 0 ? 1 : n;
      for (int slot = 0; slot < 8; ++slot) {
        ScoringCode code = ScoringCode::nothing();
        if (slot == 7) code = ScoringCode::noDie();
        else if (slot >= 1 && counted >= 3 && counted <= 6) code = ScoringCode::ofAKind(counted, slot);
        else if (slot == 1 || slot == 5) code = ScoringCode::single(slot);
        table[static_cast<size_t>(six * 64 + n * 8 + slot)] = code.letter();
      }
    }
  }
  return table;
}();

}  // namespace

// The rules overwrite each other in a fixed order; since a straight and three
// pairs take all six dice and the of-a-kind rules test exact counts, each die's
// code follows from its face's count alone, which is what is computed here:
// the counts of all faces at once, then one table look-up for each die. The
// codes are gathered in one number, so that they leave in a register.
std::array<ScoringCode, 6> scoreRoll(const std::array<int16_t, 6>& values, uint8_t numDice) {
  std::array<unsigned, 6> slots;
  // The counts of the eight indexes as four-bit fields of one number: no
  // stores and loads between counting and reading.
  uint64_t counts = 0;
  for (size_t i = 0; i < 6; ++i) {
    slots[i] = kSlotOf[std::min<unsigned>(static_cast<uint16_t>(values[i]), kSlotOf.size() - 1)];
    counts += uint64_t{1} << (4 * slots[i]);
  }
  constexpr uint64_t kFaces = 0x0FFFFFF0;
  const bool six = numDice == 6;
  const bool straight = six && (counts & kFaces) == 0x01111110;
  // Every face twice or not at all: no count has its 1 or 4 bit set.
  const bool threePairs = six && (counts & 0x05555550) == 0;

  const char* const byCount = kCodeByCount.data() + (six ? 64 : 0);
  uint64_t letters = 0;
  for (size_t i = 0; i < 6; ++i) {
    const unsigned n = (counts >> (4 * slots[i])) & 0x7;
    letters |= uint64_t{static_cast<unsigned char>(byCount[n * 8 + slots[i]])} << (8 * i);
  }
  if (straight || threePairs) [[unlikely]] {
    const char allSix = (straight ? ScoringCode::straight() : ScoringCode::threePairs()).letter();
    for (size_t i = 0; i < 6; ++i) {
      if (slots[i] >= 1 && slots[i] <= 6) {
        letters = (letters & ~(uint64_t{0xFF} << (8 * i))) | uint64_t{static_cast<unsigned char>(allSix)} << (8 * i);
      }
    }
  }
  std::array<ScoringCode, 6> codes;
  static_assert(sizeof codes == 6);
  std::memcpy(static_cast<void*>(codes.data()), &letters, sizeof codes);
  return codes;
}

}  // namespace tp
