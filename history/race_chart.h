#pragma once
// The race of one game, as a chart draws it: each player's score after
// every round (one line per player), the target, and the stretch of the last
// round, once someone went out.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "history/game_log.h"

namespace tp::history {

struct RaceLine {
  uint8_t seat = 0;
  std::string name;
  bool computer = false;
  uint8_t style = 0;
  // scores[0] as the game began, scores[r] after round r (1 to rounds): a
  // seat that did not play the last round keeps its score there.
  std::vector<int32_t> scores;
};

struct RaceChart {
  int32_t target = 0;
  int32_t rounds = 0;
  std::vector<RaceLine> lines;  // by seat
  // The last round, to shade: from lastRoundFrom (the start of the round in
  // which a player went out) to `rounds`. None when nobody went out.
  std::optional<int32_t> lastRoundFrom;
  std::optional<uint8_t> wentOut;
  std::optional<uint8_t> winner;
};

RaceChart raceOf(const GameLog& log);

}  // namespace tp::history
