// A recorded game that no longer goes through the rules stops its replay
// with a message naming the action, and gives no position; through the
// journal, such a game is not resumed but abandoned.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "journal/action_buffer.h"
#include "journal/journal.h"
#include "journal/replay.h"
#include "journal/sqlite.h"
#include "support/mixed_table.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace tp {
namespace {

using journal::ActionKind;
using journal::RecordedAction;
using journal::RecordedGame;

// A whole seeded game of a person against a computer player, kept in memory.
RecordedGame seededGame() {
  test::MixedTable table(21);
  table.start({{false, ComputerStyle::Normal}, {true, ComputerStyle::Normal}});
  // The buffer is attached after the start and before play, so it collects the game's actions from
  // the first roll on.
  journal::ActionBuffer buffer;
  table.recordTo(&buffer);
  table.play();
  RecordedGame game;
  game.setup = journal::setupOf(table.state, table.options, "1.0.0");
  // The setup is taken after play, when the players already hold their final scores. A replay must
  // begin from zero, so they are cleared here; the end is taken separately below and keeps them.
  for (PlayerRow& p : game.setup.players) p.PlayerScore = 0;
  game.status = journal::GameStatus::Finished;
  game.actions = buffer.actions;
  game.end = journal::endOf(table.state);
  return game;
}

// The index of the first action the test accepts.
size_t first(const RecordedGame& g, const std::function<bool(const RecordedAction&)>& test) {
  // Finding nothing throws, so a change can never index past the last action.
  const auto found = std::find_if(g.actions.begin(), g.actions.end(), test);
  if (found == g.actions.end()) throw std::logic_error("no such action in the game");
  return static_cast<size_t>(found - g.actions.begin());
}

// Matches a set-aside of one die showing 1, which the rules score at 100.
bool singleOneTaken(const RecordedAction& a) { return a.kind == ActionKind::SetAside && a.code == '1'; }

struct Tampering {
  // Serves as the test's name suffix as well as its printed form, so it holds letters and digits
  // alone.
  const char* name;
  // Changes the game; returns the number of the action the message must name.
  std::function<int32_t(RecordedGame&)> change;
  const char* says;
};

void PrintTo(const Tampering& t, std::ostream* out) { *out << t.name; }

class TamperedGame : public ::testing::TestWithParam<Tampering> {};

TEST_P(TamperedGame, StopsTheReplayAtTheActionThatNoLongerFits) {
  RecordedGame game = seededGame();
  // The untouched game must replay first; otherwise a later mismatch would not show that the
  // change caused it.
  ASSERT_TRUE(journal::replay(game).matched());
  // The change edits the game in place and returns an action number, which counts from 1: the
  // action at index 0 is number 1.
  const int32_t action = GetParam().change(game);
  const journal::ReplayOutcome replayed = journal::replay(game);
  EXPECT_FALSE(replayed.matched());
  // The closing bracket is part of the search, so action 2 is not found in a message about action
  // 21.
  EXPECT_NE(replayed.problem.find("(action " + std::to_string(action) + ")"), std::string::npos) << replayed.problem;
  EXPECT_NE(replayed.problem.find(GetParam().says), std::string::npos) << replayed.problem;
  // An outcome with a problem must carry an empty state, so that no caller can go on from a
  // half-replayed position.
  EXPECT_EQ(replayed.state.NumPlayers, 0) << "a position was given";
  EXPECT_EQ(journal::checkEnd(game, replayed), replayed.problem);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TamperedGame,
    ::testing::Values(
        // The 1 that was set aside shows as a 2 in its roll: the click now finds a die that scores otherwise.
        Tampering{"AFaceThatScoresDifferently",
                  [](RecordedGame& g) {
                    const size_t taken = first(g, singleOneTaken);
                    // Walks back from the set-aside to the roll it was taken from; place is then
                    // the die's index among that roll's faces. The altered roll is still a
                    // possible one, so the action to be named is the set-aside.
                    size_t roll = taken;
                    while (g.actions[roll].kind != ActionKind::Roll) --roll;
                    g.actions[roll].faces[static_cast<size_t>(g.actions[taken].place)] = '2';
                    return g.actions[taken].number;
                  },
                  "takes a 2, which scores nothing"},
        Tampering{"PointsThatDiffer",
                  [](RecordedGame& g) {
                    RecordedAction& a = g.actions[first(g, singleOneTaken)];
                    // A single 1 scores 100, so 150 differs from what the replay works out, and
                    // the message gives the rules' figure.
                    a.points = 150;
                    return a.number;
                  },
                  "scores 100 by the rules"},
        // Passing straight after the first roll: nothing is set aside yet.
        Tampering{"APassNotAllowed",
                  [](RecordedGame& g) {
                    // Copying the opening roll keeps its seat, so the pass comes from the player
                    // whose turn it is and fails for being too early.
                    RecordedAction pass = g.actions[0];
                    pass.kind = ActionKind::Bank;
                    pass.faces.clear();
                    pass.number = 2;
                    g.actions.insert(g.actions.begin() + 1, pass);
                    // The actions after the insertion move up by one: index 2 becomes number 3.
                    // Numbers stay one above their index, so the pass is the one thing wrong.
                    for (size_t i = 2; i < g.actions.size(); ++i) g.actions[i].number = static_cast<int32_t>(i + 1);
                    return 2;
                  },
                  "not allowed"},
        Tampering{"AnActionOnAnotherPlayersTurn",
                  [](RecordedGame& g) {
                    // The opening roll belongs to seat 0, so seat 1 is acting out of turn.
                    g.actions[0].seat = 1;
                    return 1;
                  },
                  "turn"},
        Tampering{"AFarkleThatIsNoFarkle",
                  [](RecordedGame& g) {
                    RecordedAction& a = g.actions[first(g, singleOneTaken)];
                    // The dice on the table include a 1, which scores, so the rules cannot call
                    // this a farkle.
                    a.kind = ActionKind::Farkle;
                    return a.number;
                  },
                  "does not happen"},
        Tampering{"FacesNoDieHas",
                  [](RecordedGame& g) {
                    // Faces are stored as the characters '1' to '6'.
                    g.actions[0].faces[0] = '7';
                    return 1;
                  },
                  "no die has"},
        Tampering{"ARollOfTheWrongNumberOfDice",
                  [](RecordedGame& g) {
                    // The opening roll has six faces; dropping one leaves the five that the
                    // message counts.
                    g.actions[0].faces.pop_back();
                    return 1;
                  },
                  "rolls 5 dice where the rules roll 6"},
        Tampering{"AnActionAfterTheEnd",
                  [](RecordedGame& g) {
                    RecordedAction more = g.actions[0];
                    // The number carries on from the last action, so the extra roll is refused for
                    // coming after the end and not for a gap in the numbering.
                    more.number = static_cast<int32_t>(g.actions.size() + 1);
                    g.actions.push_back(more);
                    return more.number;
                  },
                  "after the end"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(TamperedSetup, AStyleTheGameDoesNotKnowIsRefused) {
  RecordedGame game = seededGame();
  // Seat 1 is the computer player. The change is in the setup, so the message is checked for the
  // style and not for an action number.
  game.setup.players[1].PlayerStyle = 42;
  const journal::ReplayOutcome replayed = journal::replay(game);
  EXPECT_NE(replayed.problem.find("style"), std::string::npos) << replayed.problem;
}

TEST(TamperedEnd, AnotherWinnerOrOtherScoresInTheJournalAreFound) {
  RecordedGame game = seededGame();
  const journal::ReplayOutcome replayed = journal::replay(game);
  ASSERT_EQ(journal::checkEnd(game, replayed), "");
  RecordedGame otherWinner = game;
  // With two seats, 1 minus the winner is the other one: 0 becomes 1 and 1 becomes 0. The
  // subtraction yields an int, hence the cast.
  otherWinner.end->winner = static_cast<uint8_t>(1 - game.end->winner);
  EXPECT_NE(journal::checkEnd(otherWinner, replayed).find("wins by the rules"), std::string::npos);
  RecordedGame otherScores = game;
  // Each change is made to its own copy, so this one still has the right winner and only a score
  // differs.
  otherScores.end->finalScores[0] += 50;
  EXPECT_NE(journal::checkEnd(otherScores, replayed).find("final scores"), std::string::npos);
}

TEST(TamperedJournal, AGameThatCannotBeResumedIsSaidSoAndAbandoned) {
  test::TempFolder folder;
  test::ScriptedPrompts prompts;
  const std::string file = journal::Journal::fileIn(folder.path());
  int64_t id = 0;
  {
    auto j = journal::Journal::open(file, prompts);
    test::MixedTable table(22);
    table.start({{false, ComputerStyle::Normal}, {true, ComputerStyle::Cautious}});
    auto recorder = j->begin(journal::setupOf(table.state, table.options, "1.0.0"));
    table.recordTo(recorder.get());
    int events = 0;
    // The callback returns true at the 30th event, which stops play there. The recorder's finish
    // is never called, so the game stays unfinished in the journal.
    table.play([&](const PlayEvent&, const GameState&) { return ++events == 30; });
    id = recorder->game();
  }
  {
    // Another hand changed a set-aside's points in the file.
    journal::Database db(file);
    // The first three actions keep their points. Later set-asides are 50 too high, so the replay
    // gets under way and stops at the first of them.
    db.execute("UPDATE actions SET points = points + 50 WHERE kind = 'set_aside' AND number > 3");
  }
  auto j = journal::Journal::open(file, prompts);
  // Opening does not replay the game, so it is still offered; the mismatch comes to light in
  // resume.
  ASSERT_EQ(j->unfinishedGame(), id);
  const journal::Resumption resumption = j->resume(id, test::MixedTable::ridiculous());
  EXPECT_FALSE(resumption.resumed);
  EXPECT_TRUE(resumption.problem.starts_with("The game in progress cannot be resumed: ")) << resumption.problem;
  EXPECT_NE(resumption.problem.find("(action "), std::string::npos) << resumption.problem;
  // Once abandoned, the game is no longer offered, so the next start does not run into the same
  // failure.
  EXPECT_EQ(j->unfinishedGame(), std::nullopt);
  EXPECT_EQ(j->load(id).status, journal::GameStatus::Abandoned);
}

}  // namespace
}  // namespace tp
