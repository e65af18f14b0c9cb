#pragma once
// The ways to set dice aside from a roll, as a person can: by clicking whole
// scoring groups (a single 1 or 5 is a group of its own; three to six of a
// kind, a straight and three pairs go together). The codes come from the one
// scoring of the game; this file only combines them.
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

// The scoring groups of the dice in play, one per code, in the order their
// codes first appear: what the ways are made of.
struct ScoringGroups {
  int count = 0;
  std::array<uint8_t, 6> dice{};    // dice of the group
  std::array<bool, 6> singles{};    // a group of single 1s or 5s, taken die by die
  std::array<int32_t, 6> points{};  // per die for singles, for the whole group otherwise
  int scorers = 0;                  // dice in all groups
  int inPlay = 0;
  bool nonScorer = false;  // some die in play scores nothing
};
ScoringGroups scoringGroups(std::span<const DieInPlay> inPlay);

// One way: how many dice it takes from each group.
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
      const int n = g.singles[i] ? key.taken[i] : (key.taken[i] ? g.dice[i] : 0);
      taken += n;
      points += g.singles[i] ? n * g.points[i] : (n ? g.points[i] : 0);
    }
    // Something taken from the roll, and either no die left or one that scores nothing.
    if ((taken > 0 || tookFromThisRoll) && (g.nonScorer || taken == g.scorers)) {
      WayKey whole = key;
      for (int i = 0; i < g.count; ++i) {
        if (!g.singles[i] && whole.taken[i]) whole.taken[i] = g.dice[i];
      }
      visit(points, g.inPlay - taken, taken, whole);
    }
    // Next combination, the last group counting fastest.
    int i = g.count;
    for (; i > 0; --i) {
      const int options = g.singles[i - 1] ? g.dice[i - 1] + 1 : 2;
      if (++key.taken[i - 1] < options) break;
      key.taken[i - 1] = 0;
    }
    if (i == 0) return;
  }
}
SetAside setAsideOf(std::span<const DieInPlay> inPlay, const WayKey& key);

}  // namespace tp::solver
