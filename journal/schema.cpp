#include "journal/schema.h"

#include <string>

#include "journal/sqlite.h"

namespace tp::journal {

namespace {

// Version 1. Times are milliseconds since 1970-01-01 UTC. Seats count from 0
// in the order of play. An action's faces are digits 1 to 6: for a roll the
// dice as they lay after it (sorted when the game sorts), for a set-aside
// the dice it moved into the kept row. Marks are the places a computer
// player had clicked since its last roll (bit 0 the first place), which it
// reads to decide; a replay takes them as recorded.
constexpr std::string_view kVersion1 = R"sql(
CREATE TABLE games (
  id INTEGER PRIMARY KEY,
  game_version TEXT NOT NULL,
  play_to INTEGER NOT NULL CHECK (play_to > 0),
  break_in INTEGER NOT NULL CHECK (break_in >= 0),
  sort_dice INTEGER NOT NULL CHECK (sort_dice IN (0, 1)),
  started_at INTEGER NOT NULL,
  ended_at INTEGER,
  status TEXT NOT NULL CHECK (status IN ('playing', 'finished', 'abandoned')),
  went_out_seat INTEGER,
  winner_seat INTEGER
) STRICT;
CREATE INDEX games_by_status ON games (status, id);

CREATE TABLE seats (
  game_id INTEGER NOT NULL REFERENCES games (id) ON DELETE CASCADE,
  seat INTEGER NOT NULL CHECK (seat BETWEEN 0 AND 7),
  name TEXT NOT NULL,
  computer INTEGER NOT NULL CHECK (computer IN (0, 1)),
  style INTEGER NOT NULL,
  starting_score INTEGER NOT NULL,
  final_score INTEGER,
  coached INTEGER NOT NULL DEFAULT 0 CHECK (coached IN (0, 1)),
  PRIMARY KEY (game_id, seat)
) STRICT, WITHOUT ROWID;

CREATE TABLE actions (
  game_id INTEGER NOT NULL,
  number INTEGER NOT NULL CHECK (number >= 1),
  seat INTEGER NOT NULL,
  kind TEXT NOT NULL CHECK (kind IN ('roll', 'set_aside', 'undo', 'farkle', 'bank', 'pass', 'went_out')),
  faces TEXT,
  place INTEGER,
  code TEXT,
  points INTEGER,
  turn_score INTEGER NOT NULL,
  total INTEGER NOT NULL,
  marks INTEGER NOT NULL CHECK (marks BETWEEN 0 AND 63),
  at INTEGER NOT NULL,
  PRIMARY KEY (game_id, number),
  FOREIGN KEY (game_id, seat) REFERENCES seats (game_id, seat) ON DELETE CASCADE
) STRICT, WITHOUT ROWID;
)sql";

constexpr MigrationStep kSteps[] = {{1, kVersion1}};

}  // namespace

std::span<const MigrationStep> migrationSteps() { return kSteps; }

int schemaVersion() { return migrationSteps().back().toVersion; }

void migrate(Database& db, std::span<const MigrationStep> steps) {
  for (const MigrationStep& step : steps) {
    if (db.integerOf("PRAGMA user_version") >= step.toVersion) continue;
    Transaction transaction(db);
    db.execute(step.sql);
    // Pragmas take no parameters; the number is the program's own.
    db.execute("PRAGMA user_version = " + std::to_string(step.toVersion));
    if (step.toVersion == 1) db.execute("PRAGMA application_id = " + std::to_string(kApplicationId));
    transaction.commit();
  }
}

}  // namespace tp::journal
