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

std::array<ScoringCode, 6> scoreRoll(const std::array<int16_t, 6>& values, uint8_t numDice) {
  std::array<ScoringCode, 6> codes;
  codes.fill(ScoringCode::nothing());
  std::array<int, 7> count{};
  for (int i = 0; i < 6; ++i) {
    if (values[i] == 99) codes[i] = ScoringCode::noDie();
    else if (values[i] >= 1 && values[i] <= 6) ++count[values[i]];
  }

  const auto giveFace = [&](int face, ScoringCode code) {
    for (int i = 0; i < 6; ++i) {
      if (values[i] == face) codes[i] = code;
    }
  };

  if (numDice == 6) {
    bool straight = true;
    bool threePairs = true;
    for (int f = 1; f <= 6; ++f) {
      straight = straight && count[f] == 1;
      threePairs = threePairs && (count[f] == 0 || count[f] == 2);
    }
    if (straight) codes.fill(ScoringCode::straight());
    if (threePairs) codes.fill(ScoringCode::threePairs());
    for (int f = 1; f <= 6; ++f) {
      if (count[f] == 6) giveFace(f, ScoringCode::ofAKind(6, f));
    }
  }
  for (int n = 3; n <= 5; ++n) {
    for (int f = 1; f <= 6; ++f) {
      if (count[f] == n) giveFace(f, ScoringCode::ofAKind(n, f));
    }
  }
  for (int i = 0; i < 6; ++i) {
    if (codes[i].isNothing() && (values[i] == 1 || values[i] == 5)) codes[i] = ScoringCode::single(values[i]);
  }
  return codes;
}

}  // namespace tp
