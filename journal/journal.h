#pragma once
// The game journal: every game, as it is played, in an SQLite database in
// the user data folder ("journal.sqlite"). Each action is its own short
// transaction, committed as it happens, so a game closed by mistake, ended by
// an error report, killed or cut off by a power failure is there to resume at
// the next start.
//
// The windows plug it in through one flow of a game's start and end:
//
//   auto journal = journal::Journal::open(journal::Journal::fileIn(dataPath), prompts);   // may be null
//   // Play:
//   recorder = journal->begin(journal::setupOf(state, options, version));
//   game.setObserver(recorder.get());
//   // the game over window, after finishGame:        recorder->finish(state);
//   // "Are you sure you want to quit..." Yes:          recorder->abandon();
//   // start-up, before the welcome window:
//   if (auto id = journal->unfinishedGame()) {
//     // "Resume the game in progress?" Yes:
//     journal::Resumption r = journal->resume(*id, options);
//     // r.resumed: the position (state, board picture) and its recorder; else show r.problem
//     // No: journal->abandon(*id);
//   }
//
// The database is opened in WAL mode with the connection's locks held for as
// long as it is open: a second copy of the game finds the journal in use and
// plays without one.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/play_events.h"
#include "journal/picture_board.h"
#include "journal/recorded_game.h"
#include "platform/prompts.h"

namespace tp::journal {

class Database;
class Statements;
class GameRecorder;

// A journal that cannot be used, and why (in English, for the lab's messages).
class JournalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How much a commit waits for the disk. Normal: an action is safe from a
// crash or a kill at once, and from a power cut once the system has written
// it out (a cut loses at most the last moments, never the journal's order);
// Full: safe from a power cut when its commit returns, at the price of a
// disk flush per action.
enum class Durability { Normal, Full };

// A resumed game: the position rebuilt by replay, and its recorder, which
// goes on numbering the game's actions.
struct Resumed {
  GameState state;
  BoardPicture board;
  bool gameOverDue = false;  // the replay ended the game's last round: run the game over
  std::unique_ptr<GameRecorder> recorder;
};

struct Resumption {
  std::optional<Resumed> resumed;
  std::string problem;  // when it could not be resumed: the message for the player
};

class Journal {
 public:
  // The journal's file in the user data folder.
  static std::string fileIn(const std::string& dataFolder) { return dataFolder + "/journal.sqlite"; }

  // The game's journal. One that cannot be opened, is damaged (its
  // integrity check fails), is of an unknown schema version or is not a
  // journal at all is set aside as "journal.sqlite.damaged-<date>" (with its
  // -wal and -shm) and a new one started, and `prompts` says so once. Null
  // when no journal can be kept (the folder cannot be written, another copy
  // of the game holds it): the player is told, and the game plays on unrecorded.
  static std::unique_ptr<Journal> open(const std::string& file, Prompts& prompts,
                                       Durability durability = Durability::Normal);
  // The lab's: a journal that cannot be used is a JournalError, and nothing is set aside.
  static std::unique_ptr<Journal> openStrict(const std::string& file, Durability durability = Durability::Normal);

  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  const std::string& file() const { return file_; }

  // A new game, "playing", with its setup; any other game still playing is
  // marked abandoned (one game is played at a time). Its actions go to the
  // recorder; null when the journal cannot write (the player is told once).
  std::unique_ptr<GameRecorder> begin(const GameSetup& setup);

  // The game to offer for resuming: the latest one still playing.
  std::optional<int64_t> unfinishedGame();
  // Marks a game that is still playing abandoned (it stays in the journal).
  void abandon(int64_t game);
  // Replays the game and, when it matches the rules, gives its position and
  // a recorder that goes on with it. A game that cannot be resumed is marked
  // abandoned, and `problem` is the message to show.
  Resumption resume(int64_t game, const PlayOptions& options);

  // Every finished game, oldest first. JournalError when the journal cannot be read.
  std::vector<int64_t> finishedGames();
  // A game with its setup, actions and end. JournalError when there is no
  // such game or it cannot be read.
  RecordedGame load(int64_t game);
  // A whole game at once, in one transaction (the lab keeps its games so).
  int64_t store(const RecordedGame& game);

  // The connection, for the queries of the statistics and the history
  // (history/), which must not outlive the journal.
  Database& database() { return *db_; }

 private:
  friend class GameRecorder;
  Journal(std::string file, std::unique_ptr<Database> db, Prompts* prompts);

  RecordedGame loadGame(int64_t game);
  int64_t insertGame(const GameSetup& setup, GameStatus status, int64_t startedAt);
  void insertAction(int64_t game, const RecordedAction& action);
  void finishGame(int64_t game, const GameEnd& end, int64_t endedAt);
  void writeEnd(int64_t game, const GameEnd& end, int64_t endedAt);
  void markAbandoned(int64_t game, int64_t at);
  void markCoached(int64_t game, int seat);
  // Tells the player once per run that the journal could not write.
  void writeFailed(const std::string& why);

  std::string file_;
  std::unique_ptr<Database> db_;
  std::unique_ptr<Statements> sql_;
  Prompts* prompts_;  // null for the lab: failures are thrown
  bool toldOfFailure_ = false;
};

// Records one game's actions as the rules tell them, each committed at once.
// A failure to write is told once, and the game goes on unrecorded (for a
// strict journal, which has nobody to tell, it is a JournalError).
class GameRecorder final : public PlayObserver {
 public:
  GameRecorder(Journal& journal, int64_t game, int32_t actionsSoFar);
  int64_t game() const { return game_; }
  int32_t actions() const { return number_; }
  // False once a write failed: the rest of the game is not recorded.
  bool recording() const { return !failed_; }

  void played(const PlayEvent& event) override;
  // Writes actions that happened without being recorded (the tail of a replay).
  void append(const std::vector<RecordedAction>& actions);
  // The game over, after finishGame: final scores, winner, who went out, the time.
  void finish(const GameState& ended);
  // The player quit the game on purpose.
  void abandon();
  // The coach advised this seat in one of its turns (kept for a resumed game).
  void coached(int seat);

 private:
  template <class Write>
  void write(Write&& write);

  Journal& journal_;
  int64_t game_;
  int32_t number_;
  bool failed_ = false;
};

}  // namespace tp::journal
