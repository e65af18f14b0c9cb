// The game journal's costs: one action committed as it happens (synchronous
// NORMAL and FULL), lab games with and without --journal, opening a journal
// of many games (its integrity check included), and replaying one game.
// What a game in the window pays is measured by tumblepip_journal_window_bench.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_folder.h"
#include "journal/journal.h"
#include "journal/replay.h"
#include "tools/lab/journaling.h"
#include "tools/lab/lab.h"

namespace {

namespace fs = std::filesystem;
using tp::ComputerStyle;
using tp::bench::BenchFolder;

// Prompts nobody answers: the benchmarks meet none.
class NoPrompts final : public tp::Prompts {
 public:
  tp::MsgResult messageBox(std::string_view, tp::MsgButtons, tp::MsgIcon, std::string_view) override {
    return tp::MsgResult::Ok;
  }
  std::optional<std::string> inputBox(std::string_view, std::string_view, std::string_view) override { return {}; }
  std::optional<std::string> openFile(std::string_view, std::string_view) override { return {}; }
};

tp::lab::LabSettings threeStyles(int games, bool journaled) {
  tp::lab::LabSettings settings;
  settings.seats = {ComputerStyle::Normal, ComputerStyle::Cautious, ComputerStyle::Genius};
  settings.games = games;
  settings.seed = 7;
  settings.journaled = journaled;
  return settings;
}

// One set-aside after another into one game, each its own transaction, as
// the rules tell them in a game: the time per iteration is the time per action.
void BM_JournalCommitPerAction(benchmark::State& state) {
  const auto durability = state.range(0) ? tp::journal::Durability::Full : tp::journal::Durability::Normal;
  BenchFolder folder("commit");
  NoPrompts prompts;
  auto journal = tp::journal::Journal::open(folder.file("journal.sqlite"), prompts, durability);
  tp::journal::GameSetup setup;
  setup.players = {{"Ann", false, 1, 0}, {"Bo", true, 2, 0}};
  setup.gameVersion = "bench";
  auto recorder = journal->begin(setup);
  const int16_t faces[] = {1, 1, 1};
  tp::PlayEvent event;
  event.kind = tp::PlayEvent::Kind::SetAside;
  event.faces = faces;
  event.place = 0;
  event.code = tp::ScoringCode::ofAKind(3, 1);
  event.points = 1000;
  for (auto _ : state) {
    recorder->played(event);
    event.seat = static_cast<uint8_t>(1 - event.seat);
  }
  state.SetLabel(state.range(0) ? "synchronous FULL" : "synchronous NORMAL");
  if (!recorder->recording()) state.SkipWithError("the journal stopped recording");
}
BENCHMARK(BM_JournalCommitPerAction)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Lab games of three computer players, kept in memory (0), and written into a
// journal file one game to a transaction as tumblepip-sim --journal does (1).
void BM_LabGamesJournaled(benchmark::State& state) {
  BenchFolder folder("lab");
  const bool written = state.range(0) != 0;
  std::unique_ptr<tp::lab::RunJournal> journal;
  if (written) journal = std::make_unique<tp::lab::RunJournal>(folder.file("journal.sqlite"));
  tp::lab::LabSettings settings = threeStyles(100, written);
  long games = 0;
  for (auto _ : state) {
    ++settings.seed;
    for (const auto& game : tp::lab::play(settings)) {
      if (journal) journal->write(*game.journaled);
      ++games;
    }
  }
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
  state.SetLabel(written ? "with --journal" : "without");
}
BENCHMARK(BM_LabGamesJournaled)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opening a journal of that many finished games, as the game does at its
// start: the file checked whole (integrity check) and brought up to date.
void BM_JournalOpen(benchmark::State& state) {
  BenchFolder folder("open");
  const std::string file = folder.file("journal.sqlite");
  {
    tp::lab::RunJournal journal(file);
    for (const auto& game : tp::lab::play(threeStyles(static_cast<int>(state.range(0)), true))) {
      journal.write(*game.journaled);
    }
  }
  NoPrompts prompts;
  for (auto _ : state) {
    auto journal = tp::journal::Journal::open(file, prompts);
    benchmark::DoNotOptimize(journal->unfinishedGame());
  }
  state.counters["file_kb"] = static_cast<double>(fs::file_size(file)) / 1024;
}
BENCHMARK(BM_JournalOpen)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Rebuilding a game's position from its actions (a whole game of three players).
void BM_ReplayGame(benchmark::State& state) {
  const auto games = tp::lab::play(threeStyles(1, true));
  const tp::journal::RecordedGame& game = *games.front().journaled;
  for (auto _ : state) {
    const tp::journal::ReplayOutcome replayed = tp::journal::replay(game);
    benchmark::DoNotOptimize(replayed.state);
  }
  state.counters["actions"] = static_cast<double>(game.actions.size());
}
BENCHMARK(BM_ReplayGame)->Unit(benchmark::kMicrosecond);

}  // namespace
