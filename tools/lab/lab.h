#pragma once
// The strategy lab: all-computer games with the game's own rules and
// players, no window, at the Ridiculous speed. Dice come from the die
// generator started at a chosen state, so a seed replays the same games.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "journal/recorded_game.h"
#include "players/style_names.h"  // styleName and styleNamed, for the lab's options and reports

namespace tp::lab {

struct LabSettings {
  std::vector<ComputerStyle> seats;  // 2 to 8
  int games = 1;
  int32_t playTo = 5000;
  int32_t breakIn = 500;
  bool sortDice = true;
  uint32_t seed = 0;       // the generator's state before the first die
  bool journaled = false;  // each game's record carries the game as a journal keeps it
};

struct TurnRecord {
  int seat;
  ComputerStyle stylePlayed;
  bool farkled;
  int32_t banked;  // 0 after a farkle
  int32_t total;
  // On the board before this turn began: the break-in no longer holds it back.
  bool brokenIn() const { return total - banked > 0; }
};

struct GameRecord {
  uint32_t seed;  // the generator's state when the game began
  std::vector<int32_t> scores;
  int winner;
  int turns;
  uint32_t finalState = 0;  // the generator's state when the game ended
  int64_t diceRolled = 0;   // faces drawn from the generator in this game
  bool tied = false;        // the winner's score is shared: a tie, not a win
  // With LabSettings::journaled: the game's setup, every action and its end.
  std::shared_ptr<const journal::RecordedGame> journaled = nullptr;
};

using TurnSink = std::function<void(const TurnRecord&)>;
using GameSink = std::function<void(const GameRecord&)>;

// Plays the games, keeping nothing: `onTurn` and `onGame` see each turn and
// each game as it ends.
void stream(const LabSettings& settings, const TurnSink& onTurn, const GameSink& onGame);

// Plays the games and returns their records as well (for short runs).
std::vector<GameRecord> play(const LabSettings& settings, const TurnSink& onTurn = {}, const GameSink& onGame = {});

// Where game k (from 0) of a run begins when each game is seeded on its own
// rather than continuing the dice of the game before: a mix of the run's
// seed and k. Any game then replays alone from its seed, and games shared
// out among threads in any way are the same games.
uint32_t gameSeed(uint32_t runSeed, int64_t k);

class LabTable;

// A table that plays one game after another, each from the seed it is given
// and with the seats of the settings it is given (`games` and `seed` aside).
class GameTable {
 public:
  GameTable(bool sortDice, const TurnSink& onTurn);
  ~GameTable();
  GameTable(const GameTable&) = delete;
  GameTable& operator=(const GameTable&) = delete;

  GameRecord play(const LabSettings& settings, uint32_t seed);

 private:
  TurnSink onTurn_;
  std::unique_ptr<LabTable> table_;
};

// Single turns: a player of `style` at `score`, with nobody out yet, plays
// one turn after another from the same position; each turn is a fresh start
// while the dice continue from the turn before.
struct TurnSettings {
  ComputerStyle style = ComputerStyle::Normal;
  int64_t turns = 1;
  int32_t score = 0;
  int32_t playTo = 5000;
  int32_t breakIn = 500;
  bool sortDice = true;
  uint32_t seed = 0;
  int dice = 6;           // dice to roll first, 1 to 6 (fewer: the rest are set aside)
  int32_t turnScore = 0;  // points already set aside when fewer than six dice roll first
};

void streamTurns(const TurnSettings& settings, const TurnSink& onTurn);

}  // namespace tp::lab
