/*
 * Reads the scores out of the game state, once to pick the winning seat and once to measure the
 * lead, and changes nothing in it.
 */
#include "game/winner.h"

#include <algorithm>
#include <vector>

namespace tp {

uint8_t findWinner(const GameState& s) {
  uint8_t winner = s.WhoTurn;
  int32_t best = s.Players[winner].PlayerScore;
  for (int step = 1; step < s.NumPlayers; ++step) {
    const auto seat = static_cast<uint8_t>((s.WhoTurn + step) % s.NumPlayers);
    // Strictly greater, so an equal score never displaces a seat visited earlier.
    if (s.Players[seat].PlayerScore > best) {
      best = s.Players[seat].PlayerScore;
      winner = seat;
    }
  }
  return winner;
}

int32_t winningMargin(const GameState& s) {
  std::vector<int32_t> scores;
  for (int i = 0; i < s.NumPlayers; ++i) scores.push_back(s.Players[i].PlayerScore);
  // Ascending order puts the two best scores last: 9000, 10500, 10000 gives 500.
  std::sort(scores.begin(), scores.end());
  if (scores.size() < 2) return 0;
  return scores[scores.size() - 1] - scores[scores.size() - 2];
}

}  // namespace tp
