#pragma once
// The chance to win from a position of a game in progress, estimated by
// playing the rest of the game many times over: every seat by its own
// computer style, the people as Expert, through the game's own rules and
// players with no window and no pauses, each game from its own dice. Used
// where no exact answer is known (three players or more).

#include <cstdint>

#include "game/game_state.h"
#include "game/play_options.h"

namespace tp {

struct WinEstimate {
  double chance = 0;     // the share of the games that `seat` won
  double halfWidth = 0;  // of the 95 % interval around it
  int64_t games = 0;
  double seconds = 0;  // what it took
};

struct EstimateLimits {
  double halfWidth = 0.01;  // stop once the 95 % interval is this narrow...
  int64_t mostGames = 40000;
  double mostSeconds = 0.1;  // ...or this much time has passed
};

// `state`: a game in progress (any phase of a turn). The dice of game k come
// from a seed made of the position and k, so the same position gives the same estimate.
WinEstimate estimateWin(const GameState& state, const PlayOptions& options, uint8_t seat,
                        const EstimateLimits& limits = {});

// The position's own number (scores, whose turn, the turn and the dice):
// equal for equal positions, the seed every estimate of it starts from.
uint64_t positionKey(const GameState& state);

}  // namespace tp
