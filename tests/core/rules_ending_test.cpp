// Ending a turn: the farkle announcement, banking, going out, the last round
// and the hand-over to the next player or to the end of the game.

#include <algorithm>
#include <ostream>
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
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;

// The pause lists in the cases below are built from runs of equal pauses, so repeat(100, 6) stands
// for six entries of 100 ms each.
std::vector<int> repeat(int ms, int times) { return std::vector<int>(static_cast<size_t>(times), ms); }

std::vector<int> joined(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The texts in the order the board must show them: the blink texts, then the typing texts if
// `typing` is set, then the two end texts. Fast and Ridiculous computer players skip just the
// middle part.
std::vector<std::string> farkleTexts(bool typing) {
  std::vector<std::string> all(texts::kFarkleBlink.begin(), texts::kFarkleBlink.end());
  if (typing) all.insert(all.end(), texts::kFarkleTyping.begin(), texts::kFarkleTyping.end());
  all.emplace_back(texts::kFarkleEnd1);
  all.emplace_back(texts::kFarkleEnd2);
  return all;
}

// The timeline from the first entry equal to `from` to its end.
std::vector<std::string> timelineFrom(const Table& t, const std::string& from) {
  // If `from` is not in the timeline the result is empty, so a caller that reads a fixed number of
  // entries has to check for that first.
  const auto at = std::find(t.timeline.begin(), t.timeline.end(), from);
  return {at, t.timeline.end()};
}

// An entry that is missing gives the size of the timeline. On the left of an EXPECT_LT that fails
// the check, since no index is larger than the size.
long indexOf(const Table& t, const std::string& entry) {
  return std::find(t.timeline.begin(), t.timeline.end(), entry) - t.timeline.begin();
}

struct FarkleCase {
  const char* what;
  bool computer;
  int32_t speed;
  std::vector<int> pauses;  // from the announcement to the end of the turn
  bool typing;
  // True when the announcement goes straight on into the pass, as for a person. When false, the
  // turn is still with the same seat afterwards, waiting for the pass.
  bool passesItself;
};
void PrintTo(const FarkleCase& c, std::ostream* os) { *os << c.what; }

// The paced announcement takes 250 + 600 + 300 + 260 + 20 = 1430 ms in 22 pauses. The order
// matters too, because the test compares the list entry by entry.
const std::vector<int> kPacedAnnouncement = joined({{250}, repeat(100, 6), {300}, repeat(20, 13), {20}});

class FarkleAnnouncement : public testing::TestWithParam<FarkleCase> {};

TEST_P(FarkleAnnouncement, ShowsItsTextsWithThePausesOfThePlayerAndSpeed) {
  const FarkleCase& c = GetParam();
  Table t;
  t.options.ComputerSpeed = c.speed;
  t.start({{"Ann", c.computer}, {"Bob"}});
  // A turn score worth losing: after the farkle the board must show 0 and Ann's own score must
  // still be 0, which proves the 1000 was not banked.
  t.state.TurnScore = 1000;

  // The first list is the roll and the second the dice already kept. A 2, 3 and 4 score nothing,
  // so this roll farkles with three 1s set aside.
  const std::vector<std::string> shown = t.statusesDuring([&] { t.lay({2, 3, 4}, {1, 1, 1}); });

  // The whole pause list has to match, so laying the dice may not leave any pauses of a roll
  // animation in it.
  EXPECT_THAT(t.pacer.pauses, ElementsAreArray(c.pauses));
  std::vector<std::string> expected = farkleTexts(c.typing);
  // The pass inside the announcement already starts Bob's turn, which adds his prompt as the last
  // text.
  if (c.passesItself) expected.emplace_back("Roll the dice.");
  EXPECT_THAT(shown, ElementsAreArray(expected));
  EXPECT_EQ(t.board.turnScore, "0");
  EXPECT_FALSE(t.board.busyCursor);
  EXPECT_THAT(t.sounds.events, Contains("Farkle"));
  if (c.passesItself) {
    EXPECT_EQ(t.state.WhoTurn, 1);
    EXPECT_THAT(t.sounds.events, ElementsAre("Farkle", "Passem2"));
    EXPECT_EQ(t.state.Players[0].PlayerScore, 0) << "the turn score is lost";
    // The busy cursor has to be gone before the pass begins, or it would stay up through the pause
    // of the pass as well.
    EXPECT_LT(indexOf(t, "cursor:normal"), indexOf(t, "sound:Passem2"));
  } else {
    EXPECT_EQ(t.state.WhoTurn, 0) << "a computer player passes on its own";
    // The computer's turn stops in the phase for passing, with seat 0 still holding the dice and
    // the 1000 ms pause of the pass not yet taken.
    EXPECT_EQ(t.state.TurnPhase, Phase::p);
  }
}

// A person gets the paced announcement at both speeds, and Ridiculous drops just the 1000 ms
// inside the pass. For a computer player, Normal keeps the paced version without the final 300,
// while Fast and Ridiculous cut it to a single pause of 20 ms.
INSTANTIATE_TEST_SUITE_P(
    PlayersAndSpeeds, FarkleAnnouncement,
    testing::Values(
        // 250 + 600 + 300 + 260 + 20 + 300 before the pass, 1000 inside it.
        FarkleCase{"person at Normal", false, speed::Normal, joined({kPacedAnnouncement, {300}, {1000}}), true, true},
        FarkleCase{"person at Ridiculous", false, speed::Ridiculous, joined({kPacedAnnouncement, {300}}), true, true},
        FarkleCase{"computer at Normal", true, speed::Normal, kPacedAnnouncement, true, false},
        FarkleCase{"computer at Fast", true, speed::Fast, {20}, false, false},
        FarkleCase{"computer at Ridiculous", true, speed::Ridiculous, {20}, false, false}));

TEST(PersonFarkle, TakesItsPausesInOrderBeforeThePass) {
  Table t;
  t.start({{"Ann"}, {"Bob"}});
  t.lay({2, 3, 4}, {1, 1, 1});
  const std::vector<std::string> from = timelineFrom(t, "cursor:busy");
  ASSERT_FALSE(from.empty());
  EXPECT_THAT(std::vector<std::string>(from.begin(), from.begin() + 4),
              ElementsAre("cursor:busy", "pause:250", "sound:Farkle", "status:FARKLE !!!"));
  // Adds up the pauses that come before the sound of the pass, reading the number after the six
  // characters of "pause:". That gives 1430 + 300 = 1730 ms, and the 1000 ms inside the pass
  // brings the total to 2730.
  long before = 0;
  for (long i = 0; i < indexOf(t, "sound:Passem2"); ++i) {
    if (t.timeline[i].rfind("pause:", 0) == 0) before += std::stoi(t.timeline[i].substr(6));
  }
  EXPECT_EQ(before, 1730);
  EXPECT_EQ(t.pacer.totalMs, 2730);
}

class Banking : public testing::Test {
 protected:
  // The recorder needs the state as well as the calls, because it notes the scores and the seat
  // whose turn it is at the moment the game ends.
  void SetUp() override {
    t.game.setHooks(&hooks);
    hooks.state = &t.state;
  }
  // Passes with a turn score set by hand, without any dice being rolled. Farkled is cleared first,
  // since a set flag would make the pass drop the score instead of banking it.
  void bank(int32_t turnScore) {
    t.state.TurnScore = turnScore;
    t.state.Farkled = false;
    t.game.cmdPassDice_Click();
  }
  Table t;
  RecordingHooks hooks;
};

TEST_F(Banking, APassBanksTheTurnScoreAndHandsOnAnEmptyTray) {
  t.start({{"Ann", false, ComputerStyle::Normal, 1000}, {"Bob"}});
  t.lay({1, 2, 3, 4, 6, 6});
  // Takes the 1 into the kept row, so that the pass has a kept die and a filled tray to clear. The
  // 600 set next replaces the points of that click.
  t.game.Picture1_MouseUp(0, 1, 0, 100, 100);
  t.state.TurnScore = 600;
  // The divider and all six markers are put up on purpose, otherwise the checks for an empty tray
  // below could pass without the hand-over clearing anything.
  t.board.showDivider(1);
  for (int i = 0; i < 6; ++i) t.board.setMarkerVisible(i, true);
  // Drops the pauses up to here, so that the list holds the pause of the pass alone.
  t.pacer.pauses.clear();

  t.game.cmdPassDice_Click();

  EXPECT_EQ(t.state.Players[0].PlayerScore, 1600);
  EXPECT_THAT(t.scorepad.scores, ElementsAre(std::make_pair(0, 1600)));
  EXPECT_THAT(t.scorepad.active, ElementsAre(1));
  // The offer carries the 600 points of this turn, not the new total of 1600.
  EXPECT_THAT(hooks.offers, ElementsAre(RecordingHooks::Offer{"Ann", 600}));
  EXPECT_THAT(t.sounds.events, Contains("Passem1"));
  EXPECT_THAT(t.pacer.pauses, ElementsAre(1000));
  EXPECT_EQ(t.state.WhoTurn, 1);
  EXPECT_EQ(t.state.TurnScore, 0);
  EXPECT_EQ(t.board.turnScore, "0");
  EXPECT_EQ(t.board.playerName, "Bob");
  EXPECT_EQ(t.state.TurnPhase, Phase::r);
  EXPECT_EQ(t.board.status(), "Roll the dice.");
  EXPECT_TRUE(t.board.rollEnabled());
  EXPECT_FALSE(t.board.passEnabled());
  EXPECT_EQ(t.board.dividerSlot, 0);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(t.state.DiceCode[i].text(), "0");
    EXPECT_FALSE(t.state.DiceInPlay[i]);
    EXPECT_FALSE(t.state.KeptFilled[i]);
    EXPECT_EQ(t.state.RolledValue[i], 0);
    EXPECT_EQ(t.state.KeptValue[i], 0);
    EXPECT_EQ(t.board.face(i), 0);
    // Places 10 to 15 are the kept slots and 0 to 5 the rolling row; both rows have to be blank
    // for Bob.
    EXPECT_EQ(t.board.face(10 + i), 0);
    EXPECT_FALSE(t.board.markerVisible(i));
  }
  EXPECT_EQ(hooks.computerTurns, 0);
}

TEST_F(Banking, AtRidiculousSpeedEvenAPersonsPassDoesNotPause) {
  t.options.ComputerSpeed = speed::Ridiculous;
  t.start({{"Ann"}, {"Bob"}});
  bank(550);
  EXPECT_THAT(t.pacer.pauses, IsEmpty());
  // This second pass is Bob's and takes the farkle branch, so the missing pause is checked for a
  // banked and for a lost turn.
  t.state.Farkled = true;
  t.game.cmdPassDice_Click();
  EXPECT_THAT(t.pacer.pauses, IsEmpty());
}

TEST_F(Banking, AComputerPlayersBankNeverReachesTheHighScoresAndItsSuccessorIsDispatched) {
  t.start({{"Cy", true}, {"Di", true}, {"Ann"}});
  bank(700);
  EXPECT_EQ(t.state.Players[0].PlayerScore, 700);
  EXPECT_THAT(hooks.offers, IsEmpty());
  // One dispatch for Di, the next seat. Ann's turn does not come up, as the recorder does not play
  // Di's turn to its end.
  EXPECT_EQ(hooks.computerTurns, 1);
  EXPECT_FALSE(t.board.rollEnabled()) << "Roll is disabled for a computer player";
  EXPECT_EQ(t.board.status(), "Roll the dice.");
}

TEST_F(Banking, APersonBanksZeroAfterAnUndoAndStillOffersIt) {
  t.start({{"Ann", false, ComputerStyle::Normal, 1000}, {"Bob"}});
  t.lay({1, 2, 3, 4, 6, 6});
  t.game.Picture1_MouseUp(0, 1, 0, 100, 100);
  ASSERT_TRUE(t.board.passEnabled());
  // Place 10 is the first kept slot. Clicking it sends the 1 back to the roll and takes the turn
  // score down to 0, while Pass stays enabled.
  t.game.Picture1_MouseUp(10, 1, 0, 100, 100);
  ASSERT_EQ(t.state.TurnScore, 0);
  ASSERT_TRUE(t.board.passEnabled()) << "undo leaves Pass as it was";

  t.game.cmdPassDice_Click();

  EXPECT_THAT(hooks.offers, ElementsAre(RecordingHooks::Offer{"Ann", 0}));
  EXPECT_EQ(t.state.Players[0].PlayerScore, 1000);
}

TEST_F(Banking, AFarkledPassLosesTheTurnScore) {
  t.start({{"Ann", false, ComputerStyle::Normal, 1000}, {"Bob"}});
  t.state.TurnScore = 800;
  t.state.Farkled = true;
  t.game.cmdPassDice_Click();
  EXPECT_EQ(t.state.Players[0].PlayerScore, 1000);
  EXPECT_THAT(t.scorepad.scores, IsEmpty());
  EXPECT_THAT(hooks.offers, IsEmpty());
  // The lost turn has its own sound, Passem2, where a banked one plays Passem1. The scorepad gets
  // no entry, because the score did not change.
  EXPECT_THAT(t.sounds.events, ElementsAre("Passem2"));
  EXPECT_THAT(t.pacer.pauses, ElementsAre(1000));
  EXPECT_EQ(t.state.TurnScore, 0);
}

TEST_F(Banking, TheTurnWrapsFromTheLastSeatToTheFirst) {
  t.start({{"Ann"}, {"Bob"}, {"Cara"}});
  t.state.WhoTurn = 2;
  bank(0);
  EXPECT_EQ(t.state.WhoTurn, 0);
  EXPECT_THAT(t.scorepad.active, ElementsAre(0));
  EXPECT_EQ(t.board.playerName, "Ann");
}

TEST_F(Banking, GoingOutStartsTheLastRound) {
  t.start({{"Ann", false, ComputerStyle::Normal, 4700}, {"Bob", false, ComputerStyle::Normal, 3000}});
  // 4700 + 350 = 5050 passes the target of 5000, so Ann goes out. Bob then needs 50 more than her
  // score: 5050 + 50 - 3000 = 2100.
  bank(350);

  EXPECT_EQ(t.state.Players[0].PlayerScore, 5050);
  EXPECT_EQ(t.state.WentOutPlayer, 0);
  EXPECT_EQ(t.sounds.goingOuts, 1);
  ASSERT_EQ(t.prompts.shown.size(), 1u);
  EXPECT_EQ(t.prompts.shown[0].text,
            "Ann has gone out.  Everybody else gets one more roll to try and beat 5050 points.");
  EXPECT_EQ(t.prompts.shown[0].buttons, MsgButtons::Ok);
  EXPECT_TRUE(t.board.lastRollVisible());
  EXPECT_EQ(t.board.statusOffsetTwips, -180);
  // The new score must be on the scorepad before the going-out sound and the message that quotes
  // it.
  EXPECT_LT(indexOf(t, "score:0=5050"), indexOf(t, "sound:going out"));
  EXPECT_EQ(t.board.lastRollCaption, "(Last Roll - Need 2100 To Win)");
  EXPECT_EQ(t.board.status(), "Roll the dice.");
  EXPECT_EQ(hooks.gameOvers, 0);
}

TEST_F(Banking, TheLastRoundCountsAgainstTheBestOfTheOtherPlayers) {
  t.start({{"Ann", false, ComputerStyle::Normal, 4700},
           {"Bob", false, ComputerStyle::Normal, 3000},
           {"Cara", false, ComputerStyle::Normal, 4900}});
  bank(350);
  // With three at the table the caption speaks of taking the lead, not of winning. It does so even
  // for Cara, who has the last turn.
  EXPECT_EQ(t.board.lastRollCaption, "(Last Roll - Need 2100 To Take The Lead)");

  bank(2200);  // Bob passes Ann; nobody goes out a second time
  EXPECT_EQ(t.state.Players[1].PlayerScore, 5200);
  EXPECT_EQ(t.state.WentOutPlayer, 0);
  EXPECT_EQ(t.sounds.goingOuts, 1);
  EXPECT_EQ(t.prompts.shown.size(), 1u);
  EXPECT_EQ(t.board.statusOffsetTwips, -180);
  // Bob's 5200 is now the score to beat, although Ann went out first: 5200 + 50 - 4900 = 350.
  EXPECT_EQ(t.board.lastRollCaption, "(Last Roll - Need 350 To Take The Lead)");

  const size_t statusesBefore = t.board.statuses.size();
  bank(300);  // Cara falls short; the turn comes back to Ann
  EXPECT_EQ(hooks.gameOvers, 1);
  EXPECT_THAT(hooks.finalScores, ElementsAre(5050, 5200, 5200));
  // The game ends when the turn reaches the seat that went out, so the hook still sees Ann's seat
  // as the current one.
  EXPECT_EQ(hooks.turnAtGameOver, 0);
  EXPECT_EQ(t.board.statuses.size(), statusesBefore) << "no \"Roll the dice.\" once the game is over";
  EXPECT_EQ(t.board.lastRollCaption, "(Last Roll - Need 350 To Take The Lead)") << "no new caption either";
}

TEST_F(Banking, AFarkleInTheLastTurnEndsTheGameFromInsideTheRoll) {
  t.start({{"Ann", false, ComputerStyle::Normal, 5050}, {"Bob", false, ComputerStyle::Normal, 4000}});
  t.state.WentOutPlayer = 0;
  t.state.WhoTurn = 1;
  t.state.TurnScore = 900;
  t.nextRollShows({2, 3, 4});
  // Three kept dice leave three to roll, which matches the three faces asked for above. Since they
  // score nothing, Bob's 900 is lost and his pass hands the turn to Ann, who went out.
  for (int k = 0; k < 3; ++k) {
    t.state.KeptFilled[k] = true;
    t.state.KeptValue[k] = 3;
  }

  t.game.cmdRoll_Click();

  EXPECT_EQ(hooks.gameOvers, 1);
  EXPECT_THAT(hooks.finalScores, ElementsAre(5050, 4000));
  // Once the end-of-game hook has run, no seat holds the turn, and the code after the roll must
  // cope with that without setting up a phase.
  EXPECT_EQ(t.state.WhoTurn, kNoPlayer);
  EXPECT_EQ(t.state.TurnPhase, Phase::r) << "no phase for a player once the game is over";
  EXPECT_EQ(t.board.status(), "FARKLE - Passing the dice.");
}

TEST_F(Banking, AGameOfComputerPlayersNeverShowsTheGoingOutMessage) {
  t.start({{"Cy", true, ComputerStyle::Normal, 4900}, {"Di", true}});
  hooks.onComputerTurn = [] {};
  // 4900 + 200 = 5100 starts the last round as usual. Just the message is left out, as there is no
  // person to read it, and the last-roll caption still appears.
  bank(200);
  EXPECT_EQ(t.state.WentOutPlayer, 0);
  EXPECT_THAT(t.prompts.shown, IsEmpty());
  EXPECT_TRUE(t.board.lastRollVisible());
}

TEST_F(Banking, AComputerGoingOutIsAnnouncedWhenAPersonPlays) {
  t.start({{"Cy", true, ComputerStyle::Normal, 4900}, {"Ann"}});
  bank(200);
  ASSERT_EQ(t.prompts.shown.size(), 1u);
  EXPECT_EQ(t.prompts.shown[0].text,
            "Cy has gone out.  Everybody else gets one more roll to try and beat 5100 points.");
}

class LastRoundAttention : public testing::TestWithParam<bool> {};

TEST_P(LastRoundAttention, APersonsLastTurnBlinksTheCaptionThreeTimes) {
  const bool soundDisabled = GetParam();
  Table t;
  t.options.SoundDisabled = soundDisabled;
  t.start({{"Ann", false, ComputerStyle::Normal, 4950}, {"Bob", false, ComputerStyle::Normal, 1200}});
  t.state.TurnScore = 100;
  // Clears what the start of the game logged, so that the first "active:1" found is the one of
  // this pass.
  t.timeline.clear();
  t.game.cmdPassDice_Click();

  const std::string caption = "caption:(Last Roll - Need 3900 To Win)";
  std::vector<std::string> expected = {"active:1", "roll:on", caption, "status:"};
  // Each round shows the caption and pumps the messages so that it gets painted. The caption is
  // blanked just between rounds, so it ends up visible after three shows and four pauses of 200
  // ms.
  for (int blink = 0; blink < 3; ++blink) {
    if (!soundDisabled) expected.emplace_back("beep");
    expected.insert(expected.end(), {caption, "pump"});
    if (blink < 2) expected.insert(expected.end(), {"pause:200", "caption:", "pump", "pause:200"});
  }
  expected.insert(expected.end(), {"roll:on", "status:Roll the dice."});
  EXPECT_THAT(timelineFrom(t, "active:1"), ElementsAreArray(expected));
  EXPECT_EQ(t.board.beeps, soundDisabled ? 0 : 3);
}

INSTANTIATE_TEST_SUITE_P(SoundDisabled, LastRoundAttention, testing::Bool());

// The caption is set once, with no beep, pump or pause, and Roll stays off. The need is 5050 + 50
// - 1200 = 3900, as in the person's case.
TEST(ComputerLastTurn, StartsWithoutBlinking) {
  Table t;
  t.start({{"Ann", false, ComputerStyle::Normal, 4950}, {"Bob", true, ComputerStyle::Normal, 1200}});
  t.state.TurnScore = 100;
  t.timeline.clear();
  t.game.cmdPassDice_Click();
  EXPECT_THAT(timelineFrom(t, "active:1"),
              ElementsAre("active:1", "roll:off", "caption:(Last Roll - Need 3900 To Win)", "status:Roll the dice."));
  EXPECT_EQ(t.board.beeps, 0);
}

struct HowMuchCase {
  const char* what;
  std::vector<int32_t> scores;
  uint8_t whoTurn;
  int32_t turnScore;
  int32_t need;
};
void PrintTo(const HowMuchCase& c, std::ostream* os) { *os << c.what; }

class HowMuchToWin : public testing::TestWithParam<HowMuchCase> {};

// The need is the larger of the target and the best other score, plus 50, minus the player's own
// score and turn score. It may be negative for a player who already leads.
TEST_P(HowMuchToWin, IsFiftyAboveTheBestOtherScoreOrTheTarget) {
  const HowMuchCase& c = GetParam();
  Table t;
  t.start({{"Ann"}, {"Bob"}, {"Cara"}});
  for (size_t i = 0; i < c.scores.size(); ++i) t.state.Players[i].PlayerScore = c.scores[i];
  t.state.WhoTurn = c.whoTurn;
  t.state.TurnScore = c.turnScore;
  EXPECT_EQ(t.game.HowMuchToWin(), c.need);
}

// Worked through with the target of 5000: 5050 - 1000 = 4050, 5350 - 1000 = 4350, 5150 - 6000 =
// -850, and 5100 - 2000 - 1500 = 1600. Without a current player the answer is 0.
INSTANTIATE_TEST_SUITE_P(Scores, HowMuchToWin,
                         testing::Values(HowMuchCase{"no game in progress", {5050, 0, 0}, kNoPlayer, 0, 0},
                                         HowMuchCase{"the target is the best", {4000, 1000, 2000}, 1, 0, 4050},
                                         HowMuchCase{"another player is the best", {5050, 1000, 5300}, 1, 0, 4350},
                                         HowMuchCase{
                                             "the own score does not count as best", {5050, 6000, 5100}, 1, 0, -850},
                                         HowMuchCase{"the turn score counts", {5050, 1000, 2000}, 2, 1500, 1600}));

}  // namespace
}  // namespace tp
