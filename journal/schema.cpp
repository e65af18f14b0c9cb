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

// Version 2: games can be hidden from the statistics ("Reset statistics"
// keeps them for the history), and what the statistics and the history read
// is derived from each game's actions when it ends, by SQL in the journal
// itself, so that every way a game ends (finished or abandoned in the window,
// stored whole by the lab, brought up from version 1) gets the same figures.
//
// A turn is a run of actions by one seat (the dice always pass to another
// seat); its outcome is its bank or its farkle, and the last turn of an
// abandoned game may have neither. Its round is the seat's count of turns so
// far. Hot dice: all six dice rolled again within a turn, which the rules
// allow only once every die is set aside, and then require. A seat's score
// after a turn is the highest total its actions reach (a score never goes
// down). A seat's deficit after a turn is the best score at the table less
// its own; the largest a winner had is the comeback it made.
//
// The statistics add each finished game that is not hidden into sums by
// player, target, break-in and the local date the game began (daily_*), so
// that a query over ten thousand games reads a few thousand rows. A finished
// game is added once: its status never changes again.
constexpr std::string_view kVersion2 = R"sql(
ALTER TABLE games ADD COLUMN hidden_from_statistics INTEGER NOT NULL DEFAULT 0
  CHECK (hidden_from_statistics IN (0, 1));

CREATE TABLE turns (
  game_id INTEGER NOT NULL,
  number INTEGER NOT NULL CHECK (number >= 1),
  seat INTEGER NOT NULL,
  round INTEGER NOT NULL CHECK (round >= 1),
  first_action INTEGER NOT NULL,
  last_action INTEGER NOT NULL,
  outcome TEXT NOT NULL CHECK (outcome IN ('banked', 'farkled', 'unfinished')),
  banked INTEGER NOT NULL,
  on_board INTEGER NOT NULL CHECK (on_board IN (0, 1)),
  hot_dice INTEGER NOT NULL,
  total INTEGER NOT NULL,
  went_out INTEGER NOT NULL CHECK (went_out IN (0, 1)),
  PRIMARY KEY (game_id, number),
  FOREIGN KEY (game_id, seat) REFERENCES seats (game_id, seat) ON DELETE CASCADE
) STRICT, WITHOUT ROWID;

CREATE TABLE game_figures (
  game_id INTEGER PRIMARY KEY REFERENCES games (id) ON DELETE CASCADE,
  turns INTEGER NOT NULL,
  rounds INTEGER NOT NULL,
  went_out_round INTEGER
) STRICT;

-- Everyone who has played: a person by name (kind 0), a computer player by
-- style (kind 1), and all the people together (kind 2).
CREATE TABLE players (
  id INTEGER PRIMARY KEY,
  kind INTEGER NOT NULL CHECK (kind IN (0, 1, 2)),
  name TEXT NOT NULL,
  style INTEGER NOT NULL,
  UNIQUE (kind, name, style)
) STRICT;
INSERT INTO players (kind, name, style) VALUES (2, '', 0);

CREATE TABLE seat_figures (
  game_id INTEGER NOT NULL,
  seat INTEGER NOT NULL,
  player INTEGER NOT NULL REFERENCES players (id),
  person INTEGER NOT NULL CHECK (person IN (0, 1)),
  won INTEGER NOT NULL CHECK (won IN (0, 1)),
  score INTEGER NOT NULL,
  margin INTEGER NOT NULL,
  turns INTEGER NOT NULL,
  turns_on_board INTEGER NOT NULL,
  banked INTEGER NOT NULL,
  banked_squares INTEGER NOT NULL,
  banked_on_board INTEGER NOT NULL,
  banked_on_board_squares INTEGER NOT NULL,
  farkles INTEGER NOT NULL,
  best_turn INTEGER NOT NULL,
  hot_dice INTEGER NOT NULL,
  max_deficit INTEGER NOT NULL,
  PRIMARY KEY (game_id, seat),
  FOREIGN KEY (game_id, seat) REFERENCES seats (game_id, seat) ON DELETE CASCADE
) STRICT, WITHOUT ROWID;

-- Each seat under every player it counts for: its own, and all the people for a person.
CREATE VIEW counted_seats AS
  SELECT player AS counts_for, * FROM seat_figures
  UNION ALL
  SELECT p.id, f.* FROM seat_figures AS f JOIN players AS p ON p.kind = 2 WHERE f.person;

CREATE TABLE daily_figures (
  player INTEGER NOT NULL,
  play_to INTEGER NOT NULL,
  break_in INTEGER NOT NULL,
  day INTEGER NOT NULL,
  games INTEGER NOT NULL,
  wins INTEGER NOT NULL,
  turns INTEGER NOT NULL,
  turns_on_board INTEGER NOT NULL,
  banked INTEGER NOT NULL,
  banked_squares INTEGER NOT NULL,
  banked_on_board INTEGER NOT NULL,
  banked_on_board_squares INTEGER NOT NULL,
  farkles INTEGER NOT NULL,
  best_turn INTEGER NOT NULL,
  best_margin INTEGER,
  best_comeback INTEGER,
  hot_dice INTEGER NOT NULL,
  longest_rounds INTEGER NOT NULL,
  longest_duration INTEGER NOT NULL,
  PRIMARY KEY (player, play_to, break_in, day)
) STRICT, WITHOUT ROWID;

-- Games against each kind of opponent: 0 a person, else a computer player's style.
-- The keys are in the order the statistics group by, so that no query sorts.
CREATE TABLE daily_against (
  player INTEGER NOT NULL,
  play_to INTEGER NOT NULL,
  break_in INTEGER NOT NULL,
  day INTEGER NOT NULL,
  opponent INTEGER NOT NULL,
  games INTEGER NOT NULL,
  wins INTEGER NOT NULL,
  PRIMARY KEY (player, opponent, play_to, break_in, day)
) STRICT, WITHOUT ROWID;

-- Banked turns by their points.
CREATE TABLE daily_banked (
  player INTEGER NOT NULL,
  play_to INTEGER NOT NULL,
  break_in INTEGER NOT NULL,
  day INTEGER NOT NULL,
  points INTEGER NOT NULL,
  turns INTEGER NOT NULL,
  PRIMARY KEY (player, points, play_to, break_in, day)
) STRICT, WITHOUT ROWID;

CREATE TRIGGER figures_of_an_ended_game AFTER UPDATE OF status ON games
WHEN new.status IN ('finished', 'abandoned')
  AND (old.status != new.status OR NOT EXISTS (SELECT 1 FROM game_figures WHERE game_id = new.id))
BEGIN
  DELETE FROM turns WHERE game_id = new.id;
  DELETE FROM seat_figures WHERE game_id = new.id;
  DELETE FROM game_figures WHERE game_id = new.id;

  INSERT INTO turns (game_id, number, seat, round, first_action, last_action, outcome, banked, on_board, hot_dice,
                     total, went_out)
  SELECT new.id, turn, seat, row_number() OVER (PARTITION BY seat ORDER BY turn), first_action, last_action,
         CASE WHEN banks > 0 THEN 'banked' WHEN farkles > 0 THEN 'farkled' ELSE 'unfinished' END,
         banked, total - banked > 0, hot_dice, total, went_out
  FROM (
    SELECT turn, seat, min(number) AS first_action, max(number) AS last_action, sum(kind = 'bank') AS banks,
           sum(kind = 'farkle') AS farkles, sum(CASE WHEN kind = 'bank' THEN points ELSE 0 END) AS banked,
           sum(hot) AS hot_dice, max(total) AS total, max(kind = 'went_out') AS went_out
    FROM (
      SELECT a.number, a.seat, a.kind, a.points, a.total, sum(p.seat IS NOT a.seat) OVER (ORDER BY a.number) AS turn,
             a.kind = 'roll' AND length(a.faces) = 6 AND p.seat IS a.seat AS hot
      FROM actions AS a LEFT JOIN actions AS p ON p.game_id = a.game_id AND p.number = a.number - 1
      WHERE a.game_id = new.id)
    GROUP BY turn);

  INSERT INTO game_figures (game_id, turns, rounds, went_out_round)
  SELECT new.id, count(*) FILTER (WHERE outcome != 'unfinished'), coalesce(max(round), 0),
         max(CASE WHEN went_out THEN round END)
  FROM turns WHERE game_id = new.id;

  INSERT OR IGNORE INTO players (kind, name, style)
  SELECT computer, CASE WHEN computer THEN '' ELSE name END, CASE WHEN computer THEN style ELSE 0 END
  FROM seats WHERE game_id = new.id;

  INSERT INTO seat_figures (game_id, seat, player, person, won, score, margin, turns, turns_on_board, banked,
                            banked_squares, banked_on_board, banked_on_board_squares, farkles, best_turn, hot_dice,
                            max_deficit)
  SELECT new.id, s.seat, p.id, 1 - s.computer, new.status = 'finished' AND s.seat IS new.winner_seat,
         coalesce(f.score, s.starting_score), 0, coalesce(f.turns, 0), coalesce(f.turns_on_board, 0),
         coalesce(f.banked, 0), coalesce(f.banked_squares, 0), coalesce(f.banked_on_board, 0),
         coalesce(f.banked_on_board_squares, 0), coalesce(f.farkles, 0), coalesce(f.best_turn, 0),
         coalesce(f.hot_dice, 0), coalesce(d.max_deficit, 0)
  FROM seats AS s
  JOIN players AS p ON p.kind = s.computer AND p.name = CASE WHEN s.computer THEN '' ELSE s.name END
                   AND p.style = CASE WHEN s.computer THEN s.style ELSE 0 END
  LEFT JOIN (
    SELECT seat, max(total) AS score, sum(outcome != 'unfinished') AS turns,
           sum(outcome != 'unfinished' AND on_board) AS turns_on_board, sum(banked) AS banked,
           sum(banked * banked) AS banked_squares, sum(CASE WHEN on_board THEN banked ELSE 0 END) AS banked_on_board,
           sum(CASE WHEN on_board THEN banked * banked ELSE 0 END) AS banked_on_board_squares,
           sum(outcome = 'farkled') AS farkles, max(banked) AS best_turn, sum(hot_dice) AS hot_dice
    FROM turns WHERE game_id = new.id GROUP BY seat) AS f ON f.seat = s.seat
  LEFT JOIN (
    SELECT seat, max(best - score) AS max_deficit
    FROM (
      SELECT seat, score, max(score) OVER (PARTITION BY number) AS best
      FROM (
        SELECT t.number, s.seat,
               coalesce(max(CASE WHEN t.seat = s.seat THEN t.total END)
                          OVER (PARTITION BY s.seat ORDER BY t.number), s.starting_score) AS score
        FROM turns AS t JOIN seats AS s ON s.game_id = t.game_id
        WHERE t.game_id = new.id))
    GROUP BY seat) AS d ON d.seat = s.seat
  WHERE s.game_id = new.id;

  UPDATE seat_figures
  SET margin = score - (SELECT max(o.score) FROM seat_figures AS o WHERE o.game_id = new.id AND o.seat != seat_figures.seat)
  WHERE game_id = new.id;

  INSERT INTO daily_figures (player, play_to, break_in, day, games, wins, turns, turns_on_board, banked, banked_squares,
                             banked_on_board, banked_on_board_squares, farkles, best_turn, best_margin, best_comeback,
                             hot_dice, longest_rounds, longest_duration)
  SELECT counts_for, new.play_to, new.break_in,
         CAST(julianday(new.started_at / 1000.0, 'unixepoch', 'localtime') - 2440587.5 AS INTEGER), count(*), sum(won),
         sum(turns), sum(turns_on_board), sum(banked), sum(banked_squares), sum(banked_on_board),
         sum(banked_on_board_squares), sum(farkles), max(best_turn), max(CASE WHEN won THEN margin END),
         max(CASE WHEN won THEN max_deficit END), sum(hot_dice), (SELECT rounds FROM game_figures WHERE game_id = new.id),
         max(0, coalesce(new.ended_at, new.started_at) - new.started_at)
  FROM counted_seats
  WHERE game_id = new.id AND new.status = 'finished' AND NOT new.hidden_from_statistics
  GROUP BY counts_for
  ON CONFLICT (player, play_to, break_in, day) DO UPDATE SET
    games = games + excluded.games, wins = wins + excluded.wins, turns = turns + excluded.turns,
    turns_on_board = turns_on_board + excluded.turns_on_board, banked = banked + excluded.banked,
    banked_squares = banked_squares + excluded.banked_squares, banked_on_board = banked_on_board + excluded.banked_on_board,
    banked_on_board_squares = banked_on_board_squares + excluded.banked_on_board_squares,
    farkles = farkles + excluded.farkles, best_turn = max(best_turn, excluded.best_turn),
    best_margin = max(coalesce(best_margin, excluded.best_margin), coalesce(excluded.best_margin, best_margin)),
    best_comeback = max(coalesce(best_comeback, excluded.best_comeback), coalesce(excluded.best_comeback, best_comeback)),
    hot_dice = hot_dice + excluded.hot_dice, longest_rounds = max(longest_rounds, excluded.longest_rounds),
    longest_duration = max(longest_duration, excluded.longest_duration);

  INSERT INTO daily_against (player, play_to, break_in, day, opponent, games, wins)
  SELECT counts_for, new.play_to, new.break_in,
         CAST(julianday(new.started_at / 1000.0, 'unixepoch', 'localtime') - 2440587.5 AS INTEGER), opponent,
         count(*), sum(won)
  FROM (
    SELECT DISTINCT c.counts_for, c.seat, c.won, CASE WHEN o.computer THEN o.style ELSE 0 END AS opponent
    FROM counted_seats AS c JOIN seats AS o ON o.game_id = c.game_id AND o.seat != c.seat
    WHERE c.game_id = new.id)
  WHERE new.status = 'finished' AND NOT new.hidden_from_statistics
  GROUP BY counts_for, opponent
  ON CONFLICT (player, opponent, play_to, break_in, day) DO UPDATE SET
    games = games + excluded.games, wins = wins + excluded.wins;

  INSERT INTO daily_banked (player, play_to, break_in, day, points, turns)
  SELECT c.counts_for, new.play_to, new.break_in,
         CAST(julianday(new.started_at / 1000.0, 'unixepoch', 'localtime') - 2440587.5 AS INTEGER), t.banked, count(*)
  FROM counted_seats AS c JOIN turns AS t ON t.game_id = c.game_id AND t.seat = c.seat
  WHERE c.game_id = new.id AND t.outcome = 'banked' AND new.status = 'finished' AND NOT new.hidden_from_statistics
  GROUP BY c.counts_for, t.banked
  ON CONFLICT (player, points, play_to, break_in, day) DO UPDATE SET turns = turns + excluded.turns;
END;

-- The games that ended before this version get their figures.
UPDATE games SET status = status WHERE status != 'playing';
)sql";

constexpr MigrationStep kSteps[] = {{1, kVersion1}, {2, kVersion2}};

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
