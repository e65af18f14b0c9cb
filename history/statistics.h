#pragma once
// The players' statistics, each figure an SQL query over the journal: for
// every person who has played (by name), every computer style that has, and
// all the people together (every person's games pooled), over the finished
// games that are not hidden from the statistics, filtered by target,
// break-in and period.
//
//   history::Statistics statistics(journal);          // the journal must outlive it
//   history::Filter filter{5000, std::nullopt, history::Period::ThisYear};
//   for (const history::PlayerStatistics& row : statistics.players(filter)) ...
//   statistics.bankedTurns(row.player, filter);       // the histogram
//   statistics.winRateOverTime(row.player, filter, history::stepFor(filter.period));
//   statistics.reset();                               // "Reset statistics": hides, never deletes
//
// A failure to read is a journal::JournalError with the reason.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "history/estimates.h"
#include "journal/journal.h"

namespace tp::history {

// Milliseconds since 1970 (UTC), now: the statistics' periods are counted back from it.
using Clock = std::function<int64_t()>;

enum class Period {
  AllTime,
  ThisYear,    // since 1 January of the local year
  Last30Days,  // today and the 29 days before, on the local calendar
};

struct Filter {
  std::optional<int32_t> target;   // 5000 or 10000; every target when none
  std::optional<int32_t> breakIn;  // 500 or 1000; every break-in when none
  Period period = Period::AllTime;
};

// Whose figures: a person by name, a computer player by style, or all the people together.
struct Player {
  enum class Kind : uint8_t { Person = 0, Computer = 1, People = 2 };
  Kind kind = Kind::People;
  std::string name;   // a person's
  uint8_t style = 0;  // a computer player's ComputerStyle number

  static Player person(std::string name) { return {Kind::Person, std::move(name), 0}; }
  static Player computer(ComputerStyle style) { return {Kind::Computer, {}, static_cast<uint8_t>(style)}; }
  static Player people() { return {}; }
  bool operator==(const Player&) const = default;
};

// Games against an opponent of one kind: a game counts once for each kind of
// opponent at the table.
struct Against {
  uint8_t opponent = 0;  // 0: a person; else a ComputerStyle number
  int64_t games = 0;
  int64_t wins = 0;
  Estimate winRate;  // with its 95% Wilson interval
};

struct PlayerStatistics {
  Player player;
  int64_t games = 0;
  int64_t wins = 0;
  Estimate winRate;              // with its 95% Wilson interval
  std::vector<Against> against;  // a person first, then by style
  int64_t turns = 0;
  int64_t turnsOnBoard = 0;  // turns begun with a score above 0
  // Banked points per turn (a farkle banks 0), with the normal 95% interval.
  Estimate pointsPerTurn;
  Estimate pointsPerTurnOnBoard;
  int64_t farkles = 0;
  Estimate farkleRate;  // farkles per turn, with its 95% Wilson interval
  int32_t bestTurn = 0;
  // In the games won: the final score less the next best, and the largest deficit
  // overcome (the best score at the table less the winner's, after any turn).
  std::optional<int32_t> biggestWinMargin;
  std::optional<int32_t> biggestComeback;
  int64_t hotDice = 0;  // times all six dice were set aside and rolled again
  double hotDicePerGame = 0;
  int32_t longestGameRounds = 0;
  int64_t longestGameMilliseconds = 0;
};

// A player's banked turns by their points, in bins of one width.
struct BankedTurns {
  struct Bin {
    int32_t from = 0;  // points, inclusive
    int32_t to = 0;    // points, exclusive
    int64_t turns = 0;
  };
  int32_t binWidth = 0;
  std::vector<Bin> bins;  // from the lowest bin with a turn to the highest, none skipped
  int64_t farkles = 0;    // the turns that banked nothing
};

enum class Step { Day, Week, Month };  // a week begins on Monday
// The step a chart of the period reads best in: days for the last 30, weeks for the year, months for all time.
Step stepFor(Period period);

struct RatePoint {
  int64_t day = 0;  // the step's first day, a day number (platform/calendar.h)
  int64_t games = 0;
  int64_t wins = 0;
  Estimate rate;  // in this step
  int64_t gamesSoFar = 0;
  int64_t winsSoFar = 0;
  Estimate rateSoFar;  // over every step up to this one
};

class Statistics {
 public:
  explicit Statistics(journal::Journal& journal, Clock clock = journal::millisecondsNow);
  ~Statistics();
  Statistics(const Statistics&) = delete;
  Statistics& operator=(const Statistics&) = delete;

  // Everyone with a game that counts: people in the order of their names,
  // all the people together, then computer players by style.
  std::vector<PlayerStatistics> players(const Filter& filter);
  // `binWidth` a multiple of 50 (points come in fifties).
  BankedTurns bankedTurns(const Player& who, const Filter& filter, int32_t binWidth = 250);
  // The steps with a game, in order.
  std::vector<RatePoint> winRateOverTime(const Player& who, const Filter& filter, Step step);
  // Hides every game that has ended from the statistics from now on (the
  // game in progress, if any, counts once it is finished). The games stay
  // in the journal and the history. Returns how many were hidden.
  int64_t reset();

  // The first day a period counts, by the clock (none for all time).
  std::optional<int64_t> firstDay(Period period) const;

 private:
  class Queries;

  journal::Journal& journal_;
  Clock clock_;
  std::unique_ptr<Queries> sql_;
};

}  // namespace tp::history
