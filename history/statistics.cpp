/*
 * Answers questions about the players with prepared SQL over daily tables, which hold figures per
 * player and day. A query method turns the period into a first day, binds the filter and, where
 * one player is asked for, that player, then steps through the rows and resets the statement for
 * the next call. The statements are shared by the calls on one Statistics object, so one call has
 * to be done with a statement before another uses it. Resetting the statistics hides the ended
 * games and empties the daily tables in one transaction.
 */
#include "history/statistics.h"

#include <algorithm>
#include <map>

#include "history/reading.h"
#include "journal/sqlite.h"
#include "platform/calendar.h"

namespace tp::history {

using journal::Statement;

namespace {

// Parameters ?1 to ?3: the filter (target, break-in, first day), each null for any.
constexpr std::string_view kFiltered =
    "(?1 IS NULL OR play_to = ?1) AND (?2 IS NULL OR break_in = ?2) AND (?3 IS NULL OR day >= ?3)";
// Parameters ?6 to ?8: whose figures (kind, name, style).
constexpr std::string_view kOfPlayer = "player = (SELECT id FROM players WHERE kind = ?6 AND name = ?7 AND style = ?8)";

std::string sql(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) text += part;
  return text;
}

}  // namespace

// The statements with parameters share one numbering: 1 to 3 the filter, 5 a bin width or a step,
// 6 to 8 the player. The binding helpers rely on it, so a new statement has to keep these numbers.
class Statistics::Queries {
 public:
  // Counts are summed over the days, while the bests and longests take the maximum. A week's step
  // is its Monday: day 10, a Sunday, gives 10 - 13 % 7 = 4, Monday 5 January 1970. A month's step
  // is its first day; 2440587.5 is the Julian day of 1 January 1970, so taking it off gives a day
  // number.
  explicit Queries(journal::Database& db)
      : figures(db.prepare(sql(
            {"SELECT p.id, p.kind, p.name, p.style, f.games, f.wins, f.turns, f.turns_on_board, f.banked, "
             "f.banked_squares, f.banked_on_board, f.banked_on_board_squares, f.farkles, f.best_turn, f.best_margin, "
             "f.best_comeback, f.hot_dice, f.longest_rounds, f.longest_duration FROM ("
             "SELECT player, sum(games) AS games, sum(wins) AS wins, sum(turns) AS turns, sum(turns_on_board) AS "
             "turns_on_board, sum(banked) AS banked, sum(banked_squares) AS banked_squares, sum(banked_on_board) AS "
             "banked_on_board, sum(banked_on_board_squares) AS banked_on_board_squares, sum(farkles) AS farkles, "
             "max(best_turn) AS best_turn, max(best_margin) AS best_margin, max(best_comeback) AS best_comeback, "
             "sum(hot_dice) AS hot_dice, max(longest_rounds) AS longest_rounds, max(longest_duration) AS "
             "longest_duration FROM daily_figures WHERE ",
             kFiltered,
             " GROUP BY player) AS f JOIN players AS p ON p.id = f.player "
             "ORDER BY CASE p.kind WHEN 0 THEN 0 WHEN 2 THEN 1 ELSE 2 END, p.name, p.style"}))),
        against(db.prepare(sql({"SELECT player, opponent, sum(games), sum(wins) FROM daily_against WHERE ", kFiltered,
                                " GROUP BY player, opponent ORDER BY player, opponent"}))),
        banked(db.prepare(sql({"SELECT points / ?5, sum(turns) FROM daily_banked WHERE ", kOfPlayer, " AND ", kFiltered,
                               " GROUP BY 1 ORDER BY 1"}))),
        farkles(db.prepare(sql({"SELECT sum(farkles) FROM daily_figures WHERE ", kOfPlayer, " AND ", kFiltered}))),
        // ?5: 0 by day, 1 by week (from Monday; day 0 was a Thursday), 2 by month.
        rates(db.prepare(sql({"SELECT CASE ?5 WHEN 0 THEN day WHEN 1 THEN day - (day + 3) % 7 "
                              "ELSE CAST(julianday(day * 86400, 'unixepoch', 'start of month') - 2440587.5 AS INTEGER) "
                              "END AS step, sum(games), sum(wins) FROM daily_figures WHERE ",
                              kOfPlayer, " AND ", kFiltered, " GROUP BY step ORDER BY step"}))),
        hide(db.prepare("UPDATE games SET hidden_from_statistics = 1 WHERE status != 'playing' AND "
                        "hidden_from_statistics = 0")) {}

  // Binds the filter to ?1 to ?3.
  Statement& filtered(Statement& q, const Filter& filter, std::optional<int64_t> firstDay) {
    return q.bind(1, filter.target).bind(2, filter.breakIn).bind(3, firstDay);
  }
  // Binds whose figures to ?6 to ?8.
  static Statement& ofPlayer(Statement& q, const Player& who) {
    // Only the field that belongs to the kind is taken from `who`; the other gets a fixed value,
    // so that something left in it cannot make the lookup miss.
    return q.bind(6, static_cast<int64_t>(who.kind))
        .bind(7, who.kind == Player::Kind::Person ? std::string_view(who.name) : std::string_view(""))
        .bind(8, who.kind == Player::Kind::Computer ? int64_t{who.style} : 0);
  }

  journal::Statement figures, against, banked, farkles, rates, hide;
};

Step stepFor(Period period) {
  switch (period) {
    case Period::Last30Days: return Step::Day;
    case Period::ThisYear: return Step::Week;
    case Period::AllTime: break;
  }
  return Step::Month;
}

Statistics::Statistics(journal::Journal& journal, Clock clock)
    : journal_(journal), clock_(std::move(clock)), sql_(std::make_unique<Queries>(journal.database())) {}

// Defined here because destroying the unique_ptr needs the complete Queries type.
Statistics::~Statistics() = default;

std::optional<int64_t> Statistics::firstDay(Period period) const {
  const int64_t today = localDay(clock_());
  switch (period) {
    case Period::AllTime: return std::nullopt;
    case Period::ThisYear: return daysFromCivil({civilFromDays(today).year, 1, 1});
    // Today is itself one of the 30: on day 100 the period starts at day 71.
    case Period::Last30Days: return today - 29;
  }
  return std::nullopt;
}

std::vector<PlayerStatistics> Statistics::players(const Filter& filter) {
  return readJournal(journal_, "The statistics", [&] {
    std::vector<PlayerStatistics> rows;
    std::map<int64_t, size_t> rowOf;
    // Worked out once, so both queries cover the same days even if midnight passes between them.
    const std::optional<int64_t> since = firstDay(filter.period);
    Statement& q = sql_->filtered(sql_->figures, filter, since);
    while (q.step()) {
      PlayerStatistics r;
      // The index the row will have once pushed; unlike a pointer, it stays valid when the vector
      // grows.
      rowOf[q.integer(0)] = rows.size();
      r.player.kind = static_cast<Player::Kind>(q.integer(1));
      r.player.name = q.text(2);
      r.player.style = static_cast<uint8_t>(q.integer(3));
      r.games = q.integer(4);
      r.wins = q.integer(5);
      r.winRate = proportion(r.wins, r.games);
      r.turns = q.integer(6);
      r.turnsOnBoard = q.integer(7);
      // A count, a sum and a sum of squares are enough for the mean and its interval, so single
      // turns need not be read.
      r.pointsPerTurn = RunningMean::ofSums(r.turns, q.integer(8), q.integer(9)).estimate();
      r.pointsPerTurnOnBoard = RunningMean::ofSums(r.turnsOnBoard, q.integer(10), q.integer(11)).estimate();
      r.farkles = q.integer(12);
      r.farkleRate = proportion(r.farkles, r.turns);
      r.bestTurn = static_cast<int32_t>(q.integer(13));
      // SQL's max() skips nulls and is null itself when no day has a margin; the field then stays
      // empty.
      if (const auto margin = q.optionalInteger(14)) r.biggestWinMargin = static_cast<int32_t>(*margin);
      if (const auto comeback = q.optionalInteger(15)) r.biggestComeback = static_cast<int32_t>(*comeback);
      r.hotDice = q.integer(16);
      r.hotDicePerGame = r.games > 0 ? static_cast<double>(r.hotDice) / static_cast<double>(r.games) : 0.0;
      r.longestGameRounds = static_cast<int32_t>(q.integer(17));
      r.longestGameMilliseconds = q.integer(18);
      rows.push_back(std::move(r));
    }
    q.reset();
    Statement& a = sql_->filtered(sql_->against, filter, since);
    while (a.step()) {
      const auto row = rowOf.find(a.integer(0));
      if (row == rowOf.end()) continue;
      Against against;
      against.opponent = static_cast<uint8_t>(a.integer(1));
      against.games = a.integer(2);
      against.wins = a.integer(3);
      against.winRate = proportion(against.wins, against.games);
      rows[row->second].against.push_back(against);
    }
    a.reset();
    return rows;
  });
}

BankedTurns Statistics::bankedTurns(const Player& who, const Filter& filter, int32_t binWidth) {
  // Rounds down to a multiple of 50, with 50 as the least: 275 becomes 250, and 0 or less becomes
  // 50, which also keeps the SQL from dividing by zero.
  binWidth = std::max(50, binWidth / 50 * 50);
  return readJournal(journal_, "The statistics", [&] {
    BankedTurns out;
    out.binWidth = binWidth;
    const std::optional<int64_t> since = firstDay(filter.period);
    Statement& q = Queries::ofPlayer(sql_->filtered(sql_->banked, filter, since), who).bind(5, binWidth);
    while (q.step()) {
      const auto bin = static_cast<int32_t>(q.integer(0));
      // Every bin between the first and the last, empty ones too.
      const int32_t next = out.bins.empty() ? bin : out.bins.back().from / binWidth + 1;
      // Rows come by rising bin. With width 250 and a last bin from 500, next is 3; a row for bin
      // 5 adds bins 3 and 4 with no turns and then its own, whose count is set below.
      for (int32_t b = next; b <= bin; ++b) out.bins.push_back({b * binWidth, (b + 1) * binWidth, 0});
      out.bins.back().turns = q.integer(1);
    }
    q.reset();
    Statement& f = Queries::ofPlayer(sql_->filtered(sql_->farkles, filter, since), who);
    // An SQL sum over no rows is still one row, holding null, which counts as 0.
    if (f.step()) out.farkles = f.optionalInteger(0).value_or(0);
    f.reset();
    return out;
  });
}

std::vector<RatePoint> Statistics::winRateOverTime(const Player& who, const Filter& filter, Step step) {
  return readJournal(journal_, "The statistics", [&] {
    std::vector<RatePoint> points;
    // The step goes in as its enum number, so the order Day, Week, Month has to match the 0, 1 and
    // 2 in the SQL.
    Statement& q = Queries::ofPlayer(sql_->filtered(sql_->rates, filter, firstDay(filter.period)), who)
                       .bind(5, static_cast<int64_t>(step));
    // The running totals start with the period, not with the player's first game. A step's day may
    // lie before the period: with 1 January on a Thursday the first week is dated 29 December,
    // though it counts only days from 1 January.
    int64_t games = 0;
    int64_t wins = 0;
    while (q.step()) {
      RatePoint p;
      p.day = q.integer(0);
      p.games = q.integer(1);
      p.wins = q.integer(2);
      p.rate = proportion(p.wins, p.games);
      games += p.games;
      wins += p.wins;
      p.gamesSoFar = games;
      p.winsSoFar = wins;
      p.rateSoFar = proportion(wins, games);
      points.push_back(p);
    }
    q.reset();
    return points;
  });
}

int64_t Statistics::reset() {
  return readJournal(journal_, "The statistics", [&] {
    journal::Database& db = journal_.database();
    journal::Transaction transaction(db);
    sql_->hide.run();
    // Read before the deletes, which change the count.
    const int64_t hidden = db.changes();
    // Every game that has ended is hidden now: nothing is left to count.
    db.execute("DELETE FROM daily_figures; DELETE FROM daily_against; DELETE FROM daily_banked");
    transaction.commit();
    return hidden;
  });
}

}  // namespace tp::history
