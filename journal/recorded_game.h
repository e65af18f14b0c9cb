#pragma once
// A game as the journal keeps it: how it was set up, every action in order,
// and how it ended.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_state.h"
#include "game/play_events.h"
#include "game/play_options.h"

namespace tp::journal {

using ActionKind = PlayEvent::Kind;

// How a game began: the seats in order of play as startGame takes them
// (name, person or computer, style, the score each starts from), the target,
// the break-in, whether the dice were sorted, and the game's version.
struct GameSetup {
  std::vector<PlayerRow> players;
  int32_t playTo = 5000;
  int32_t breakIn = 500;
  bool sortDice = true;
  std::string gameVersion;
};

// The setup of the game that has just started in `state`.
GameSetup setupOf(const GameState& state, const PlayOptions& options, std::string gameVersion);

struct RecordedAction {
  int32_t number = 0;  // 1, 2, ... in the order played
  ActionKind kind = ActionKind::Roll;
  uint8_t seat = 0;
  std::string faces;  // digits 1 to 6 (see PlayEvent)
  int8_t place = -1;  // set-aside: the place clicked; undo: the kept slot clicked; else -1
  char code = 0;      // set-aside: the scoring code's letter ('1', '5', 'a' to 'z'); else 0
  int32_t points = 0;
  int32_t turnScore = 0;
  int32_t total = 0;
  uint8_t marks = 0;  // the computer player's marks (see PlayEvent)
  int64_t at = 0;     // milliseconds since 1970 (UTC)

  // Equal as the rules played it (the time and the marks aside: the marks
  // are the computer player's, which a replay takes as recorded).
  bool samePlay(const RecordedAction& other) const;
};

// The action a rules event makes.
RecordedAction actionOf(const PlayEvent& event, int32_t number, int64_t at);

std::string_view kindName(ActionKind kind);
std::optional<ActionKind> kindNamed(std::string_view name);

enum class GameStatus { Playing, Finished, Abandoned };
std::string_view statusName(GameStatus status);
std::optional<GameStatus> statusNamed(std::string_view name);

struct GameEnd {
  std::vector<int32_t> finalScores;  // by seat
  uint8_t winner = 0;
  uint8_t wentOut = kNoPlayer;
};

struct RecordedGame {
  int64_t id = 0;
  GameSetup setup;
  GameStatus status = GameStatus::Playing;
  int64_t startedAt = 0;
  std::optional<int64_t> endedAt;
  std::vector<RecordedAction> actions;
  std::optional<GameEnd> end;  // for a finished game
  // Seats the coach advised in one of their turns: out of the high score lists.
  std::array<bool, kPlayerRows> coached{};
};

// The end of the game that has just ended in `state` (after finishGame).
GameEnd endOf(const GameState& state);

// Milliseconds since 1970 (UTC), now.
int64_t millisecondsNow();

}  // namespace tp::journal
