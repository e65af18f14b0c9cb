/*
 * Lists the distinct rolls of one to six dice and rates each through scoreRoll and legalSetAsides,
 * so the solver's sums follow the same scoring rules as the board. The tables are built on the
 * first call and kept; farkleWays sums over the lists of rollOutcomes. A dice count outside 1 to 6
 * is clamped, and entry 0 of both tables is never returned.
 */
#include "game/solver/roll_outcomes.h"

#include <algorithm>

#include "game/scoring.h"
#include "game/solver/set_aside.h"

namespace tp::solver {

namespace {

uint32_t factorial(int n) { return n <= 1 ? 1 : static_cast<uint32_t>(n) * factorial(n - 1); }

RollOutcome outcomeOf(const std::array<int, 6>& faces, int dice) {
  RollOutcome outcome;
  outcome.faces = faces;
  std::array<int, 7> count{};
  for (int i = 0; i < dice; ++i) ++count[faces[i]];
  // The orderings of a multiset: 1, 1, 5 gives 3! / 2! = 3. Each division comes out even.
  outcome.ways = factorial(dice);
  for (int f = 1; f <= 6; ++f) outcome.ways /= factorial(count[f]);

  std::array<int16_t, 6> values{};
  values.fill(99);
  for (int i = 0; i < dice; ++i) values[i] = static_cast<int16_t>(faces[i]);
  const std::array<ScoringCode, 6> codes = scoreRoll(values, static_cast<uint8_t>(dice));
  std::vector<DieInPlay> inPlay;
  for (int i = 0; i < dice; ++i) inPlay.push_back({i, faces[i], codes[i]});

  outcome.mostPointsLeaving.fill(kNoWay);
  // Nothing is taken yet from a fresh roll, so a roll without scorers yields no way at all, which
  // is the test for a farkle.
  const std::vector<SetAside> ways = legalSetAsides(inPlay, false);
  outcome.farkle = ways.empty();
  for (const SetAside& way : ways) {
    // kNoWay lies below any points, so the first way with this many dice left replaces it.
    outcome.mostPointsLeaving[way.diceLeft] = std::max(outcome.mostPointsLeaving[way.diceLeft], way.points);
  }
  return outcome;
}

// Ascending face sequences of length `dice`: each multiset once.
void enumerate(int dice, int at, int lowest, std::array<int, 6>& faces, std::vector<RollOutcome>& out) {
  if (at == dice) {
    out.push_back(outcomeOf(faces, dice));
    return;
  }
  // Starting at the previous face keeps the sequence ascending: 1, 5 is listed but 5, 1 is not,
  // and two dice give 21 outcomes whose ways add up to 36.
  for (int f = lowest; f <= 6; ++f) {
    faces[at] = f;
    enumerate(dice, at + 1, f, faces, out);
  }
}

std::array<std::vector<RollOutcome>, 7> buildAll() {
  std::array<std::vector<RollOutcome>, 7> all;
  for (int dice = 1; dice <= 6; ++dice) {
    std::array<int, 6> faces{};
    enumerate(dice, 0, 1, faces, all[dice]);
  }
  return all;
}

}  // namespace

const std::vector<RollOutcome>& rollOutcomes(int dice) {
  static const std::array<std::vector<RollOutcome>, 7> all = buildAll();
  return all[static_cast<size_t>(std::clamp(dice, 1, 6))];
}

// Counted once: every valued choice asks it.
uint32_t farkleWays(int dice) {
  static const std::array<uint32_t, 7> ways = [] {
    std::array<uint32_t, 7> counted{};
    for (int n = 1; n <= 6; ++n) {
      for (const RollOutcome& o : rollOutcomes(n)) {
        // Adds ordered rolls, not outcomes; for one die the faces 2, 3, 4 and 6 give 4 of 6.
        if (o.farkle) counted[static_cast<size_t>(n)] += o.ways;
      }
    }
    return counted;
  }();
  return ways[static_cast<size_t>(std::clamp(dice, 1, 6))];
}

}  // namespace tp::solver
