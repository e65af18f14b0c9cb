#pragma once
// When a player may bank: once banked at least the break-in score, or when
// this turn alone reaches it.

#include <cstdint>

namespace tp {

// The least turn score the player may bank: 0 once on the board, the break-in score before.
constexpr int32_t minimumBank(int32_t playerScore, int32_t breakInScore) {
  return playerScore < breakInScore ? breakInScore : 0;
}

constexpr bool bankAllowed(int32_t playerScore, int32_t turnScore, int32_t breakInScore) {
  return turnScore >= minimumBank(playerScore, breakInScore);
}

}  // namespace tp
