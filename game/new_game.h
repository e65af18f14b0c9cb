#pragma once
// A game's start and end, one way for everyone who plays one: the new-game
// dialog and the game-over window, the strategy lab and the tests.

#include <cstdint>
#include <functional>
#include <span>

#include "game/game_state.h"

namespace tp {

// The turn state at the start of a game: player 0 to roll, nobody gone out,
// an empty tray; the turns of an earlier game's computer players find
// themselves done.
void resetForFirstTurn(GameState& s);

// A new game of `players` in seating order (2 to kMaxPlayers), each with the
// score given, played to `playTo` points with `breakIn` to get on the board.
// The rows after the last player keep what they held.
void startGame(GameState& s, std::span<const PlayerRow> players, int32_t playTo, int32_t breakIn);

// The end of a game, once the turn has come back to the player who went out:
// decides WinnerIndex, lets `announce` tell the players while the game is
// still on, then ends it (GameEnded, nobody's turn).
void finishGame(GameState& s, const std::function<void()>& announce = {});

}  // namespace tp
