/*
 * Reads the ended games from the journal's database for a list, either by offset or by going on
 * from a known id. Both ways share read() and one prepared statement, in which a null id or a zero
 * offset switches off the part not wanted. The query gives a row for each seat, and read() folds
 * these back into one entry per game.
 */
#include "history/game_list.h"

#include <algorithm>

#include "history/reading.h"
#include "journal/sqlite.h"

namespace tp::history {

// Limit and offset stand in the inner SELECT, so they count games and not seats: a limit of 2 over
// games of three and four players gives seven rows. The figures are joined with LEFT JOIN, so a
// game without them is still listed, with 0 rounds and turns.
GameList::GameList(journal::Journal& journal)
    : journal_(journal),
      count_(journal.database().prepare("SELECT count(*) FROM games WHERE status != 'playing'")),
      // The page's games newest first (ids grow as games begin), each with its seats in order.
      page_(journal.database().prepare(
          "SELECT g.id, g.started_at, g.ended_at, g.status, g.play_to, g.break_in, g.winner_seat, "
          "coalesce(r.rounds, 0), coalesce(r.turns, 0), g.hidden_from_statistics, s.name, s.computer, s.style, "
          "coalesce(f.score, s.final_score, s.starting_score) "
          "FROM (SELECT * FROM games WHERE status != 'playing' AND (?1 IS NULL OR id < ?1) "
          "ORDER BY id DESC LIMIT ?2 OFFSET ?3) AS g "
          "LEFT JOIN game_figures AS r ON r.game_id = g.id JOIN seats AS s ON s.game_id = g.id "
          "LEFT JOIN seat_figures AS f ON f.game_id = s.game_id AND f.seat = s.seat "
          "ORDER BY g.id DESC, s.seat")) {}

GameList::~GameList() = default;

int64_t GameList::count() {
  return readJournal(journal_, "The list of games", [&] {
    const int64_t n = count_.step() ? count_.integer(0) : 0;
    count_.reset();
    return n;
  });
}

std::vector<ListedGame> GameList::page(int64_t offset, int limit) {
  return read(std::nullopt, std::max<int64_t>(0, offset), limit);
}

std::vector<ListedGame> GameList::olderThan(std::optional<int64_t> id, int limit) { return read(id, 0, limit); }

std::vector<ListedGame> GameList::read(std::optional<int64_t> before, int64_t offset, int limit) {
  return readJournal(journal_, "The list of games", [&] {
    std::vector<ListedGame> games;
    // SQLite takes a negative LIMIT as no limit, which would fetch the whole list.
    if (limit <= 0) return games;
    journal::Statement& q = page_.bind(1, before).bind(2, int64_t{limit}).bind(3, offset);
    while (q.step()) {
      const int64_t id = q.integer(0);
      // The rows come sorted by game and then seat, so a game's rows are adjacent and a new id
      // begins a new entry.
      if (games.empty() || games.back().id != id) {
        ListedGame g;
        g.id = id;
        g.startedAt = q.integer(1);
        g.endedAt = q.optionalInteger(2);
        g.status = journal::statusNamed(q.text(3)).value_or(journal::GameStatus::Abandoned);
        g.target = static_cast<int32_t>(q.integer(4));
        g.breakIn = static_cast<int32_t>(q.integer(5));
        if (g.status == journal::GameStatus::Finished) {
          if (const auto winner = q.optionalInteger(6)) g.winner = static_cast<uint8_t>(*winner);
        }
        g.rounds = static_cast<int32_t>(q.integer(7));
        g.turns = static_cast<int32_t>(q.integer(8));
        g.hiddenFromStatistics = q.integer(9) != 0;
        games.push_back(std::move(g));
      }
      games.back().seats.push_back(
          {q.text(10), q.integer(11) != 0, static_cast<uint8_t>(q.integer(12)), static_cast<int32_t>(q.integer(13))});
    }
    q.reset();
    return games;
  });
}

}  // namespace tp::history
