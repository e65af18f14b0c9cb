/*
 * Turns each count of dice from 1 to 6 into the compact form the turn sweep reads. Roll outcomes
 * are scored, their legal set-asides reduced to distinct keeps, and outcomes with equal offers
 * pool their ways. The pooled offers are then laid end to end in one array that the classes index.
 */
#include "game/win_chance/roll_choices.h"

#include <algorithm>
#include <array>
#include <map>

#include "game/scoring.h"
#include "game/solver/roll_outcomes.h"
#include "game/solver/set_aside.h"
#include "game/solver/turn_goal.h"

namespace tp::win {

namespace {

RollChoices build(int dice) {
  using Offer = std::pair<bool, std::vector<Keep>>;
  std::map<Offer, uint32_t> waysOf;
  RollChoices out;
  out.orderedRolls = solver::orderedRolls(dice);
  for (const solver::RollOutcome& o : solver::rollOutcomes(dice)) {
    if (o.farkle) {
      out.farkleWays += o.ways;
      continue;
    }
    std::array<int16_t, 6> values{};
    // Slots past `dice` hold 99, which no face equals, so scoreRoll gets six values whatever the
    // count.
    values.fill(99);
    for (int i = 0; i < dice; ++i) values[i] = static_cast<int16_t>(o.faces[i]);
    const std::array<ScoringCode, 6> codes = scoreRoll(values, static_cast<uint8_t>(dice));
    std::vector<solver::DieInPlay> inPlay;
    bool nonScorer = false;
    for (int i = 0; i < dice; ++i) {
      inPlay.push_back({i, o.faces[i], codes[i]});
      nonScorer = nonScorer || !codes[i].scores();
    }
    std::vector<Keep> keeps;
    for (const solver::SetAside& way : solver::legalSetAsides(inPlay, false)) {
      keeps.push_back({static_cast<int16_t>(way.points / solver::kPointStep), static_cast<int8_t>(way.diceLeft)});
    }
    // unique drops only equal neighbours, hence the sort, which also lets equal offers meet under
    // one map key.
    std::sort(keeps.begin(), keeps.end());
    keeps.erase(std::unique(keeps.begin(), keeps.end()), keeps.end());
    waysOf[{nonScorer, std::move(keeps)}] += o.ways;
  }
  for (const auto& [offer, ways] : waysOf) {
    RollClass c;
    c.ways = ways;
    c.someDieScoresNothing = offer.first;
    c.first = static_cast<uint32_t>(out.keeps.size());
    c.count = static_cast<uint32_t>(offer.second.size());
    out.keeps.insert(out.keeps.end(), offer.second.begin(), offer.second.end());
    out.classes.push_back(c);
  }
  return out;
}

}  // namespace

const RollChoices& rollChoices(int dice) {
  static const std::array<RollChoices, 7> all = [] {
    std::array<RollChoices, 7> a;
    for (int n = 1; n <= 6; ++n) a[static_cast<size_t>(n)] = build(n);
    return a;
  }();
  // A count out of range reads the nearest entry: 0 gives one die, 7 gives six. Entry 0 stays
  // empty.
  return all[static_cast<size_t>(std::clamp(dice, 1, 6))];
}

}  // namespace tp::win
