#pragma once
// One game turn by turn, as the history shows it: each roll's faces, what
// was set aside for how many points, undos, and how the turn ended (banked,
// farkled, or cut off when the game was abandoned), with every player's
// score after it.
//
//   history::GameLogs logs(journal);            // the journal must outlive it
//   history::GameLog log = logs.log(id);        // a game that has ended
//   history::RaceChart race = history::raceOf(log);   (history/race_chart.h)
//
// A failure to read, or a game that has not ended, is a journal::JournalError.

#include <cstdint>
#include <optional>
#include <vector>

#include "journal/journal.h"
#include "journal/recorded_game.h"
#include "journal/sqlite.h"

namespace tp::history {

enum class TurnOutcome { Banked, Farkled, Unfinished };

struct LoggedTurn {
  int32_t number = 0;  // 1, 2, ... in the order played
  int32_t round = 0;   // the seat's turns so far, this one included
  uint8_t seat = 0;
  TurnOutcome outcome = TurnOutcome::Unfinished;
  int32_t banked = 0;  // the points banked (0 unless banked)
  int32_t lost = 0;    // the turn score a farkle lost
  int32_t hotDice = 0;
  bool wentOut = false;  // this bank reached the target first: the last round began
  // The turn's actions as recorded: roll (faces), set_aside (faces, place,
  // code, points, turn score), undo, farkle, bank, pass, went_out.
  std::vector<journal::RecordedAction> actions;
  std::vector<int32_t> scores;  // every seat's score after the turn, by seat
};

struct GameLog {
  int64_t game = 0;
  journal::GameSetup setup;  // the seats in order of play, target, break-in
  journal::GameStatus status = journal::GameStatus::Finished;
  int64_t startedAt = 0;
  std::optional<int64_t> endedAt;
  std::optional<uint8_t> winner;   // a finished game's
  std::optional<uint8_t> wentOut;  // who went out, if anyone did
  std::vector<LoggedTurn> turns;
};

class GameLogs {
 public:
  explicit GameLogs(journal::Journal& journal);
  GameLog log(int64_t game);

 private:
  journal::Journal& journal_;
  journal::Statement turns_;
};

}  // namespace tp::history
