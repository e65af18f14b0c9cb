// Who wins when the turn comes back to the player who went out, and by how
// much: the margin a person's win offers to the "Biggest Whoopin'" list.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/winner.h"

namespace tp {

namespace {

// A finished game: the seats' scores, with every seat above them holding a
// score left over from an earlier, bigger game.
GameState finished(const std::vector<int32_t>& scores, uint8_t wentOut, int32_t leftOver = 0) {
  GameState s;
  // Every seat of the array is filled, not just those in play: scores {5000, 4800} with a leftOver
  // of 9000 give seats 0 and 1 their scores and all higher seats 9000. A list longer than Players
  // would lose its tail while NumPlayers still counted it.
  for (size_t seat = 0; seat < s.Players.size(); ++seat) {
    s.Players[seat].PlayerScore = seat < scores.size() ? scores[seat] : leftOver;
  }
  s.NumPlayers = static_cast<uint8_t>(scores.size());
  // Both fields name the same seat because the turn has come back to the player who went out, the
  // moment at which a winner is sought.
  s.WhoTurn = wentOut;
  s.WentOutPlayer = wentOut;
  return s;
}

struct WinnerCase {
  // Becomes part of the test's name, so it must be unique in its list and hold only letters and
  // digits.
  const char* what;
  std::vector<int32_t> scores;
  uint8_t wentOut;
  int32_t leftOver;
  // A seat counted from 0, like wentOut.
  uint8_t winner;
};

class WinnerSearch : public testing::TestWithParam<WinnerCase> {};

TEST_P(WinnerSearch, FindsTheHighestScoreWithTiesToTheOneWhoWentOutThenBySeatAfterThem) {
  const WinnerCase& c = GetParam();
  EXPECT_EQ(findWinner(finished(c.scores, c.wentOut, c.leftOver)), c.winner);
}

// EightPlayers, traced: seat 3 went out with 10000, so the seats after it are 4, 5, 6, 7, 0, 1, 2.
// Seats 4 and 6 both hold 10100 and seat 4 comes first. In the last case the order must wrap from
// seat 1 to seat 0 at NumPlayers, not at the end of the array, where the 9000s lie.
INSTANTIATE_TEST_SUITE_P(Games, WinnerSearch,
                         testing::Values(
                             // Player 2 went out with 5200; 3, 0 and 1 end with 5150, 5300, 5300.
                             WinnerCase{
                                 "FirstOfTwoBestInSeatOrderAfterTheOneWhoWentOut", {5300, 5300, 5200, 5150}, 2, 0, 0},
                             WinnerCase{"NobodyBeatsTheOneWhoWentOut", {4950, 5100, 3000}, 1, 0, 1},
                             WinnerCase{"TieWithTheOneWhoWentOutGoesToThem", {5100, 5100, 5100}, 1, 0, 1},
                             WinnerCase{"TieAfterWrappingPastTheLastSeat", {5400, 5000, 5400, 5000}, 3, 0, 0},
                             WinnerCase{"TieBeforeWrappingGoesToTheNearerSeat", {5400, 5000, 5400, 5000}, 1, 0, 2},
                             WinnerCase{"LastSeatBeatsEveryone", {5000, 4000, 4500, 5050}, 0, 0, 3},
                             WinnerCase{"SeatBeforeTheOneWhoWentOutBeatsEveryone", {5000, 6000, 5900}, 2, 0, 1},
                             WinnerCase{"EightPlayers", {100, 200, 10050, 10000, 10100, 300, 10100, 400}, 3, 0, 4},
                             WinnerCase{"HigherSeatsOfAnEarlierGameAreIgnored", {5000, 4800}, 0, 9000, 0},
                             WinnerCase{"HigherSeatsIgnoredWhenTheLastSeatWentOut", {5200, 5000}, 1, 9000, 0}),
                         [](const testing::TestParamInfo<WinnerCase>& param) { return param.param.what; });

struct MarginCase {
  const char* what;
  std::vector<int32_t> scores;
  int32_t leftOver;
  int32_t margin;
};

class WinningMargin : public testing::TestWithParam<MarginCase> {};

TEST_P(WinningMargin, IsTheBestScoreMinusTheBestOfTheOthers) {
  const MarginCase& c = GetParam();
  // Seat 0 went out in every case, even where another seat wins: 1200 against 5050 still gives
  // 3850.
  EXPECT_EQ(winningMargin(finished(c.scores, 0, c.leftOver)), c.margin);
}

// The margin is taken from the second-best score, wherever it sits: 10400 - 9800 = 600 needs the
// last seat to be looked at. A tie at the top leaves 5100 - 5100 = 0.
INSTANTIATE_TEST_SUITE_P(Games, WinningMargin,
                         testing::Values(MarginCase{"ThreePlayers", {5300, 4100, 4900}, 0, 400},
                                         MarginCase{"TwoPlayers", {1200, 5050}, 0, 3850},
                                         MarginCase{"TiedAtTheTop", {5100, 3000, 5100}, 0, 0},
                                         MarginCase{"RunnerUpInTheLastSeat", {10400, 150, 9050, 2000, 9800}, 0, 600},
                                         MarginCase{"HigherSeatsOfAnEarlierGameAreIgnored", {5000, 4000}, 9000, 1000}),
                         [](const testing::TestParamInfo<MarginCase>& param) { return param.param.what; });

}  // namespace
}  // namespace tp
