// tumblepip-sim and the game journal: a run's games recorded with --journal,
// and a journal's finished games checked with --replay-journal.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "journal/journal.h"
#include "journal/sqlite.h"
#include "support/sim_run.h"
#include "support/temp_folder.h"

namespace tp {
namespace {

using test::runSim;
using testing::HasSubstr;

// The simulator is run as a command, its games go into journal files in a temporary folder, and
// those files are then read through openStrict or handed back to --replay-journal. Quoting keeps a
// path one argument, and lets a test pass an empty one. Exit status 0 stands for a clean run, 1
// for a file that cannot be used or does not match, and 2 for options that do not go together.
std::string quoted(const std::string& file) { return "'" + file + "'"; }

TEST(LabJournal, RecordsEveryGameItPlaysInGameOrderWithoutChangingThePlay) {
  test::TempFolder folder;
  const std::string run = "--players Normal,Expert,Random --games 40 --seed 3 --json";
  const test::Outcome plain = runSim(run);
  // The run is repeated on two threads and on one. Output equal to the plain run shows that
  // recording changes nothing, and the two files can be compared game by game.
  const test::Outcome onTwo = runSim(run + " --jobs 2 --journal " + quoted(folder.file("two.sqlite")));
  const test::Outcome onOne = runSim(run + " --jobs 1 --journal " + quoted(folder.file("one.sqlite")));
  ASSERT_EQ(onTwo.status, 0) << onTwo.err;
  EXPECT_EQ(onTwo.out, plain.out);
  EXPECT_EQ(onOne.out, plain.out);

  auto two = journal::Journal::openStrict(folder.file("two.sqlite"));
  auto one = journal::Journal::openStrict(folder.file("one.sqlite"));
  const std::vector<int64_t> games = two->finishedGames();
  ASSERT_EQ(games.size(), 40u);
  EXPECT_EQ(one->finishedGames(), games);
  // With --json the first 40 lines are the games in order, so lines[k] belongs to games[k]. The
  // summary line comes after them and is not looked at here.
  const std::vector<std::string> lines = test::linesOf(plain.out);
  for (size_t k = 0; k < games.size(); ++k) {
    const journal::RecordedGame a = two->load(games[k]);
    const journal::RecordedGame b = one->load(games[k]);
    ASSERT_EQ(a.actions.size(), b.actions.size());
    for (size_t i = 0; i < a.actions.size(); ++i) ASSERT_TRUE(a.actions[i].samePlay(b.actions[i]));
    // Game k's JSON line names the same scores.
    std::string scores = "\"scores\":[";
    for (size_t s = 0; s < a.end->finalScores.size(); ++s) {
      if (s) scores += ',';
      scores += std::to_string(a.end->finalScores[s]);
    }
    // The closing bracket is part of the search, so a score list cut short cannot match: scores
    // 5000 and 300 must appear as "scores":[5000,300].
    EXPECT_THAT(lines[k], HasSubstr(scores + "]"));
    EXPECT_THAT(lines[k], HasSubstr("\"winner\":" + std::to_string(a.end->winner)));
    EXPECT_EQ(a.setup.players[1].PlayerStyle, static_cast<uint8_t>(ComputerStyle::Expert));
  }
}

TEST(LabJournal, ReplayChecksEveryFinishedGameAndFailsOnAMismatch) {
  test::TempFolder folder;
  const std::string file = folder.file("journal.sqlite");
  ASSERT_EQ(runSim("--players Genius,Moron,Simple,Fearless --games 300 --seed 8 --journal " + quoted(file)).status, 0);
  const test::Outcome checked = runSim("--replay-journal " + quoted(file));
  EXPECT_EQ(checked.status, 0) << checked.err;
  EXPECT_EQ(checked.out, "Replayed 300 finished games of " + file + ": 300 as recorded, 0 not\n");

  {
    // The scope closes the database before the simulator opens the same file.
    journal::Database db(file);
    // The actions of game 17 stay as they were, so its replay runs through and differs at the
    // final scores alone.
    db.execute("UPDATE seats SET final_score = final_score + 50 WHERE game_id = 17 AND seat = 0");
    // SQL's substr counts from 1, so substr(faces, 2) keeps all but the first character. The first
    // face becomes 7, which no die shows, and the replay of game 123 stops at its first action.
    db.execute("UPDATE actions SET faces = '7' || substr(faces, 2) WHERE game_id = 123 AND number = 1");
  }
  const test::Outcome mismatched = runSim("--replay-journal " + quoted(file));
  EXPECT_EQ(mismatched.status, 1);
  EXPECT_THAT(mismatched.out, HasSubstr("Game 17: final scores"));
  EXPECT_THAT(mismatched.out, HasSubstr("Game 123: Seat 1's roll of 7-"));
  EXPECT_THAT(mismatched.out, HasSubstr(": 298 as recorded, 2 not\n"));
}

TEST(LabJournal, AFileThatIsNoJournalStopsTheRunAndIsLeftAlone) {
  test::TempFolder folder;
  folder.write("notes.txt", "my notes");
  for (const std::string& arguments :
       {std::string("--players Normal,Moron --journal "), std::string("--replay-journal ")}) {
    const test::Outcome run = runSim(arguments + quoted(folder.file("notes.txt")));
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("cannot be used"));
    EXPECT_EQ(run.out, "");
    // Being refused must not cost the user the file: its text is compared after both a recording
    // and a replaying run.
    EXPECT_EQ(folder.read("notes.txt"), "my notes");
  }
  const test::Outcome missing = runSim("--replay-journal " + quoted(folder.file("none.sqlite")));
  EXPECT_EQ(missing.status, 1);
  EXPECT_THAT(missing.err, HasSubstr("no such journal"));
  // Asking for a missing journal must not create an empty one.
  EXPECT_FALSE(std::filesystem::exists(folder.file("none.sqlite")));
}

TEST(LabJournal, TheOptionsGoWithTheirStudiesOnly) {
  for (const auto& [arguments, problem] :
       {std::pair{"--matrix --journal j.sqlite", "--journal records the games of a --players run"},
        std::pair{"--turns 10 --style Normal --journal j.sqlite", "--journal records the games of a --players run"},
        std::pair{"--replay-journal j.sqlite --players Normal,Moron", "--replay-journal takes no other option"},
        std::pair{"--players Normal,Moron --journal ''", "--journal needs a file name"}}) {
    const test::Outcome run = runSim(arguments);
    // A usage error gives status 2, which tells it apart from the status 1 of a file problem. None
    // of these calls gets as far as opening j.sqlite.
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_THAT(run.err, HasSubstr(problem)) << arguments;
  }
}

}  // namespace
}  // namespace tp
