#pragma once
// Scoring a roll: every die gets the code of the combination it belongs to.
// This is the one copy of the scoring rules; the board, the computer players
// and any hint read its codes.

#include <array>
#include <cstdint>

#include "game/scoring_code.h"

namespace tp {

// Codes for the faces in `values` (1-6, or 99 where no die lies) of a roll of
// `numDice` dice. A later rule overwrites an earlier one: straight, three
// pairs, six of a kind, then exact counts of three, four and five of a kind,
// and last the single 1s and 5s that no group took.
std::array<ScoringCode, 6> scoreRoll(const std::array<int16_t, 6>& values, uint8_t numDice);

}  // namespace tp
