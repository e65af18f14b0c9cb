/*
 * Ranks what a player can do with a roll by the chance to win. The dice are scored, every legal
 * way to set them aside is listed, and one solved HeadsUpTurn values banking and rolling on after
 * each. The sorted choices then give the chance of the whole position, while a farkle returns
 * early without any choices.
 */
#include "game/win_chance/position_advice.h"

#include <algorithm>
#include <array>

#include "game/scoring.h"
#include "game/solver/set_aside.h"
#include "game/win_chance/heads_up_turn.h"
#include "game/win_chance/win_tables.h"

namespace tp::win {

// Takes at most six faces, as the arrays have six places. The turnScore passed in excludes the
// points of this roll.
PositionAdvice advisePosition(Rules rules, int32_t score, int32_t opponent, int32_t turnScore,
                              std::span<const int> faces) {
  const WinTable& table = winTable(rules);
  PositionAdvice advice;
  std::array<int16_t, 6> values{99, 99, 99, 99, 99, 99};
  for (size_t i = 0; i < faces.size(); ++i) values[i] = static_cast<int16_t>(faces[i]);
  const std::array<ScoringCode, 6> codes = scoreRoll(values, static_cast<uint8_t>(faces.size()));
  std::vector<solver::DieInPlay> inPlay;
  bool nonScorer = false;
  for (size_t i = 0; i < faces.size(); ++i) {
    inPlay.push_back({static_cast<int>(i), faces[i], codes[i]});
    nonScorer = nonScorer || !codes[i].scores();
  }
  // Passing false means nothing was taken from this roll yet, so each way takes at least one die
  // and an empty list means that no die scores.
  const std::vector<solver::SetAside> ways = solver::legalSetAsides(inPlay, false);
  if (ways.empty()) {
    advice.farkle = true;
    advice.winChance = 1 - table.chance(opponent, score);
    return advice;
  }

  // Solved only after the farkle check, since a farkle needs just the table.
  const HeadsUpTurn turn(table, score, opponent);
  for (const solver::SetAside& way : ways) {
    PositionChoice c;
    for (const solver::DieInPlay& die : way.taken) c.keep.push_back(die.face);
    std::sort(c.keep.begin(), c.keep.end());
    c.turnScore = turnScore + way.points;
    c.diceLeft = way.diceLeft;
    // When the way empties the row, bank stays unset and the roll is valued with six dice: keeping
    // all of three dice leaves 0, so the player must roll 6.
    if (way.diceLeft > 0) c.bank = turn.bankValue(c.turnScore);
    c.roll = turn.rollValue(way.diceLeft == 0 ? 6 : way.diceLeft, c.turnScore);
    advice.choices.push_back(std::move(c));
  }
  // Dice of earlier rolls in the kept row and a die that scores nothing: the
  // player may pass at once with the turn total so far.
  if (faces.size() < 6 && nonScorer) {
    // Banks the total without this roll's points, and keep stays empty. Before the break-in there
    // is no bank value and so no pass.
    if (const std::optional<double> bank = turn.bankValue(turnScore)) {
      PositionChoice pass;
      pass.turnScore = turnScore;
      pass.diceLeft = static_cast<int>(faces.size());
      pass.bank = bank;
      advice.choices.push_back(std::move(pass));
    }
  }
  // On equal chances the choice keeping fewer dice comes first, so a pass precedes a set-aside of
  // the same worth; remaining ties stay in the order they were added. The chances are compared
  // exactly because a tolerance could make the order inconsistent, which the sort does not allow.
  std::stable_sort(advice.choices.begin(), advice.choices.end(), [](const PositionChoice& a, const PositionChoice& b) {
    if (a.best() != b.best()) return a.best() > b.best();
    return a.keep.size() < b.keep.size();
  });
  advice.winChance = advice.choices.front().best();
  return advice;
}

}  // namespace tp::win
