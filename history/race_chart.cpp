/*
 * Turns a game's logged turns into one line of scores per seat, in two passes: the first finds the
 * number of rounds, the second fills in the scores.
 */
#include "history/race_chart.h"

#include <algorithm>

namespace tp::history {

RaceChart raceOf(const GameLog& log) {
  RaceChart race;
  race.target = log.setup.playTo;
  race.wentOut = log.wentOut;
  race.winner = log.winner;
  for (const LoggedTurn& turn : log.turns) {
    if (turn.outcome != TurnOutcome::Unfinished) race.rounds = std::max(race.rounds, turn.round);
  }
  for (size_t seat = 0; seat < log.setup.players.size(); ++seat) {
    const PlayerRow& p = log.setup.players[seat];
    RaceLine line{static_cast<uint8_t>(seat), p.PlayerName, p.PlayerIsComputer, p.PlayerStyle, {}};
    line.scores.assign(static_cast<size_t>(race.rounds) + 1, p.PlayerScore);
    race.lines.push_back(std::move(line));
  }
  for (const LoggedTurn& turn : log.turns) {
    // Skipping the turns the first pass skipped keeps turn.round within race.rounds, so the fill
    // starts inside the vector.
    if (turn.outcome == TurnOutcome::Unfinished || turn.seat >= race.lines.size()) continue;
    std::vector<int32_t>& scores = race.lines[turn.seat].scores;
    // From this round on, until a later turn of the seat says otherwise.
    std::fill(scores.begin() + turn.round, scores.end(), turn.scores[turn.seat]);
    // Going out in round 7 gives 6, the index of the scores as that round began.
    if (turn.wentOut) race.lastRoundFrom = turn.round - 1;
  }
  return race;
}

}  // namespace tp::history
