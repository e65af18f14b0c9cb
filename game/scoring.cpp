#include "game/scoring.h"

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

// The code of a die by how many dice show its face (0 to 6) and its index:
// 1-6 a face, 0 any other value, 7 no die. Outside a straight and three
// pairs a die's code follows from its face's count alone.
constexpr std::array<std::array<ScoringCode, 8>, 7> kByCount = [] {
  std::array<std::array<ScoringCode, 8>, 7> table{};
  for (int n = 0; n <= 6; ++n) {
    table[n][0] = ScoringCode::nothing();
    table[n][7] = ScoringCode::noDie();
    for (int face = 1; face <= 6; ++face) {
      table[n][face] = n >= 3                     ? ScoringCode::ofAKind(n, face)
                       : (face == 1 || face == 5) ? ScoringCode::single(face)
                                                  : ScoringCode::nothing();
    }
  }
  return table;
}();

// A count as the table reads it, by whether the roll had six dice: six of a
// kind only counts in a roll of six dice; otherwise the face scores as a
// single die would.
constexpr std::array<std::array<uint8_t, 16>, 2> kCountRead = [] {
  std::array<std::array<uint8_t, 16>, 2> table{};
  for (uint8_t n = 0; n <= 6; ++n) table[0][n] = table[1][n] = n;
  table[0][6] = 1;
  return table;
}();

}  // namespace

// The rules overwrite each other in a fixed order; since a straight and three
// pairs take all six dice and the of-a-kind rules test exact counts, each die's
// code follows from its face's count alone, which is what is computed here:
// the counts of all faces at once, then one table look-up for each die.
std::array<ScoringCode, 6> scoreRoll(const std::array<int16_t, 6>& values, uint8_t numDice) {
  // Index 1-6 a face, 7 no die, 0 any other value.
  const auto slotOf = [](int16_t v) { return static_cast<unsigned>(v - 1) < 6u ? v : v == kNoDie ? 7 : 0; };
  // The counts of the eight indexes as four-bit fields of one number: no
  // stores and loads between counting and reading.
  std::array<unsigned, 6> slots;
  uint64_t counts = 0;
  for (size_t i = 0; i < 6; ++i) {
    slots[i] = static_cast<unsigned>(slotOf(values[i]));
    counts += uint64_t{1} << (4 * slots[i]);
  }
  constexpr uint64_t kFaces = 0x0FFFFFF0;
  const bool straight = numDice == 6 && (counts & kFaces) == 0x01111110;
  // Every face twice or not at all: no count has its 1 or 4 bit set.
  const bool threePairs = numDice == 6 && (counts & 0x05555550) == 0;

  const std::array<uint8_t, 16>& read = kCountRead[numDice == 6 ? 1 : 0];
  std::array<ScoringCode, 6> codes;
  for (size_t i = 0; i < 6; ++i) {
    const unsigned n = read[(counts >> (4 * slots[i])) & 0xF];
    codes[i] = kByCount[n][slots[i]];
  }
  if (straight || threePairs) [[unlikely]] {
    const ScoringCode allSix = straight ? ScoringCode::straight() : ScoringCode::threePairs();
    for (size_t i = 0; i < 6; ++i) {
      if (slots[i] >= 1 && slots[i] <= 6) codes[i] = allSix;
    }
  }
  return codes;
}

}  // namespace tp
