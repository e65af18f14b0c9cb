// Soak: a child process plays seeded games of people and computer players one
// after another, each action committed to its journal as it happens, and is
// killed (SIGKILL) at a random moment; then the journal is opened as the game
// would open it, the unfinished game resumed, and its position compared with
// the same seeded game played again to the same number of actions. Every
// finished game of the journal must replay to its recorded end, and the
// resumed game must play on to an end that replays too.
//
//   tumblepip_journal_soak [--kills N] [--seed S]

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "arguments.h"
#include "game/new_game.h"
#include "journal/journal.h"
#include "journal/replay.h"
#include "support/mixed_table.h"
#include "support/position.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using tp::test::MixedSeat;

const std::vector<MixedSeat> kSeats = {{false, tp::ComputerStyle::Normal},
                                       {true, tp::ComputerStyle::Random},
                                       {false, tp::ComputerStyle::Normal},
                                       {true, tp::ComputerStyle::Expert}};

// Game k of a run (from 1, as the journal numbers a fresh file's games) plays from this seed.
uint32_t gameSeed(uint32_t runSeed, int64_t game) { return runSeed * 1000u + static_cast<uint32_t>(game); }

// The child: games until it is killed.
[[noreturn]] void playUntilKilled(const std::string& file, uint32_t runSeed) {
  tp::test::ScriptedPrompts prompts;
  auto journal = tp::journal::Journal::open(file, prompts);
  if (!journal) _exit(3);
  for (int64_t game = 1;; ++game) {
    tp::test::MixedTable table(gameSeed(runSeed, game));
    table.start(kSeats);
    auto recorder = journal->begin(tp::journal::setupOf(table.state, table.options, "soak"));
    if (!recorder || recorder->game() != game) _exit(4);
    table.recordTo(recorder.get());
    table.play();
    recorder->finish(table.state);
  }
}

struct Tally {
  int kills = 0;
  int resumed = 0;
  int betweenGames = 0;
  int finishedChecked = 0;
  int failures = 0;
};

bool fail(Tally& tally, const std::string& what) {
  std::printf("  FAILED: %s\n", what.c_str());
  ++tally.failures;
  return false;
}

// Opens the killed child's journal and checks it; true when all is well.
bool check(const std::string& file, uint32_t runSeed, Tally& tally) {
  tp::test::ScriptedPrompts prompts;
  auto journal = tp::journal::Journal::open(file, prompts);
  if (!journal || !prompts.shown.empty()) {
    return fail(tally, "the journal did not open cleanly: " + (prompts.shown.empty() ? "" : prompts.shown[0].text));
  }
  for (const int64_t id : journal->finishedGames()) {
    const tp::journal::RecordedGame game = journal->load(id);
    if (const std::string problem = tp::journal::checkEnd(game, tp::journal::replay(game)); !problem.empty()) {
      return fail(tally, "finished game " + std::to_string(id) + ": " + problem);
    }
    ++tally.finishedChecked;
  }
  const auto unfinished = journal->unfinishedGame();
  if (!unfinished) {
    ++tally.betweenGames;
    return true;
  }
  const uint32_t seed = gameSeed(runSeed, *unfinished);
  const int64_t recorded = static_cast<int64_t>(journal->load(*unfinished).actions.size());
  tp::journal::Resumption resumption = journal->resume(*unfinished, tp::test::MixedTable::ridiculous());
  if (!resumption.resumed) return fail(tally, "game " + std::to_string(*unfinished) + ": " + resumption.problem);
  tp::journal::Resumed& resumed = *resumption.resumed;

  // The same game again, to the last committed action.
  tp::test::MixedTable reference(seed);
  reference.start(kSeats);
  tp::GameState expected = reference.state;
  tp::journal::BoardPicture expectedBoard = reference.board.picture();
  if (recorded > 0) {
    int64_t events = 0;
    reference.play([&](const tp::PlayEvent&, const tp::GameState&) { return ++events == recorded; });
    expected = reference.stoppedAt();
    expectedBoard = reference.stoppedBoard();
  }
  // The last action ended the game; the game over was not yet recorded.
  tp::GameState position = resumed.state;
  if (resumed.gameOverDue) tp::finishGame(position);
  if (const std::string difference = tp::test::positionDifference(expected, position); !difference.empty()) {
    return fail(tally, "game " + std::to_string(*unfinished) + " after " + std::to_string(recorded) +
                           " actions: " + difference);
  }
  // A computer turn cut short leaves its rolling row disabled; the resumed turn disables it again.
  expectedBoard.rollingRowEnabled = resumed.board.rollingRowEnabled;
  if (!(expectedBoard == resumed.board)) {
    return fail(tally, "game " + std::to_string(*unfinished) + ": the board differs");
  }

  // It plays on to an end that replays as well.
  tp::test::MixedTable table(seed + 1);
  table.takeOver(resumed.state, resumed.board);
  table.recordTo(resumed.recorder.get());
  if (resumed.gameOverDue) table.GameOver();
  table.play();
  resumed.recorder->finish(table.state);
  const tp::journal::RecordedGame whole = journal->load(*unfinished);
  if (const std::string problem = tp::journal::checkEnd(whole, tp::journal::replay(whole)); !problem.empty()) {
    return fail(tally, "resumed game " + std::to_string(*unfinished) + ": " + problem);
  }
  ++tally.resumed;
  return true;
}

}  // namespace

using tp::bench::argument;

int main(int argc, char** argv) {
  const long kills = argument(argc, argv, "--kills", 200);
  const auto seed = static_cast<uint32_t>(argument(argc, argv, "--seed", 1));
  tp::test::TempFolder folder;
  const std::string file = folder.file("journal.sqlite");
  std::mt19937 random(seed);
  Tally tally;
  std::printf("journal: %ld kills of a game in progress, then resume\n", kills);
  for (long k = 0; k < kills; ++k) {
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file + suffix);
    const uint32_t runSeed = seed + static_cast<uint32_t>(k);
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) {
      std::perror("fork");
      return 2;
    }
    if (child == 0) playUntilKilled(file, runSeed);
    usleep(std::uniform_int_distribution<useconds_t>(2000, 60000)(random));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSIGNALED(status)) {
      fail(tally, "the child ended by itself, status " + std::to_string(status));
      continue;
    }
    ++tally.kills;
    check(file, runSeed, tally);
  }
  std::printf(
      "journal: %d kills; %d games resumed at the last committed action and played to their end, %d kills "
      "between games; %d finished games replayed to their recorded end; %d failures\n",
      tally.kills, tally.resumed, tally.betweenGames, tally.finishedChecked, tally.failures);
  return tally.failures == 0 ? 0 : 1;
}
