// The coach's estimate for three or more players: whole games played out by
// the seated styles, people as Expert, the interval as narrow as asked.

#include <gtest/gtest.h>

#include "game/new_game.h"
#include "game/solver/reach_target.h"
#include "players/rest_of_game.h"

namespace tp {
namespace {

GameState gameOf(std::vector<PlayerRow> rows) {
  GameState s;
  startGame(s, rows, 5000, 500);
  s.TurnPhase = Phase::r;
  return s;
}

TEST(RestOfGame, TheLastTurnOfTheRoundIsWonAsOftenAsTheExactChanceSays) {
  // Bo went out with 5200; Ann, the last to move, needs 700 more than her 4550.
  GameState s = gameOf({{"Cy", true, 1, 3000}, {"Bo", true, 1, 5200}, {"Ann", false, 1, 4550}});
  s.WentOutPlayer = 1;
  s.WhoTurn = 2;
  const double exact = solver::ReachTarget(5200 - 4550 + 50, 0).rollValue(6, 0);
  const WinEstimate e = estimateWin(s, PlayOptions{}, 2, {0.01, 40000, 30.0});
  EXPECT_LE(e.halfWidth, 0.01);
  EXPECT_NEAR(e.chance, exact, 2.5 * e.halfWidth);
}

TEST(RestOfGame, StopsOnceTheIntervalIsNarrowEnoughAndGivesTheSameForTheSamePosition) {
  const GameState s = gameOf({{"Ann", false, 1, 2000}, {"Cy", true, 2, 3000}, {"Di", true, 3, 3500}});
  const WinEstimate e = estimateWin(s, PlayOptions{}, 0, {0.02, 40000, 30.0});
  EXPECT_LE(e.halfWidth, 0.02);
  EXPECT_LT(e.games, 40000);
  EXPECT_GT(e.chance, 0.05);
  EXPECT_LT(e.chance, 0.6);
  const WinEstimate again = estimateWin(s, PlayOptions{}, 0, {0.02, 40000, 30.0});
  EXPECT_EQ(again.chance, e.chance);
  EXPECT_EQ(again.games, e.games);
  // A cap on the games ends it early, the interval then wider.
  const WinEstimate capped = estimateWin(s, PlayOptions{}, 0, {0.001, 500, 30.0});
  EXPECT_EQ(capped.games, 500);
  EXPECT_GT(capped.halfWidth, 0.02);
}

}  // namespace
}  // namespace tp
