// A whole game of two people played only through the Roll button, clicks on
// the dice and the Pass button, from the first roll to the end of the game.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/status_texts.h"
#include "support/hooks.h"
#include "support/table.h"

namespace tp {
namespace {

using test::RecordingHooks;
using test::Table;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

enum class Do { Roll, Click, Pass };

struct Step {
  Do action;
  int index;  // the die place clicked
  std::vector<std::string> statuses;
  int32_t turnScore;
  Phase phase;
};

std::vector<std::string> farkleThenNext(const std::string& next) {
  std::vector<std::string> all = {"Rolling..."};
  all.insert(all.end(), texts::kFarkleBlink.begin(), texts::kFarkleBlink.end());
  all.insert(all.end(), texts::kFarkleTyping.begin(), texts::kFarkleTyping.end());
  all.emplace_back(texts::kFarkleEnd1);
  all.emplace_back(texts::kFarkleEnd2);
  all.push_back(next);
  return all;
}

TEST(TwoPersonGame, PlaysThroughTheLastRoundToTheEndOfTheGame) {
  Table t;
  RecordingHooks hooks;
  hooks.state = &t.state;
  t.game.setHooks(&hooks);
  t.start({{"Ann"}, {"Bob"}}, 5000, 500);
  t.scriptRolls({
      {3, 1, 5, 1, 2, 1},  // Ann: three 1s and a 5
      {6, 2, 3, 3, 4, 6},  // Bob: farkle
      {6, 6, 6, 6, 6, 6},  // Ann: six 6s, hot dice
      {5, 2, 3, 4, 6, 6},  // Ann: all six again, a 5
      {1, 5, 5, 2, 3, 4},  // Bob: 1-2-3-4-5-5 is no straight
      {1, 1, 1},           // Bob: three 1s with the last three dice
      {5, 2, 3, 4, 6, 6},  // Bob: all six again, a 5
  });

  const std::vector<Step> script = {
      // Ann's first turn: 1-1-1-2-3-5 after sorting.
      {Do::Roll, 0, {"Rolling...", "Select Dice."}, 0, Phase::s},
      {Do::Click, 1, {"Roll, select, or pass the dice."}, 1000, Phase::rsp},
      {Do::Click, 5, {"Roll or pass the dice."}, 1050, Phase::rp},
      {Do::Pass, 0, {"Roll the dice."}, 0, Phase::r},
      // Bob farkles; the farkle passes the dice back to Ann, who may roll.
      {Do::Roll, 0, farkleThenNext("Roll the dice."), 0, Phase::r},
      // Ann: six 6s, then all six dice again.
      {Do::Roll, 0, {"Rolling...", "Select Dice."}, 0, Phase::s},
      {Do::Click, 4, {"All dice score - You must roll."}, 4800, Phase::r},
      {Do::Roll, 0, {"Rolling...", "Select Dice."}, 4800, Phase::s},
      {Do::Click, 3, {"Roll or pass the dice."}, 4850, Phase::rp},
      // Ann goes out with 5900: Bob's last turn starts with the blinking caption.
      {Do::Pass, 0, {"", "Roll the dice."}, 0, Phase::r},
      {Do::Roll, 0, {"Rolling...", "Select Dice."}, 0, Phase::s},
      {Do::Click, 0, {"Select dice or roll."}, 100, Phase::rs},
      {Do::Click, 4, {"Select dice or roll."}, 150, Phase::rs},
      // Undo: both dice of this roll come back, each restored die repeating the text.
      {Do::Click, 11, {"Select Dice. (Undo)", "Select Dice. (Undo)"}, 0, Phase::s},
      {Do::Click, 5, {"Select dice or roll."}, 50, Phase::rs},
      {Do::Click, 4, {"Select dice or roll."}, 100, Phase::rs},
      {Do::Click, 0, {"Roll the dice."}, 200, Phase::r},
      {Do::Roll, 0, {"Rolling...", "Select Dice."}, 200, Phase::s},
      {Do::Click, 2, {"All dice score - You must roll."}, 1200, Phase::r},
      {Do::Roll, 0, {"Rolling...", "Select Dice."}, 1200, Phase::s},
      {Do::Click, 3, {"Roll or pass the dice."}, 1250, Phase::rp},
      // The turn comes back to Ann, who went out: the game is over.
      {Do::Pass, 0, {}, 0, Phase::r},
  };

  for (size_t n = 0; n < script.size(); ++n) {
    const Step& step = script[n];
    SCOPED_TRACE("step " + std::to_string(n + 1));
    const std::vector<std::string> shown = t.statusesDuring([&] {
      switch (step.action) {
        case Do::Roll:
          ASSERT_TRUE(t.board.rollEnabled());
          t.game.cmdRoll_Click();
          break;
        case Do::Click: t.game.Picture1_MouseUp(static_cast<int16_t>(step.index), 1, 0, 100, 100); break;
        case Do::Pass:
          ASSERT_TRUE(t.board.passEnabled());
          t.game.cmdPassDice_Click();
          break;
      }
    });
    EXPECT_THAT(shown, ElementsAreArray(step.statuses));
    if (hooks.gameOvers == 0) {
      EXPECT_EQ(t.state.TurnScore, step.turnScore);
      EXPECT_EQ(t.state.TurnPhase, step.phase);
    }
  }

  EXPECT_THAT(t.scriptErrors, IsEmpty());
  EXPECT_EQ(t.scriptedRollsLeft(), 0u);
  EXPECT_EQ(hooks.gameOvers, 1);
  EXPECT_THAT(hooks.finalScores, ElementsAre(5900, 1250));
  EXPECT_THAT(hooks.offers, ElementsAre(RecordingHooks::Offer{"Ann", 1050}, RecordingHooks::Offer{"Ann", 4850},
                                        RecordingHooks::Offer{"Bob", 1250}));
  EXPECT_THAT(t.scorepad.active, ElementsAre(1, 0, 1, 0));
  ASSERT_EQ(t.prompts.shown.size(), 1u);
  EXPECT_EQ(t.prompts.shown[0].text,
            "Ann has gone out.  Everybody else gets one more roll to try and beat 5900 points.");
  EXPECT_THAT(t.board.lastRollCaptions, testing::Contains("(Last Roll - Need 5950 To Win)"));
  EXPECT_TRUE(t.board.lastRollVisible());
  EXPECT_EQ(t.board.beeps, 3);
}

}  // namespace
}  // namespace tp
