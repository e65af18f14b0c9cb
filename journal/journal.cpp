/*
 * Keeps games in an SQLite file: a row for the game, one for each seat and one for each numbered
 * action. Opening gives a Journal; beginning or resuming a game gives a GameRecorder, which writes
 * the actions through the Journal as they are played, until the game is finished or abandoned.
 * Resuming loads the rows, replays them and goes on numbering where they stop. A failure while
 * recording leads to one message or, without prompts, to a JournalError; failures in listing,
 * loading and storing games are thrown as JournalError.
 */
#include "journal/journal.h"

#include <cstring>

#include "journal/opening.h"
#include "journal/replay.h"
#include "journal/sqlite.h"
#include "platform/shown_text.h"

namespace tp::journal {

// Every statement the journal runs, prepared once.
class Statements {
 public:
  // Preparing compiles the SQL against the tables, so the schema has to be in place first. The
  // binds and reads further down go by these parameter numbers and column orders; change them
  // together.
  explicit Statements(const Database& db)
      : insertGame(db.prepare("INSERT INTO games (game_version, play_to, break_in, sort_dice, started_at, status) "
                              "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")),
        insertSeat(db.prepare("INSERT INTO seats (game_id, seat, name, computer, style, starting_score, coached) "
                              "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")),
        insertAction(db.prepare(
            "INSERT INTO actions (game_id, number, seat, kind, faces, place, code, points, turn_score, total, marks, "
            "at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)")),
        abandonPlaying(db.prepare("UPDATE games SET status = 'abandoned', ended_at = ?1 WHERE status = 'playing'")),
        abandonGame(
            db.prepare("UPDATE games SET status = 'abandoned', ended_at = ?2 WHERE id = ?1 AND status = 'playing'")),
        finishGame(db.prepare("UPDATE games SET status = 'finished', ended_at = ?2, went_out_seat = ?3, "
                              "winner_seat = ?4 WHERE id = ?1")),
        finalScore(db.prepare("UPDATE seats SET final_score = ?3 WHERE game_id = ?1 AND seat = ?2")),
        coached(db.prepare("UPDATE seats SET coached = 1 WHERE game_id = ?1 AND seat = ?2")),
        unfinished(db.prepare("SELECT id FROM games WHERE status = 'playing' ORDER BY id DESC LIMIT 1")),
        finished(db.prepare("SELECT id FROM games WHERE status = 'finished' ORDER BY id")),
        game(db.prepare("SELECT game_version, play_to, break_in, sort_dice, started_at, ended_at, status, "
                        "went_out_seat, winner_seat FROM games WHERE id = ?1")),
        seats(db.prepare("SELECT seat, name, computer, style, starting_score, final_score, coached FROM seats "
                         "WHERE game_id = ?1 ORDER BY seat")),
        actions(db.prepare("SELECT number, seat, kind, faces, place, code, points, turn_score, total, marks, at "
                           "FROM actions WHERE game_id = ?1 ORDER BY number")) {}

  Statement insertGame, insertSeat, insertAction, abandonPlaying, abandonGame, finishGame, finalScore, coached;
  Statement unfinished, finished, game, seats, actions;
};

namespace {

// One message, whatever went wrong; the game goes on.
std::string troubleMessage(const std::string& file, const OpenedFile& opened) {
  if (opened.trouble == OpenedFile::Trouble::InUse) {
    return translate("Journal",
                     "The game journal is in use by another copy of Tumblepip, so the games played here are not "
                     "recorded.");
  }
  return withArgs(translate("Journal", "The game journal %1 cannot be kept (%2). The games are played without it."),
                  {file, opened.reason});
}

std::optional<std::string> optionalText(char code) {
  if (!code) return std::nullopt;
  return std::string(1, code);
}

// Any negative place is stored as null, which loadGame reads back as -1.
std::optional<int64_t> optionalPlace(int8_t place) {
  if (place < 0) return std::nullopt;
  return place;
}

}  // namespace

// The statements are prepared on *db_, so db_ has to be initialised before sql_. Null prompts mean
// there is nobody to tell, and write failures are thrown instead.
Journal::Journal(std::string file, std::unique_ptr<Database> db, Prompts* prompts)
    : file_(std::move(file)), db_(std::move(db)), sql_(std::make_unique<Statements>(*db_)), prompts_(prompts) {}

Journal::~Journal() {
  // The statements go before the connection that made them.
  sql_.reset();
}

// A damaged file is set aside and opening is tried once more; the player is told how that went.
// Other trouble is only reported. A null result means the games are played without a journal.
std::unique_ptr<Journal> Journal::open(const std::string& file, Prompts& prompts, Durability durability) {
  OpenedFile opened = openJournalFile(file, durability);
  if (opened.trouble == OpenedFile::Trouble::Damaged) {
    // Kept apart because the second try overwrites `opened`, and the messages after it still quote
    // the first reason.
    const std::string why = opened.reason;
    int error = 0;
    const std::optional<std::string> copy = setAsideDamaged(file, error);
    if (!copy) {
      prompts.messageBox(withArgs(translate("Journal",
                                            "The game journal %1 cannot be read (%2), nor set aside (%3). The games "
                                            "are played without it."),
                                  {file, why, std::strerror(error)}),
                         MsgButtons::Ok, MsgIcon::Exclamation);
      return nullptr;
    }
    opened = openJournalFile(file, durability);
    if (opened.trouble != OpenedFile::Trouble::None) {
      prompts.messageBox(
          withArgs(translate("Journal",
                             "The game journal %1 could not be read (%2) and was kept as %3. A new journal cannot be "
                             "started (%4): the games are played without it."),
                   {file, why, *copy, opened.reason}),
          MsgButtons::Ok, MsgIcon::Exclamation);
      return nullptr;
    }
    prompts.messageBox(withArgs(translate("Journal",
                                          "The game journal %1 could not be read (%2). It was kept as %3, and a new "
                                          "journal was started."),
                                {file, why, *copy}),
                       MsgButtons::Ok, MsgIcon::Exclamation);
  }
  if (opened.trouble != OpenedFile::Trouble::None) {
    prompts.messageBox(troubleMessage(file, opened), MsgButtons::Ok, MsgIcon::Exclamation);
    return nullptr;
  }
  return std::unique_ptr<Journal>(new Journal(file, std::move(opened.db), &prompts));
}

// Works without prompts: a damaged file is not set aside here but reported like other trouble, and
// the journal made has null prompts, so that later write failures throw too.
std::unique_ptr<Journal> Journal::openStrict(const std::string& file, Durability durability) {
  OpenedFile opened = openJournalFile(file, durability);
  if (opened.trouble != OpenedFile::Trouble::None) {
    const char* what =
        opened.trouble == OpenedFile::Trouble::InUse ? " is in use by another program (" : " cannot be used (";
    throw JournalError(file + what + opened.reason + ")");
  }
  return std::unique_ptr<Journal>(new Journal(file, std::move(opened.db), nullptr));
}

// Both callers hold a transaction, so a game is not kept without its seats.
int64_t Journal::insertGame(const GameSetup& setup, GameStatus status, int64_t startedAt) {
  sql_->insertGame.bind(1, setup.gameVersion)
      .bind(2, setup.playTo)
      .bind(3, setup.breakIn)
      .bind(4, setup.sortDice ? 1 : 0)
      .bind(5, startedAt)
      .bind(6, statusName(status))
      .run();
  // Taken before the seats go in, since those inserts can change SQLite's last row id.
  const int64_t game = db_->lastInsertId();
  for (size_t seat = 0; seat < setup.players.size(); ++seat) {
    const PlayerRow& p = setup.players[seat];
    sql_->insertSeat.bind(1, game)
        .bind(2, static_cast<int64_t>(seat))
        .bind(3, p.PlayerName)
        .bind(4, p.PlayerIsComputer ? 1 : 0)
        .bind(5, p.PlayerStyle)
        .bind(6, p.PlayerScore)
        .bind(7, 0)
        .run();
  }
  return game;
}

void Journal::insertAction(int64_t game, const RecordedAction& a) {
  // Empty faces, a negative place and a zero code go in as nulls. The number is stored as given:
  // keeping the numbers running from 1 is up to the caller.
  sql_->insertAction.bind(1, game)
      .bind(2, a.number)
      .bind(3, a.seat)
      .bind(4, kindName(a.kind))
      .bind(5, a.faces.empty() ? std::nullopt : std::optional<std::string_view>(a.faces))
      .bind(6, optionalPlace(a.place))
      .bind(7, optionalText(a.code))
      .bind(8, a.points)
      .bind(9, a.turnScore)
      .bind(10, a.total)
      .bind(11, a.marks)
      .bind(12, a.at)
      .run();
}

// Puts the final scores and the status in one transaction. store() calls writeEnd directly, as it
// has a transaction open already and SQLite does not nest them.
void Journal::finishGame(int64_t game, const GameEnd& end, int64_t endedAt) {
  Transaction transaction(*db_);
  writeEnd(game, end, endedAt);
  transaction.commit();
}

void Journal::writeEnd(int64_t game, const GameEnd& end, int64_t endedAt) {
  // The scores first: the status's change derives the game's figures.
  for (size_t seat = 0; seat < end.finalScores.size(); ++seat) {
    sql_->finalScore.bind(1, game).bind(2, static_cast<int64_t>(seat)).bind(3, end.finalScores[seat]).run();
  }
  sql_->finishGame.bind(1, game)
      .bind(2, endedAt)
      .bind(3, end.wentOut == kNoPlayer ? std::nullopt : std::optional<int64_t>(end.wentOut))
      .bind(4, end.winner)
      .run();
}

// The statement matches only a game still marked as playing, so a finished game is left as it is.
void Journal::markAbandoned(int64_t game, int64_t at) { sql_->abandonGame.bind(1, game).bind(2, at).run(); }

void Journal::markCoached(int64_t game, int seat) { sql_->coached.bind(1, game).bind(2, seat).run(); }

// Without prompts this throws, so code after a call to it may not run. With prompts the player is
// told once in the life of the Journal, and later failures pass in silence.
void Journal::writeFailed(const std::string& why) {
  if (!prompts_) throw JournalError(file_ + " cannot be written (" + why + ")");
  if (toldOfFailure_) return;
  toldOfFailure_ = true;
  prompts_->messageBox(
      withArgs(translate("Journal", "The game journal %1 cannot record the game (%2). The game goes on unrecorded."),
               {file_, why}),
      MsgButtons::Ok, MsgIcon::Exclamation);
}

// Games still marked as playing are abandoned in the same transaction that inserts the new one,
// which is then the only one in progress. The recorder starts at 0, making the first action number
// 1. Null means the game goes on unrecorded.
std::unique_ptr<GameRecorder> Journal::begin(const GameSetup& setup) {
  const int64_t now = millisecondsNow();
  try {
    Transaction transaction(*db_);
    sql_->abandonPlaying.bind(1, now).run();
    const int64_t game = insertGame(setup, GameStatus::Playing, now);
    transaction.commit();
    return std::make_unique<GameRecorder>(*this, game, 0);
  } catch (const SqliteError& e) {
    writeFailed(e.what());
    return nullptr;
  }
}

// Takes the newest if several are marked as playing. With prompts, a failed read is reported and
// then looks like no game.
std::optional<int64_t> Journal::unfinishedGame() {
  try {
    Statement& q = sql_->unfinished;
    std::optional<int64_t> game;
    if (q.step()) game = q.integer(0);
    q.reset();
    return game;
  } catch (const SqliteError& e) {
    writeFailed(e.what());
    return std::nullopt;
  }
}

void Journal::abandon(int64_t game) {
  try {
    markAbandoned(game, millisecondsNow());
  } catch (const SqliteError& e) {
    writeFailed(e.what());
  }
}

// The recorded actions are replayed to rebuild the state and the board. If the replay matches, a
// recorder takes over at the last number: after 40 recorded actions, the first of the tail is
// stored as 41. Otherwise the game is abandoned, so that it is not offered again, and the caller
// gets the reason.
Resumption Journal::resume(int64_t game, const PlayOptions& options) {
  Resumption out;
  std::string problem;
  try {
    const RecordedGame recorded = load(game);
    ReplayOutcome replayed = replay(recorded, options);
    if (replayed.matched()) {
      Resumed resumed{std::move(replayed.state), std::move(replayed.board), replayed.gameOverDue,
                      std::make_unique<GameRecorder>(*this, game, static_cast<int32_t>(recorded.actions.size()))};
      resumed.recorder->append(replayed.tail);
      out.resumed = std::move(resumed);
      return out;
    }
    problem = replayed.problem;
  } catch (const JournalError& e) {
    problem = e.what();
  }
  abandon(game);
  out.problem = withArgs(translate("Journal", "The game in progress cannot be resumed: %1."), {problem});
  return out;
}

std::vector<int64_t> Journal::finishedGames() {
  std::vector<int64_t> games;
  try {
    Statement& q = sql_->finished;
    while (q.step()) games.push_back(q.integer(0));
    q.reset();
  } catch (const SqliteError& e) {
    throw JournalError(file_ + " cannot be read (" + e.what() + ")");
  }
  return games;
}

RecordedGame Journal::load(int64_t id) {
  try {
    return loadGame(id);
  } catch (const SqliteError& e) {
    throw JournalError("game " + std::to_string(id) + " of " + file_ + " cannot be read (" + e.what() + ")");
  }
}

// Reads the game's row, then its seats, then its actions, and refuses rows that do not fit
// together. A statement is reset before such a refusal, so that the next call does not find it in
// the middle of a read.
RecordedGame Journal::loadGame(int64_t id) {
  RecordedGame game;
  game.id = id;
  const std::string where = "game " + std::to_string(id) + " of the journal";
  {
    Statement& q = sql_->game;
    q.bind(1, id);
    if (!q.step()) {
      q.reset();
      throw JournalError("there is no " + where);
    }
    game.setup.gameVersion = q.text(0);
    game.setup.playTo = static_cast<int32_t>(q.integer(1));
    game.setup.breakIn = static_cast<int32_t>(q.integer(2));
    game.setup.sortDice = q.integer(3) != 0;
    game.startedAt = q.integer(4);
    game.endedAt = q.optionalInteger(5);
    const auto status = statusNamed(q.text(6));
    const auto wentOut = q.optionalInteger(7);
    const auto winner = q.optionalInteger(8);
    q.reset();
    if (!status) throw JournalError(where + " has an unknown status");
    game.status = *status;
    if (game.status == GameStatus::Finished) {
      // The final scores start empty and are added from the seats below, in seat order.
      game.end =
          GameEnd{{}, static_cast<uint8_t>(winner.value_or(0)), static_cast<uint8_t>(wentOut.value_or(kNoPlayer))};
    }
  }
  {
    Statement& q = sql_->seats;
    q.bind(1, id);
    while (q.step()) {
      const int64_t seat = q.integer(0);
      // Seats must run 0, 1, 2 and so on without a gap. The number also indexes `coached`, hence
      // the upper bound.
      if (seat != static_cast<int64_t>(game.setup.players.size()) || seat >= kMaxPlayers) {
        q.reset();
        throw JournalError(where + " has its seats out of order");
      }
      game.setup.players.push_back(
          {q.text(1), q.integer(2) != 0, static_cast<uint8_t>(q.integer(3)), static_cast<int32_t>(q.integer(4))});
      if (game.end) game.end->finalScores.push_back(static_cast<int32_t>(q.optionalInteger(5).value_or(0)));
      game.coached[static_cast<size_t>(seat)] = q.integer(6) != 0;
    }
    q.reset();
  }
  {
    Statement& q = sql_->actions;
    q.bind(1, id);
    while (q.step()) {
      RecordedAction a;
      a.number = static_cast<int32_t>(q.integer(0));
      a.seat = static_cast<uint8_t>(q.integer(1));
      const auto kind = kindNamed(q.text(2));
      // Numbers must run from 1 without a gap, as a replay needs every action in turn: if 5
      // follows 3, the error names action 4.
      if (!kind || a.number != static_cast<int32_t>(game.actions.size() + 1)) {
        q.reset();
        throw JournalError(where + " has an unreadable action " + std::to_string(game.actions.size() + 1));
      }
      a.kind = *kind;
      a.faces = q.text(3);
      a.place = static_cast<int8_t>(q.optionalInteger(4).value_or(-1));
      const std::string code = q.text(5);
      a.code = code.size() == 1 ? code[0] : '\0';
      a.points = static_cast<int32_t>(q.integer(6));
      a.turnScore = static_cast<int32_t>(q.integer(7));
      a.total = static_cast<int32_t>(q.integer(8));
      a.marks = static_cast<uint8_t>(q.integer(9) & PlaceFlags::kAll);
      a.at = q.integer(10);
      game.actions.push_back(std::move(a));
    }
    q.reset();
  }
  return game;
}

// The given action numbers are kept, so they have to run from 1 for loadGame to accept the game
// later. Marking the game abandoned works here only because it went in as playing.
int64_t Journal::store(const RecordedGame& game) {
  try {
    Transaction transaction(*db_);
    // Played first, then ended, as a game in the window is.
    const int64_t id = insertGame(game.setup, GameStatus::Playing, game.startedAt);
    for (const RecordedAction& action : game.actions) insertAction(id, action);
    const int64_t endedAt = game.endedAt.value_or(game.startedAt);
    if (game.status == GameStatus::Finished && game.end) writeEnd(id, *game.end, endedAt);
    if (game.status == GameStatus::Abandoned) markAbandoned(id, endedAt);
    transaction.commit();
    return id;
  } catch (const SqliteError& e) {
    throw JournalError(file_ + " cannot be written (" + e.what() + ")");
  }
}

GameRecorder::GameRecorder(Journal& journal, int64_t game, int32_t actionsSoFar)
    : journal_(journal), game_(game), number_(actionsSoFar) {}

template <class Write>
void GameRecorder::write(Write&& write) {
  // After one failed write the recorder adds nothing more, so the stored actions have no gap in
  // them.
  if (failed_) return;
  try {
    write();
  } catch (const SqliteError& e) {
    failed_ = true;
    // A game with a hole would resume at an earlier point: offer it no more, if the journal still takes that.
    try {
      // If this fails too, the first error is still the one reported.
      journal_.markAbandoned(game_, millisecondsNow());
    } catch (const SqliteError&) {
    }
    // Comes last because it throws when there are no prompts.
    journal_.writeFailed(e.what());
  }
}

void GameRecorder::played(const PlayEvent& event) {
  write([&] {
    const RecordedAction action = actionOf(event, number_ + 1, millisecondsNow());
    journal_.insertAction(game_, action);
    // Goes up only once the insert has succeeded, so number_ is the last number stored.
    ++number_;
  });
}

void GameRecorder::append(const std::vector<RecordedAction>& actions) {
  // Taken by copy, so that each action can be renumbered to follow the last one stored; the number
  // it came with is ignored.
  for (RecordedAction action : actions) {
    write([&] {
      action.number = number_ + 1;
      journal_.insertAction(game_, action);
      ++number_;
    });
  }
}

void GameRecorder::finish(const GameState& ended) {
  // If the end cannot be written, write() tries to mark the game abandoned, so that it does not
  // stay in progress.
  write([&] { journal_.finishGame(game_, endOf(ended), millisecondsNow()); });
}

void GameRecorder::abandon() {
  write([&] { journal_.markAbandoned(game_, millisecondsNow()); });
}

void GameRecorder::coached(int seat) {
  // Setting the mark again for the same seat changes nothing.
  write([&] { journal_.markCoached(game_, seat); });
}

}  // namespace tp::journal
