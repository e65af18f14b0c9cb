// Games recorded into a real journal file and rebuilt from it by replay: whole
// games of people and computer players, and games stopped after every kind of
// action (as if the program had died there) and resumed.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/new_game.h"
#include "journal/action_buffer.h"
#include "journal/journal.h"
#include "journal/replay.h"
#include "support/mixed_table.h"
#include "support/position.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace tp {
namespace {

using journal::ActionKind;
using test::MixedSeat;
using test::MixedTable;

// Dice games are played at a MixedTable, recorded into a journal file, and rebuilt from that file
// for comparison with the live game. Events flow from the table through recordTo into the recorder
// that begin returned. The recorder is made after start, because setupOf reads the seated state,
// and before play, so that no event is missed. The round trip finishes whole games, reopens the
// file and replays them. The resume tests stop a game by a rule, reopen the file, compare the
// position, and let a second table play on with the resumed recorder.
const MixedSeat kPerson{false, ComputerStyle::Normal};
MixedSeat computer(ComputerStyle style) { return {true, style}; }

// Both the journal and a copy in memory see every event.
class BothObservers final : public PlayObserver {
 public:
  BothObservers(PlayObserver& a, PlayObserver& b) : a_(a), b_(b) {}
  void played(const PlayEvent& event) override {
    a_.played(event);
    b_.played(event);
  }

 private:
  // Only references are held, so both observers must outlive this object. In the round trip it is
  // declared after the recorder and the copy, and is therefore destroyed before them.
  PlayObserver& a_;
  PlayObserver& b_;
};

struct RecordedRun {
  int64_t game = 0;
  GameState finalState;
  std::vector<journal::RecordedAction> played;
};

class JournalFile : public ::testing::Test {
 protected:
  // A failed open is reported with ADD_FAILURE because the fatal assertions need a function
  // returning void. The test therefore runs on after a failure here, and the pointer handed back
  // is null.
  std::unique_ptr<journal::Journal> openJournal() {
    auto j = journal::Journal::open(file(), prompts);
    if (!j) ADD_FAILURE() << "the journal did not open";
    return j;
  }
  // The path depends on the fixture's folder alone, so a second openJournal in the same test
  // reopens the file that the first one wrote.
  std::string file() const { return journal::Journal::fileIn(folder.path()); }

  test::TempFolder folder;
  test::ScriptedPrompts prompts;
};

struct GameCase {
  const char* name;
  uint32_t seed;
  std::vector<MixedSeat> seats;
  // The defaults let a case stop after its seats. Initialisation goes by position, so a case that
  // changes sortDice has to spell out playTo and breakIn as well, as UnsortedDice does.
  int32_t playTo = 5000;
  int32_t breakIn = 500;
  bool sortDice = true;
};

// GoogleTest finds this overload by the argument's namespace and prints the case's name in
// messages instead of the bytes of the struct.
void PrintTo(const GameCase& c, std::ostream* out) { *out << c.name; }

class RoundTrip : public JournalFile, public ::testing::WithParamInterface<GameCase> {};

TEST_P(RoundTrip, EveryActionIsRecordedAndTheReplayEndsAsTheGameDid) {
  const GameCase& c = GetParam();
  RecordedRun run;
  {
    // This scope ends the recorder and the journal before the file is opened again, so the checks
    // below read what reached the file. What they need from the live game leaves the scope in run.
    auto j = openJournal();
    PlayOptions options = MixedTable::ridiculous();
    options.SortDice = c.sortDice;
    MixedTable table(c.seed, options);
    table.start(c.seats, c.playTo, c.breakIn);
    auto recorder = j->begin(journal::setupOf(table.state, table.options, "1.0.0"));
    journal::ActionBuffer copy;
    // The copy in memory gets the same events as the recorder. It is the reference for the loaded
    // actions, independent of the file.
    BothObservers both(*recorder, copy);
    table.recordTo(&both);
    table.play();
    ASSERT_TRUE(table.over());
    recorder->finish(table.state);
    run = {recorder->game(), table.state, copy.actions};
  }

  auto j = openJournal();
  EXPECT_EQ(j->unfinishedGame(), std::nullopt);
  ASSERT_EQ(j->finishedGames(), std::vector<int64_t>{run.game});
  const journal::RecordedGame game = j->load(run.game);
  EXPECT_EQ(game.status, journal::GameStatus::Finished);
  EXPECT_EQ(game.setup.players.size(), c.seats.size());
  EXPECT_EQ(game.setup.playTo, c.playTo);
  EXPECT_EQ(game.setup.breakIn, c.breakIn);
  EXPECT_EQ(game.setup.sortDice, c.sortDice);
  EXPECT_EQ(game.setup.gameVersion, "1.0.0");
  // The sizes must agree before the loop, which indexes both lists by the same i. Failures are
  // numbered from 1, so i = 0 is reported as action 1.
  ASSERT_EQ(game.actions.size(), run.played.size());
  for (size_t i = 0; i < game.actions.size(); ++i) {
    ASSERT_TRUE(game.actions[i].samePlay(run.played[i])) << "action " << i + 1;
  }
  ASSERT_TRUE(game.end);
  EXPECT_EQ(game.end->winner, run.finalState.WinnerIndex);
  EXPECT_EQ(game.end->wentOut, run.finalState.WentOutPlayer);

  const journal::ReplayOutcome replayed = journal::replay(game, MixedTable::ridiculous());
  ASSERT_TRUE(replayed.matched()) << replayed.problem;
  EXPECT_TRUE(replayed.tail.empty());
  EXPECT_EQ(journal::checkEnd(game, replayed), "");
  // The replayed state stands just after the last action, without the closing step that the live
  // game has already taken. finishGame supplies that step, on a copy because the outcome is const.
  GameState ended = replayed.state;
  finishGame(ended);
  EXPECT_EQ(test::positionDifference(run.finalState, ended), "");
  EXPECT_TRUE(prompts.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    SeededGames, RoundTrip,
    ::testing::Values(
        GameCase{"TwoPeople", 11, {kPerson, kPerson}},
        GameCase{"PersonAgainstEveryStyle",
                 12,
                 {kPerson, computer(ComputerStyle::Normal), computer(ComputerStyle::Cautious),
                  computer(ComputerStyle::Fearless), computer(ComputerStyle::Simple), computer(ComputerStyle::Random),
                  computer(ComputerStyle::Genius), computer(ComputerStyle::Moron)}},
        GameCase{"ComputersOnlyTo10000BreakIn1000",
                 13,
                 {computer(ComputerStyle::Expert), computer(ComputerStyle::Genius), computer(ComputerStyle::Moron)},
                 10000,
                 1000},
        GameCase{"UnsortedDice",
                 14,
                 {computer(ComputerStyle::Random), kPerson, computer(ComputerStyle::Expert)},
                 5000,
                 500,
                 false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(JournalFile, ANewGameAbandonsTheOneLeftPlayingAndAQuitGameIsKeptAsAbandoned) {
  auto j = openJournal();
  MixedTable table(31);
  table.start({kPerson, computer(ComputerStyle::Normal)});
  const journal::GameSetup setup = journal::setupOf(table.state, table.options, "1.0.0");
  auto first = j->begin(setup);
  // The first game is neither finished nor abandoned when the second begins. Beginning is what
  // closes it, so the journal holds one game in play at a time.
  auto second = j->begin(setup);
  EXPECT_EQ(j->load(first->game()).status, journal::GameStatus::Abandoned);
  EXPECT_EQ(j->unfinishedGame(), second->game());
  second->abandon();
  EXPECT_EQ(j->unfinishedGame(), std::nullopt);
  const journal::RecordedGame quit = j->load(second->game());
  EXPECT_EQ(quit.status, journal::GameStatus::Abandoned);
  EXPECT_TRUE(quit.endedAt);
}

TEST_F(JournalFile, TheSeatsTheCoachAdvisedStayOutOfTheListsInTheResumedGame) {
  int64_t game = 0;
  {
    auto j = openJournal();
    MixedTable table(32);
    table.start({kPerson, kPerson});
    auto recorder = j->begin(journal::setupOf(table.state, table.options, "1.0.0"));
    table.recordTo(recorder.get());
    int events = 0;
    // The rule counts events through a captured reference and is true at the fifth one, where play
    // stops. The recorder is not finished, so the game stays open for resume.
    table.play([&](const PlayEvent&, const GameState&) { return ++events == 5; });
    // Seat 1 is marked and seat 0 is not. Checking both flags after the resume shows that the mark
    // came back and that it came back on the right seat.
    recorder->coached(1);
    game = recorder->game();
  }
  auto j = openJournal();
  journal::Resumption resumption = j->resume(game, MixedTable::ridiculous());
  ASSERT_TRUE(resumption.resumed) << resumption.problem;
  EXPECT_FALSE(resumption.resumed->state.CoachHelped[0]);
  EXPECT_TRUE(resumption.resumed->state.CoachHelped[1]);
}

// Where a game stops: after the first event that the rule accepts.
struct StopCase {
  const char* name;
  std::vector<MixedSeat> seats;
  std::function<bool(const PlayEvent&, const GameState&)> rule;
  // Set for stops inside a computer's turn, where the board picture needs one adjustment before it
  // can be compared.
  bool duringComputerTurn = false;
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

// The event's own seat is looked up, not the player whose turn the state shows, so the answer
// concerns whoever made the play.
bool person(const GameState& s, const PlayEvent& e) { return !s.Players[e.seat].PlayerIsComputer; }
bool computerOf(const GameState& s, const PlayEvent& e) { return s.Players[e.seat].PlayerIsComputer; }

class Resume : public JournalFile, public ::testing::WithParamInterface<StopCase> {};

// The game "dies" right after the event is committed: nothing later reaches
// the journal, while the live game finishes the action it was in, as the
// replay must.
TEST_P(Resume, TheResumedPositionIsTheOneLeftAndTheGamePlaysOnToItsEnd) {
  const StopCase& c = GetParam();
  // Ten seeds are tried because a rule may not come true in a given game. The first seed that
  // reaches the point is checked in full and ends the test; if none does, the FAIL below is
  // reached.
  for (uint32_t seed = 100; seed < 110; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    GameState left;
    journal::BoardPicture leftBoard;
    int64_t game = 0;
    int64_t playedEvents = 0;
    {
      auto j = openJournal();
      MixedTable table(seed);
      table.start(c.seats);
      auto recorder = j->begin(journal::setupOf(table.state, table.options, "1.0.0"));
      table.recordTo(recorder.get());
      table.play(c.rule);
      if (table.over()) continue;  // this seed never came to such a point
      left = table.stoppedAt();
      leftBoard = table.stoppedBoard();
      game = recorder->game();
      playedEvents = table.stoppedAfterEvents();
    }

    auto j = openJournal();
    // A seed that was passed over leaves its unfinished game in this same file. The next begin
    // abandons that game, so the one found here is the one just stopped.
    ASSERT_EQ(j->unfinishedGame(), game);
    journal::Resumption resumption = j->resume(game, MixedTable::ridiculous());
    ASSERT_TRUE(resumption.resumed) << resumption.problem;
    journal::Resumed& resumed = *resumption.resumed;
    // The comparison works on a copy, because takeOver below needs the resumed state as it was
    // before finishGame.
    GameState position = resumed.state;
    if (resumed.gameOverDue) finishGame(position);
    EXPECT_EQ(test::positionDifference(left, position), "");
    // A computer turn cut short leaves its rolling row disabled; the resumed turn disables it again.
    if (c.duringComputerTurn) leftBoard.rollingRowEnabled = true;
    EXPECT_EQ(leftBoard, resumed.board);
    EXPECT_EQ(resumed.recorder->actions(), playedEvents);

    // The second table rolls other dice, seed 100 becoming 1100, since the rest of the game need
    // not match the lost one. It has to reach an end that replays correctly.
    MixedTable table(seed + 1000);
    table.takeOver(resumed.state, resumed.board);
    // The resumed recorder appends to the same game, so it must be attached before GameOver and
    // play. The load below then finds one record covering both halves.
    table.recordTo(resumed.recorder.get());
    if (resumed.gameOverDue) table.GameOver();
    table.play();
    ASSERT_TRUE(table.over());
    resumed.recorder->finish(table.state);

    const journal::RecordedGame whole = j->load(game);
    EXPECT_EQ(whole.status, journal::GameStatus::Finished);
    EXPECT_EQ(journal::checkEnd(whole, journal::replay(whole)), "");
    return;
  }
  FAIL() << "no seed came to the point";
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfPoint, Resume,
    ::testing::Values(
        StopCase{"AfterAPersonsRoll",
                 {kPerson, computer(ComputerStyle::Normal)},
                 [](const PlayEvent& e, const GameState& s) {
                   // Fewer than six faces means dice were already set aside in this turn, so the
                   // stop falls in mid-turn and not on an opening roll.
                   return e.kind == ActionKind::Roll && person(s, e) && !test::farkles(e.faces) && e.faces.size() < 6;
                 }},
        StopCase{"AfterAPersonsSetAside",
                 {kPerson, kPerson},
                 [](const PlayEvent& e, const GameState& s) {
                   return e.kind == ActionKind::SetAside && person(s, e) && s.TurnScore >= 300;
                 }},
        StopCase{"AfterAnUndo",
                 {kPerson, computer(ComputerStyle::Cautious)},
                 [](const PlayEvent& e, const GameState& s) { return e.kind == ActionKind::Undo && person(s, e); }},
        StopCase{"BetweenAPersonsFarkleAndItsPass",
                 {kPerson, computer(ComputerStyle::Fearless)},
                 [](const PlayEvent& e, const GameState& s) {
                   return e.kind == ActionKind::Roll && person(s, e) && test::farkles(e.faces);
                 }},
        StopCase{"AfterABank",
                 {kPerson, kPerson, computer(ComputerStyle::Simple)},
                 [](const PlayEvent& e, const GameState& s) {
                   // Banks without points are passed over, so the stop follows a score that really
                   // changed.
                   return e.kind == ActionKind::Bank && person(s, e) && e.points > 0;
                 }},
        StopCase{"DuringTheLastRound",
                 {kPerson, computer(ComputerStyle::Normal), kPerson},
                 [](const PlayEvent& e, const GameState& s) {
                   // WentOutPlayer is set once somebody has gone out, which places this set-aside
                   // in the final round.
                   return s.WentOutPlayer != kNoPlayer && e.kind == ActionKind::SetAside && person(s, e);
                 }},
        StopCase{"AsTheLastRoundBegins",
                 {kPerson, kPerson},
                 [](const PlayEvent& e, const GameState&) { return e.kind == ActionKind::Bank && e.total >= 5000; }},
        StopCase{"DuringAThresholdComputerTurn",
                 {computer(ComputerStyle::Random), kPerson},
                 [](const PlayEvent& e, const GameState& s) {
                   return e.kind == ActionKind::SetAside && computerOf(s, e) && s.TurnPhase != Phase::r;
                 },
                 true},
        StopCase{
            "AfterAComputersFarkle",
            {computer(ComputerStyle::Genius), kPerson},
            [](const PlayEvent& e, const GameState& s) { return e.kind == ActionKind::Farkle && computerOf(s, e); },
            true},
        StopCase{"DuringAnExpertTurn",
                 {kPerson, computer(ComputerStyle::Expert)},
                 [](const PlayEvent& e, const GameState& s) {
                   return e.kind == ActionKind::SetAside && computerOf(s, e) && s.TurnScore >= 200;
                 },
                 true}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tp
