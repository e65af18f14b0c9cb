#include "game/scoring.h"

namespace tp {

int32_t pointsFor(ScoringCode code) {
  if (code.isNothing() || code.isNoDie()) return 0;
  switch (code.letter()) {
    case '1': return 100;
    case '5': return 50;
    case 'y': return 1500;
    case 'z': return 500;
    default: break;
  }
  // "a" to "x": three of a face is 100 times the face (three 1s: 1000);
  // four, five and six are two, four and eight times that.
  const int n = code.letter() - 'a';
  const int face = n % 6 + 1;
  const int count = n / 6 + 3;
  const int32_t triple = face == 1 ? 1000 : 100 * face;
  return triple << (count - 3);
}

// The rules overwrite each other in a fixed order; since a straight and three
// pairs take all six dice and the of-a-kind rules test exact counts, each die's
// code follows from its face's count alone, which is what is computed here.
std::array<ScoringCode, 6> scoreRoll(const std::array<int16_t, 6>& values, uint8_t numDice) {
  std::array<int, 7> count{};
  for (int16_t v : values) {
    if (v >= 1 && v <= 6) ++count[v];
  }
  bool straight = numDice == 6;
  bool threePairs = numDice == 6;
  for (int f = 1; f <= 6; ++f) {
    straight = straight && count[f] == 1;
    threePairs = threePairs && (count[f] == 0 || count[f] == 2);
  }

  std::array<ScoringCode, 6> codes;
  for (int i = 0; i < 6; ++i) {
    const int face = values[i];
    if (face == 99) {
      codes[i] = ScoringCode::noDie();
    } else if (face < 1 || face > 6) {
      codes[i] = ScoringCode::nothing();
    } else if (straight) {
      codes[i] = ScoringCode::straight();
    } else if (threePairs) {
      codes[i] = ScoringCode::threePairs();
    } else if ((count[face] == 6 && numDice == 6) || (count[face] >= 3 && count[face] <= 5)) {
      codes[i] = ScoringCode::ofAKind(count[face], face);
    } else if (face == 1 || face == 5) {
      codes[i] = ScoringCode::single(face);
    } else {
      codes[i] = ScoringCode::nothing();
    }
  }
  return codes;
}

}  // namespace tp
