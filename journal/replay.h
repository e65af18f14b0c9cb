#pragma once
// Rebuilds a recorded game's position by playing its actions again through
// the rules, the recorded faces standing in for the die generator. Every
// action must go through the rules as it did when it was played: the same
// faces rolled, the same group and points set aside, the same farkle, bank
// and going out, each by the player whose turn it is and only where the
// rules offer it (for a person, through the buttons the window enables; for
// a computer player, through the phase). The first action that does not
// stops the replay with a message saying which action and how, and no
// position is given: a wrong board is never shown.

#include <memory>
#include <string>
#include <vector>

#include "game/board.h"
#include "game/game_state.h"
#include "game/play_options.h"
#include "game/services.h"
#include "journal/picture_board.h"
#include "journal/recorded_game.h"
#include "platform/pacer.h"

namespace tp::journal {

struct ReplayOutcome {
  // Empty when every action went through; else what did not, in English.
  std::string problem;
  bool matched() const { return problem.empty(); }

  // The position after the last action (only when matched):
  GameState state;
  BoardPicture board;
  // The turn came back to the player who went out: the game's end is due
  // (WhoTurn still stands at that player; finishGame has not run).
  bool gameOverDue = false;
  // Actions the rules took past the last recorded one as consequences of it
  // (a person's farkle passes the dice itself): the game was stopped in
  // between, and the journal must take them to stay whole.
  std::vector<RecordedAction> tail;
};

// `options` gives what the board shows (the markers); the faces are always
// laid as recorded, whatever the sort option.
ReplayOutcome replay(const RecordedGame& game, const PlayOptions& options = {});

// For a finished game: the recorded end against the replayed one (final
// scores and winner). Empty when they agree; else what differs.
std::string checkEnd(const RecordedGame& game, const ReplayOutcome& replayed);

// What a replay watched on the window plays on: the window's board,
// scorepad, sounds and pauses. The faces the dice tumble through before they
// land are not recorded; `animationDice` gives them (none: every die shows 1).
struct WatchedServices {
  Board& board;
  Pacer& pacer;
  SoundEffects& sounds;
  Scorepad& scorepad;
  DieSource* animationDice = nullptr;
};

class Replayer;

// A recorded game played again through the rules one action at a time, for
// someone to watch: the caller paces the actions (a timer) and shows the
// problem if an action no longer fits the rules, which ends the replay.
// The rules' state stays the replay's own, apart from the game on the board.
class WatchedReplay {
 public:
  WatchedReplay(const RecordedGame& game, const PlayOptions& options, const WatchedServices& services);
  ~WatchedReplay();
  WatchedReplay(const WatchedReplay&) = delete;
  WatchedReplay& operator=(const WatchedReplay&) = delete;

  // Plays the next recorded action; empty, or what does not go through.
  std::string playNext();
  bool finished() const;
  size_t played() const;  // the recorded actions played so far
  const GameState& state() const;
  const RecordedGame& game() const { return game_; }

 private:
  RecordedGame game_;
  std::unique_ptr<Replayer> replayer_;
};

// "Ann's set-aside (action 12)": an action named for messages.
std::string describeAction(const RecordedGame& game, const RecordedAction& action);

}  // namespace tp::journal
