#include "game/solver/set_aside.h"

#include <algorithm>

#include "game/scoring.h"

namespace tp::solver {

namespace {

// The dice of one scoring code. Singles may be taken one by one, any other
// group only whole.
struct CodeGroup {
  std::vector<DieInPlay> dice;
  bool singles = false;
};

std::vector<CodeGroup> groupByCode(std::span<const DieInPlay> inPlay) {
  std::vector<CodeGroup> groups;
  for (const DieInPlay& die : inPlay) {
    if (!die.code.scores()) continue;
    auto same =
        std::find_if(groups.begin(), groups.end(), [&](const CodeGroup& g) { return g.dice.front().code == die.code; });
    if (same == groups.end())
      groups.push_back({{die}, die.code.isSingle()});
    else
      same->dice.push_back(die);
  }
  return groups;
}

}  // namespace

std::vector<SetAside> legalSetAsides(std::span<const DieInPlay> inPlay, bool tookFromThisRoll) {
  const std::vector<CodeGroup> groups = groupByCode(inPlay);
  const bool nonScorerInPlay =
      std::any_of(inPlay.begin(), inPlay.end(), [](const DieInPlay& d) { return !d.code.scores(); });
  int scorersInPlay = 0;
  for (const CodeGroup& g : groups) scorersInPlay += static_cast<int>(g.dice.size());
  // A group of singles may give 0 to all of its dice; any other group none or all.
  const auto options = [&](size_t g) { return groups[g].singles ? groups[g].dice.size() + 1 : 2; };
  const auto diceTaken = [&](size_t g, size_t option) {
    return groups[g].singles ? option : option * groups[g].dice.size();
  };

  std::vector<SetAside> ways;
  std::vector<size_t> option(groups.size(), 0);
  for (;;) {
    SetAside way;
    int scorersTaken = 0;
    for (size_t g = 0; g < groups.size(); ++g) {
      const size_t n = diceTaken(g, option[g]);
      if (n == 0) continue;
      scorersTaken += static_cast<int>(n);
      const auto& dice = groups[g].dice;
      way.taken.insert(way.taken.end(), dice.begin(), dice.begin() + static_cast<std::ptrdiff_t>(n));
      if (groups[g].singles) {
        way.points += static_cast<int32_t>(n) * pointsFor(dice.front().code);
        for (size_t i = 0; i < n; ++i) way.clicks.push_back(dice[i].place);
      } else {
        way.points += pointsFor(dice.front().code);
        way.clicks.push_back(dice.front().place);
      }
    }
    way.diceLeft = static_cast<int>(inPlay.size()) - scorersTaken;
    const bool takesSomething = scorersTaken > 0 || tookFromThisRoll;
    const bool leavesAChoice = nonScorerInPlay || scorersTaken == scorersInPlay;
    if (takesSomething && leavesAChoice) {
      std::sort(way.taken.begin(), way.taken.end(),
                [](const DieInPlay& a, const DieInPlay& b) { return a.place < b.place; });
      std::sort(way.clicks.begin(), way.clicks.end());
      ways.push_back(std::move(way));
    }
    // Next combination, the last group counting fastest.
    size_t g = groups.size();
    for (; g > 0; --g) {
      if (++option[g - 1] < options(g - 1)) break;
      option[g - 1] = 0;
    }
    if (g == 0) return ways;
  }
}

}  // namespace tp::solver
