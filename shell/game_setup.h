#pragma once
// What a game is set up with: the players in seating order, the target and
// the break-in. The flow of a game plays one (game_flow.h).

#include <cstdint>
#include <vector>

#include "game/game_state.h"

namespace tp {

struct GameSetup {
  std::vector<PlayerRow> players;
  int32_t playTo = 5000;
  int32_t breakIn = 500;
};

// The setup of the game in `s` (the one just played, for "Same Game").
inline GameSetup setupOf(const GameState& s) {
  return {{s.Players.begin(), s.Players.begin() + s.NumPlayers}, s.PlayToScore, s.BreakInScore};
}

}  // namespace tp
