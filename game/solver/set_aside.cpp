#include "game/solver/set_aside.h"

#include <algorithm>

#include "game/scoring.h"

namespace tp::solver {

ScoringGroups scoringGroups(std::span<const DieInPlay> inPlay) {
  ScoringGroups g;
  std::array<ScoringCode, 6> codes{};
  g.inPlay = static_cast<int>(inPlay.size());
  for (const DieInPlay& die : inPlay) {
    if (!die.code.scores()) {
      g.nonScorer = true;
      continue;
    }
    ++g.scorers;
    int i = 0;
    while (i < g.count && codes[i] != die.code) ++i;
    if (i == g.count) {
      codes[i] = die.code;
      g.singles[i] = die.code.isSingle();
      g.points[i] = pointsFor(die.code);
      ++g.count;
    }
    ++g.dice[i];
  }
  return g;
}

std::vector<SetAside> legalSetAsides(std::span<const DieInPlay> inPlay, bool tookFromThisRoll) {
  std::vector<SetAside> ways;
  forEachLegalSetAside(scoringGroups(inPlay), tookFromThisRoll,
                       [&](int32_t, int, int, const WayKey& key) { ways.push_back(setAsideOf(inPlay, key)); });
  return ways;
}

// The dice of each group in play order; singles taken first to last, any
// other group whole and clicked by its first die.
SetAside setAsideOf(std::span<const DieInPlay> inPlay, const WayKey& key) {
  const ScoringGroups g = scoringGroups(inPlay);
  std::array<ScoringCode, 6> codes{};
  int groups = 0;
  std::array<int, 6> seen{};
  SetAside way;
  for (const DieInPlay& die : inPlay) {
    if (!die.code.scores()) continue;
    int i = 0;
    while (i < groups && codes[i] != die.code) ++i;
    if (i == groups) codes[groups++] = die.code;
    if (seen[i]++ >= key.taken[i]) continue;
    way.taken.push_back(die);
    if (g.singles[i]) {
      way.points += g.points[i];
      way.clicks.push_back(die.place);
    } else if (seen[i] == 1) {
      way.points += g.points[i];
      way.clicks.push_back(die.place);
    }
  }
  way.diceLeft = g.inPlay - static_cast<int>(way.taken.size());
  std::sort(way.taken.begin(), way.taken.end(),
            [](const DieInPlay& a, const DieInPlay& b) { return a.place < b.place; });
  std::sort(way.clicks.begin(), way.clicks.end());
  return way;
}

}  // namespace tp::solver
