#pragma once
// Seeded games whose figures are tallied as they are played, from the rules'
// own state and records rather than from the journal, to check what the
// journal derives from its actions: each seat's turns, banks, farkles, hot
// dice and deficits, and every seat's score after each turn.

#include <cstdint>
#include <optional>
#include <vector>

#include "journal/journal.h"
#include "journal/recorded_game.h"
#include "support/mixed_table.h"

namespace tp::test {

struct SeatTally {
  int64_t turns = 0;
  int64_t turnsOnBoard = 0;
  int64_t banked = 0;
  int64_t bankedSquares = 0;
  int64_t bankedOnBoard = 0;
  int64_t bankedOnBoardSquares = 0;
  int64_t farkles = 0;
  int32_t bestTurn = 0;
  int64_t hotDice = 0;
  int32_t maxDeficit = 0;            // the best score at the table less its own, after any turn
  std::vector<int32_t> bankedTurns;  // the points of each banked turn
};

struct TalliedTurn {
  uint8_t seat = 0;
  int32_t round = 0;
  bool farkled = false;
  int32_t banked = 0;
  std::vector<int32_t> scores;  // every seat's, after the turn
};

struct TalliedGame {
  journal::RecordedGame recorded;  // as a journal keeps it (startedAt and endedAt to be set by the test)
  std::vector<SeatTally> seats;
  std::vector<TalliedTurn> turns;
  int32_t rounds = 0;
  std::optional<int32_t> wentOutRound;
};

// People and computer players at a MixedTable, told apart by `seats`; the
// figures come from the live game state at each of the rules' events. With
// `recordInto`, the game is recorded there as the window records one (begun,
// each action as it happens, finished) and `recorded` read back from it.
TalliedGame playMixedGame(uint32_t seed, const std::vector<MixedSeat>& seats, int32_t playTo = 5000,
                          int32_t breakIn = 500, journal::Journal* recordInto = nullptr);

// Computer players at the strategy lab's table; the figures come from the
// lab's own turn records, the hot dice from counting the dice of the recorded rolls.
TalliedGame playLabGame(uint32_t seed, const std::vector<ComputerStyle>& seats, int32_t playTo = 5000,
                        int32_t breakIn = 500);

}  // namespace tp::test
