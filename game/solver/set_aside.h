#pragma once
// The ways to set dice aside from a roll, as a person can: by clicks, each
// taking what the die click of the rules takes (game/click_group.h). The
// codes come from the one scoring of the game and the clicks from the one
// statement of what a click takes; this file only combines them.
//
// A way is legal when it takes at least one die from the roll (unless some
// were taken from it already) and leaves either no die or at least one die
// that scores nothing: while every die left in the row scores, the game makes
// the player go on setting dice aside.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "game/scoring_code.h"

namespace tp::solver {

// A die still in the rolling row: its place (0-5), face and scoring code.
struct DieInPlay {
  int place;
  int face;
  ScoringCode code;
};

struct SetAside {
  std::vector<DieInPlay> taken;  // in place order; empty: take nothing more
  int32_t points = 0;
  int diceLeft = 0;  // dice left in the rolling row; 0 means all six must be rolled
  // One place to click per group: a click on any die of a group takes it whole.
  std::vector<int> clicks;
};

// Every distinct legal way, each once (two single 1s give "one 1" and "both 1s").
std::vector<SetAside> legalSetAsides(std::span<const DieInPlay> inPlay, bool tookFromThisRoll);

// The dice in play as clicks take them, one entry per scoring code in the
// order the codes first appear: how many clicks on dice of that code take
// something, and what each takes. Those clicks are alike (two single 1s), so
// a way is how many of them it makes, and each distinct way comes once.
struct ScoringGroups {
  int count = 0;
  std::array<ScoringCode, 6> codes{};
  std::array<uint8_t, 6> clicks{};  // click groups of the code
  std::array<uint8_t, 6> dice{};    // dice each click takes
  std::array<int32_t, 6> points{};  // points each click adds
  int scorers = 0;                  // dice in all groups
  int inPlay = 0;
  bool nonScorer = false;  // some die in play scores nothing
};
ScoringGroups scoringGroups(std::span<const DieInPlay> inPlay);

// One way: how many clicks it makes on dice of each code.
struct WayKey {
  std::array<uint8_t, 6> taken{};
};

// The same ways in the same order as legalSetAsides, without building them:
// visit(points, diceLeft, diceTaken, key) for each. setAsideOf builds one.
template <class Visit>
void forEachLegalSetAside(const ScoringGroups& g, bool tookFromThisRoll, Visit&& visit) {
  WayKey key;
  for (;;) {
    int taken = 0;
    int32_t points = 0;
    for (int i = 0; i < g.count; ++i) {
      taken += key.taken[i] * g.dice[i];
      points += key.taken[i] * g.points[i];
    }
    // Something taken from the roll, and either no die left or one that scores nothing.
    if ((taken > 0 || tookFromThisRoll) && (g.nonScorer || taken == g.scorers))
      visit(points, g.inPlay - taken, taken, key);
    // Next combination, the last code counting fastest.
    int i = g.count;
    for (; i > 0; --i) {
      if (++key.taken[i - 1] <= g.clicks[i - 1]) break;
      key.taken[i - 1] = 0;
    }
    if (i == 0) return;
  }
}
SetAside setAsideOf(std::span<const DieInPlay> inPlay, const WayKey& key);

}  // namespace tp::solver
