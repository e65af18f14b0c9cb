/*
 * Copies rows with SQL instead of replaying a game. One statement adds the new games rows, then
 * one statement for each dependent table joins those rows to the source game's rows. Column names
 * are read from the database, so a column added later is copied unchanged. The inserts share one
 * transaction.
 */
#include "support/cloned_games.h"

#include <string>
#include <vector>

#include "journal/sqlite.h"

namespace tp::test {

namespace {
std::vector<std::string> columnsOf(journal::Database& db, const std::string& table) {
  journal::Statement info = db.prepare("SELECT name FROM pragma_table_info(?1)");
  info.bind(1, std::string_view(table));
  std::vector<std::string> names;
  while (info.step()) names.push_back(info.text(0));
  return names;
}
}  // namespace

void cloneGame(journal::Journal& journal, int64_t game, int64_t total, int64_t spacing) {
  journal::Database& db = journal.database();
  // A game still being played is not counted: with 3 listed and a total of 10, 7 copies are made.
  const int64_t listed = db.integerOf("SELECT count(*) FROM games WHERE status != 'playing'");
  const int64_t copies = total - listed;
  if (copies <= 0) return;
  const int64_t first = db.integerOf("SELECT max(id) FROM games") + 1;
  journal::Transaction transaction(db);
  // The first row, k = 0, comes out whatever the limit, so zero copies must have returned before
  // this. Three copies give k = 0, 1, 2.
  const std::string n =
      "WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k + 1 < " + std::to_string(copies) + ") ";
  std::string gameColumns, gameValues;
  for (const std::string& c : columnsOf(db, "games")) {
    gameColumns += (gameColumns.empty() ? "" : ", ") + c;
    // With first = 8, the copy at k = 0 gets id 8 and starts one spacing after the source.
    const std::string value = c == "id"           ? std::to_string(first) + " + k"
                              : c == "started_at" ? "started_at + (k + 1) * " + std::to_string(spacing)
                              : c == "ended_at"   ? "ended_at + (k + 1) * " + std::to_string(spacing)
                                                  : c;
    gameValues += (gameValues.empty() ? "" : ", ") + value;
  }
  db.execute(n + "INSERT INTO games (" + gameColumns + ") SELECT " + gameValues +
             " FROM games, n WHERE id = " + std::to_string(game));
  for (const std::string table : {"seats", "turns", "game_figures", "seat_figures"}) {
    std::string columns, values;
    for (const std::string& c : columnsOf(db, table)) {
      columns += (columns.empty() ? "" : ", ") + c;
      values += (values.empty() ? "" : ", ") + (c == "game_id" ? std::string("g.id") : "t." + c);
    }
    // Ids from first upward belong to the new games alone, so a source with 2 seats gives each
    // copy 2.
    db.execute("INSERT INTO " + table + " (" + columns + ") SELECT " + values + " FROM games AS g JOIN " + table +
               " AS t ON t.game_id = " + std::to_string(game) + " WHERE g.id >= " + std::to_string(first));
  }
  transaction.commit();
}

}  // namespace tp::test
