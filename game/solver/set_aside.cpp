/*
 * Sorts the dice in play into the groups a click takes, and turns a WayKey, the number of groups
 * to take of each code, back into clicks, dice and points. Groups come from clickGroup, which
 * Game::setAsideGroup uses as well, so a way matches what clicking does. Codes are numbered by
 * first appearance, so a key only fits the dice, in the same order, from which its ScoringGroups
 * were made.
 */
#include "game/solver/set_aside.h"

#include <algorithm>

#include "game/click_group.h"
#include "game/scoring.h"

namespace tp::solver {

namespace {

// The roll as the rolling row holds it: the codes by place, and the places in play.
struct Row {
  std::array<ScoringCode, 6> codes;
  unsigned inPlay = 0;
};

Row rowOf(std::span<const DieInPlay> inPlay) {
  Row row;
  // A default code would read as a die that scores nothing, so empty places are marked as holding
  // no die.
  row.codes.fill(ScoringCode::noDie());
  for (const DieInPlay& die : inPlay) {
    row.codes[static_cast<size_t>(die.place)] = die.code;
    row.inPlay |= 1u << die.place;
  }
  return row;
}

// Returns g.count for a code not yet listed, which is the slot where the caller adds it.
int entryOf(const ScoringGroups& g, ScoringCode code) {
  int i = 0;
  while (i < g.count && g.codes[i] != code) ++i;
  return i;
}

}  // namespace

ScoringGroups scoringGroups(std::span<const DieInPlay> inPlay) {
  ScoringGroups g;
  const Row row = rowOf(inPlay);
  unsigned grouped = 0;
  g.inPlay = static_cast<int>(inPlay.size());
  for (const DieInPlay& die : inPlay) {
    if (!die.code.scores()) {
      g.nonScorer = true;
      continue;
    }
    ++g.scorers;
    // The die was counted as a scorer above, but its group was already entered by an earlier die.
    if ((grouped >> die.place & 1u) != 0) continue;
    const unsigned group = clickGroup(row.codes, row.inPlay, die.place);
    grouped |= group;
    const int i = entryOf(g, die.code);
    if (i == g.count) {
      g.codes[i] = die.code;
      g.dice[i] = static_cast<uint8_t>(dice_bits::placeCount(group));
      g.points[i] = pointsFor(die.code);
      ++g.count;
    }
    // Another group with a listed code only raises clicks; dice and points stay those of one
    // group.
    ++g.clicks[i];
  }
  return g;
}

std::vector<SetAside> legalSetAsides(std::span<const DieInPlay> inPlay, bool tookFromThisRoll) {
  std::vector<SetAside> ways;
  forEachLegalSetAside(scoringGroups(inPlay), tookFromThisRoll,
                       [&](int32_t, int, int, const WayKey& key) { ways.push_back(setAsideOf(inPlay, key)); });
  return ways;
}

// The clicks of each code on its first groups in play order, each on the
// group's first die; the dice those clicks take. The codes come in the order
// scoringGroups numbers them.
SetAside setAsideOf(std::span<const DieInPlay> inPlay, const WayKey& key) {
  const Row row = rowOf(inPlay);
  // Only the codes and count are filled here, to repeat the numbering of scoringGroups.
  ScoringGroups g;
  std::array<uint8_t, 6> made{};
  unsigned grouped = 0;
  unsigned taken = 0;
  SetAside way;
  way.clicks.reserve(inPlay.size());
  for (const DieInPlay& die : inPlay) {
    if (!die.code.scores() || (grouped >> die.place & 1u) != 0) continue;
    const unsigned group = clickGroup(row.codes, row.inPlay, die.place);
    grouped |= group;
    const int i = entryOf(g, die.code);
    if (i == g.count) g.codes[g.count++] = die.code;
    // The group is already marked and its code numbered, so skipping it neither shifts later
    // entries nor lets its other dice start a new group.
    if (made[i] == key.taken[i]) continue;
    ++made[i];
    way.points += pointsFor(die.code);
    way.clicks.push_back(die.place);
    taken |= group;
  }
  way.taken.reserve(static_cast<size_t>(dice_bits::placeCount(taken)));
  // The mask holds whole groups, so dice taken along by a click on another die are included.
  for (const DieInPlay& die : inPlay) {
    if ((taken >> die.place & 1u) != 0) way.taken.push_back(die);
  }
  way.diceLeft = static_cast<int>(inPlay.size() - way.taken.size());
  std::sort(way.taken.begin(), way.taken.end(),
            [](const DieInPlay& a, const DieInPlay& b) { return a.place < b.place; });
  std::sort(way.clicks.begin(), way.clicks.end());
  return way;
}

}  // namespace tp::solver
