// A game of computer players only, wired as the program wires it, played from
// Play to the end of the game without any user input.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/computer_table.h"

namespace tp {
namespace {

using test::ComputerTable;
using testing::Each;
using testing::IsEmpty;

TEST(AllComputerGame, EightPlayersPlayTo10000AtRidiculousSpeedWithoutNesting) {
  ComputerTable t;
  t.options.ComputerSpeed = speed::Ridiculous;
  t.hooks.state = &t.state;  // the game-over window ends the game
  t.start({{"Norm", true, ComputerStyle::Normal},
           {"Cathy", true, ComputerStyle::Cautious},
           {"Fearne", true, ComputerStyle::Fearless},
           {"Simon", true, ComputerStyle::Simple},
           {"Randi", true, ComputerStyle::Random},
           {"Gene", true, ComputerStyle::Genius},
           {"Moe", true, ComputerStyle::Moron},
           {"Nora", true, ComputerStyle::Normal}},
          10000, 500);

  // How deep the C++ stack stands whenever a computer player pumps events,
  // by turn; a turn run inside the previous one would stand deeper.
  std::vector<std::uintptr_t> deepest;
  t.pacer.onEvents = [&] {
    const auto frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    const size_t turn = t.scorepad.active.size();
    if (deepest.size() <= turn) deepest.resize(turn + 1, UINTPTR_MAX);
    deepest[turn] = std::min(deepest[turn], frame);
  };

  t.players.afterPlay();

  ASSERT_FALSE(t.runaway) << "the game did not end";
  EXPECT_EQ(t.hooks.gameOvers, 1);
  EXPECT_TRUE(t.state.GameEnded);
  EXPECT_EQ(t.state.WhoTurn, kNoPlayer);
  const uint8_t out = t.state.WentOutPlayer;
  ASSERT_LT(out, 8);
  EXPECT_EQ(t.hooks.turnAtGameOver, out);

  // Turns go round the table in seat order; after the going out every other
  // player has exactly one more turn, then the dice come back to the player who went out.
  const std::vector<int32_t>& active = t.scorepad.active;
  for (size_t i = 0; i < active.size(); ++i) EXPECT_EQ(active[i], static_cast<int32_t>((i + 1) % 8)) << "pass " << i;
  const std::string overtop(test::RecordingSounds::kGoingOut);
  const auto wentOut = std::find(t.timeline.begin(), t.timeline.end(), overtop);
  ASSERT_NE(wentOut, t.timeline.end());
  EXPECT_EQ(std::count(t.timeline.begin(), t.timeline.end(), overtop), 1);
  const auto passesAfter =
      std::count_if(wentOut, t.timeline.end(), [](const std::string& e) { return e.rfind("active:", 0) == 0; });
  EXPECT_EQ(passesAfter, 8);
  const auto& players = t.state.Players;
  EXPECT_GE(players[out].PlayerScore, 10000);
  EXPECT_GT(active.size(), 80u) << "a game to 10000 takes many rounds";

  // No person: no message box, no high score offers, and no waiting but the
  // 20 ms between the last two texts of each farkle.
  EXPECT_THAT(t.prompts.shown, IsEmpty());
  EXPECT_THAT(t.hooks.offers, IsEmpty());
  EXPECT_THAT(t.pacer.pauses, Each(20));
  EXPECT_EQ(static_cast<long>(t.pacer.pauses.size()),
            std::count(t.board.statuses.begin(), t.board.statuses.end(), "FARKLE - Passing the dice."));
  EXPECT_EQ(t.hooks.computerTurns, static_cast<int>(active.size()) - 1)
      << "every pass but the last one hands the dice to a computer player";

  // Consecutive computer turns run one after another, never one inside another.
  EXPECT_EQ(t.board.maxRowDisabledDepth, 1);
  EXPECT_EQ(t.board.rowDisabledDepth, 0);
  ASSERT_GT(deepest.size(), 40u);
  const std::uintptr_t early = *std::min_element(deepest.begin() + 1, deepest.begin() + 9);
  const std::uintptr_t late = *std::min_element(deepest.end() - 9, deepest.end());
  EXPECT_LT(early - std::min(early, late), 4096u) << "the stack grew with the number of turns";
}

}  // namespace
}  // namespace tp
