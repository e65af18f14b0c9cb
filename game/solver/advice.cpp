/*
 * Values the set-asides open to a player in mid-turn. viewOf and goalOf turn the game's state into
 * a TurnView and a TurnGoal; bestChoice and rankChoices then go through the same legal ways and
 * value each with standValue. Both use one order, so a change to the comparison in one must be
 * made in the other too.
 */
#include "game/solver/advice.h"

#include <algorithm>

#include "game/bank_rule.h"
#include "game/game.h"
#include "game/solver/most_points.h"
#include "game/solver/reach_target.h"

namespace tp::solver {

namespace {

// With no dice left, six are rolled and bankValue stays empty because that roll is forced: 300
// plus a way of 150 that takes the last dice gives 450 and six dice. The way is moved last, since
// the lines before read it.
Choice choiceOf(const TurnGoal& goal, const TurnView& turn, SetAside way) {
  Choice c;
  c.turnScore = turn.turnScore + way.points;
  c.nextRollDice = way.diceLeft == 0 ? 6 : way.diceLeft;
  c.rollValue = goal.rollValue(c.nextRollDice, c.turnScore);
  if (way.diceLeft > 0) c.bankValue = goal.bankValue(c.turnScore);
  c.value = goal.standValue(way.diceLeft, c.turnScore);
  c.nextRollFarkle = farkleChance(c.nextRollDice);
  c.way = std::move(way);
  return c;
}

}  // namespace

std::optional<Choice> bestChoice(const TurnGoal& goal, const TurnView& turn) {
  std::optional<WayKey> best;
  double bestValue = 0;
  int bestTaken = 0;
  forEachLegalSetAside(scoringGroups(turn.inPlay), turn.tookFromThisRoll,
                       [&](int32_t points, int diceLeft, int taken, const WayKey& key) {
                         const double value = goal.standValue(diceLeft, turn.turnScore + points);
                         // On a full tie the way met first stays, just as the stable sort in
                         // rankChoices leaves it.
                         if (!best || value > bestValue || (value == bestValue && taken < bestTaken)) {
                           best = key;
                           bestValue = value;
                           bestTaken = taken;
                         }
                       });
  if (!best) return std::nullopt;
  return choiceOf(goal, turn, setAsideOf(turn.inPlay, *best));
}

std::vector<Choice> rankChoices(const TurnGoal& goal, const TurnView& turn) {
  std::vector<Choice> choices;
  for (SetAside& way : legalSetAsides(turn.inPlay, turn.tookFromThisRoll)) {
    choices.push_back(choiceOf(goal, turn, std::move(way)));
  }
  std::stable_sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) {
    if (a.value != b.value) return a.value > b.value;
    return a.way.taken.size() < b.way.taken.size();
  });
  return choices;
}

TurnView viewOf(const Game& game) {
  const GameState& s = game.state();
  TurnView view;
  view.turnScore = s.TurnScore;
  for (int i = 0; i < 6; ++i) {
    if (s.DiceInPlay[i] && !s.DiceCode[i].isNoDie()) view.inPlay.push_back({i, s.DiceValue[i], s.DiceCode[i]});
  }
  int kept = 0;
  for (bool filled : s.KeptFilled) kept += filled ? 1 : 0;
  // With two dice kept before the roll, a third filled slot shows that this roll has given one.
  view.tookFromThisRoll = kept > s.KeptBeforeRoll;
  return view;
}

bool playsForTarget(const Game& game) { return game.state().WentOutPlayer != kNoPlayer; }

std::unique_ptr<TurnGoal> goalOf(Game& game) {
  const GameState& s = game.state();
  const int32_t least = minimumBank(s.current().PlayerScore, s.BreakInScore);
  // ReachTarget compares its target with the whole turn score, so the points already set aside
  // this turn are added.
  if (playsForTarget(game)) return std::make_unique<ReachTarget>(game.HowMuchToWin() + s.TurnScore, least);
  return std::make_unique<MostPoints>(least);
}

}  // namespace tp::solver
