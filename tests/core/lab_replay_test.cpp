// tumblepip-sim --replay FILE: a game file replayed through the rules and
// checked, exit status 1 when it does not replay as recorded or cannot be read.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "history/game_file.h"
#include "journal/journal.h"
#include "support/sim_run.h"
#include "support/temp_folder.h"

namespace tp {
namespace {

using test::runSim;
using testing::HasSubstr;

// Game files are made by exporting a recorded game from a journal, then given to the simulator's
// --replay, whose exit status and text are checked. One changed score must turn status 0 into 1,
// as must a malformed or missing file, while misuse of the option gives 2. The quotes matter here
// because one file name contains a space.
std::string quoted(const std::string& file) { return "'" + file + "'"; }

TEST(LabReplay, AGameExportedFromAJournalReplaysAndATamperedOneDoesNot) {
  test::TempFolder folder;
  const std::string journalFile = folder.file("journal.sqlite");
  ASSERT_EQ(runSim("--players Expert,Moron,Cautious --games 3 --seed 4 --journal " + quoted(journalFile)).status, 0);
  journal::RecordedGame game;
  {
    auto journal = journal::Journal::openStrict(journalFile);
    // This is the second finished game, counted from 0. at throws when it is absent, so a short
    // journal fails the test instead of reading past the list.
    game = journal->load(journal->finishedGames().at(1));
  }
  const std::string file = folder.file("game 2.json");
  history::saveGameFile(game, file);
  const test::Outcome replayed = runSim("--replay " + quoted(file));
  EXPECT_EQ(replayed.status, 0) << replayed.err;
  const PlayerRow& winner = game.setup.players[game.end->winner];
  EXPECT_EQ(replayed.out, "Replayed " + file + ": " + std::to_string(game.actions.size()) + " actions as recorded, " +
                              winner.PlayerName + " wins with " +
                              std::to_string(game.end->finalScores[game.end->winner]) + " points\n");
  EXPECT_EQ(replayed.err, "");

  // Only the recorded end of the third seat changes. The actions still replay, so the complaint
  // has to be about the final scores.
  game.end->finalScores[2] += 100;
  history::saveGameFile(game, file);
  const test::Outcome tampered = runSim("--replay " + quoted(file));
  EXPECT_EQ(tampered.status, 1);
  EXPECT_THAT(tampered.out, HasSubstr(file + " does not replay as recorded: final scores"));
}

TEST(LabReplay, AFileThatIsNoGameFileIsRefusedWithItsReason) {
  test::TempFolder folder;
  // Column 54 in the expected message is the first digit of 5000.5: the colon after "target" is
  // character 52 and the space 53. Any change to this text moves the column.
  folder.write("notes.json", "{\"format\": \"tumblepip-game\", \"version\": 1, \"target\": 5000.5}");
  const test::Outcome malformed = runSim("--replay " + quoted(folder.file("notes.json")));
  EXPECT_EQ(malformed.status, 1);
  EXPECT_EQ(malformed.err,
            "tumblepip-sim: " + folder.file("notes.json") + ": line 1, column 54: only whole numbers belong here\n");
  EXPECT_EQ(malformed.out, "");
  const test::Outcome missing = runSim("--replay " + quoted(folder.file("none.json")));
  EXPECT_EQ(missing.status, 1);
  EXPECT_THAT(missing.err, HasSubstr("none.json: no such file"));

  for (const auto& [arguments, problem] :
       {std::pair{"--replay", "--replay needs a value"}, std::pair{"--replay ''", "--replay needs a file name"},
        std::pair{"--replay g.json --games 3", "--replay takes no other option"}}) {
    // The empty quotes reach the program as an argument of no length, which is a different mistake
    // from giving no argument at all; the first two cases keep the messages apart.
    const test::Outcome run = runSim(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_THAT(run.err, HasSubstr(problem)) << arguments;
  }
}

}  // namespace
}  // namespace tp
