#pragma once
// Who won, and by how much.

#include <cstdint>

#include "game/game_state.h"

namespace tp {

// The winner when the turn has come back to the player who went out
// (WhoTurn): the highest score, visiting the others in seat order after that
// player; a tie goes to the player who went out, then to the earlier seat in
// that order.
uint8_t findWinner(const GameState& state);

// The winner's score minus the best score among the others.
int32_t winningMargin(const GameState& state);

}  // namespace tp
