#pragma once
// The strategy lab: all-computer games with the game's own rules and
// players, no window, at the Ridiculous speed. Dice come from the die
// generator started at a chosen state, so a seed replays the same games.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"

namespace tp::lab {

struct LabSettings {
  std::vector<ComputerStyle> seats;  // 2 to 8
  int games = 1;
  int32_t playTo = 5000;
  int32_t breakIn = 500;
  bool sortDice = true;
  uint32_t seed = 0;  // the generator's state before the first die
};

struct TurnRecord {
  int seat;
  ComputerStyle stylePlayed;
  bool farkled;
  int32_t banked;  // 0 after a farkle
  int32_t total;
};

struct GameRecord {
  uint32_t seed;  // the generator's state when the game began
  std::vector<int32_t> scores;
  int winner;
  int turns;
};

// Plays the games; `onTurn` and `onGame` see each turn and each game as it ends.
std::vector<GameRecord> play(const LabSettings& settings,
                             const std::function<void(const TurnRecord&)>& onTurn = {},
                             const std::function<void(const GameRecord&)>& onGame = {});

// "Normal" -> ComputerStyle::Normal; nullopt for an unknown name.
std::optional<ComputerStyle> styleNamed(const std::string& name);
std::string styleName(ComputerStyle style);

}  // namespace tp::lab
