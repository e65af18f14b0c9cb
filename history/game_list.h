#pragma once
// The history's list: every game that has ended, finished or abandoned,
// newest first, a page at a time, so that a list model of ten thousand
// games reads only the rows it shows.
//
//   history::GameList list(journal);             // the journal must outlive it
//   int64_t rows = list.count();
//   auto shown = list.page(row, 100);            // rows row .. row + 99
//   auto next = list.olderThan(shown.back().id, 100);
//
// A failure to read is a journal::JournalError with the reason.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "journal/journal.h"
#include "journal/recorded_game.h"
#include "journal/sqlite.h"

namespace tp::history {

struct ListedSeat {
  std::string name;
  bool computer = false;
  uint8_t style = 0;  // a ComputerStyle number (a computer player's)
  int32_t score = 0;  // at the end: the final score, or where an abandoned game left it
};

struct ListedGame {
  int64_t id = 0;         // the journal's: GameLogs::log(id), journal::Journal::load(id)
  int64_t startedAt = 0;  // milliseconds since 1970 (UTC)
  std::optional<int64_t> endedAt;
  journal::GameStatus status = journal::GameStatus::Finished;
  int32_t target = 0;
  int32_t breakIn = 0;
  std::vector<ListedSeat> seats;  // in the order of play
  std::optional<uint8_t> winner;  // the seat, for a finished game
  int32_t rounds = 0;
  int32_t turns = 0;
  bool hiddenFromStatistics = false;
};

class GameList {
 public:
  explicit GameList(journal::Journal& journal);
  ~GameList();
  GameList(const GameList&) = delete;
  GameList& operator=(const GameList&) = delete;

  // How many games the list holds.
  int64_t count();
  // Up to `limit` games from the `offset`-th newest (0 the newest).
  std::vector<ListedGame> page(int64_t offset, int limit);
  // Up to `limit` games older than game `id` (the newest ones without it).
  std::vector<ListedGame> olderThan(std::optional<int64_t> id, int limit);

 private:
  std::vector<ListedGame> read(std::optional<int64_t> before, int64_t offset, int limit);

  journal::Journal& journal_;
  journal::Statement count_;
  journal::Statement page_;
};

}  // namespace tp::history
