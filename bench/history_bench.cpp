// The statistics and the history over a journal of 10 000 games, as the
// windows ask for them: the statistics window's table and its two charts for
// each filter, a page of the history's list anywhere in it, a game's log and
// race, and a game file written, read and replayed. The journal is made once
// per run in a temporary folder (lab_journal.h).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "history/game_file.h"
#include "history/game_list.h"
#include "history/game_log.h"
#include "history/race_chart.h"
#include "history/statistics.h"
#include "journal/journal.h"
#include "lab_journal.h"

namespace {

using namespace tp;
using bench::BenchFolder;

constexpr int kGames = 10000;
constexpr int64_t kLastGameAt = bench::kLastBenchGameAt;

class BigJournal {
 public:
  BigJournal() : folder_("history"), file_(folder_.file("journal.sqlite")) {
    made = bench::writeLabJournal(file_, kGames);
    journal = journal::Journal::openStrict(file_);
  }
  double made = 0;  // seconds
  double megabytes() const { return static_cast<double>(std::filesystem::file_size(file_)) / 1e6; }
  std::unique_ptr<journal::Journal> journal;

 private:
  BenchFolder folder_;
  std::string file_;
};

BigJournal& big() {
  static BigJournal journal;
  return journal;
}

history::Statistics& statistics() {
  static history::Statistics s(*big().journal, [] { return kLastGameAt + 3600000; });
  return s;
}

const history::Filter kFilters[] = {
    {},
    {5000, 500, history::Period::AllTime},
    {10000, std::nullopt, history::Period::ThisYear},
    {std::nullopt, 1000, history::Period::Last30Days},
    {5000, 1000, history::Period::ThisYear},
};
const char* const kFilterNames[] = {"all games", "5000/500", "10000, this year", "break-in 1000, last 30 days",
                                    "5000/1000, this year"};

// What the statistics window asks when it opens or a filter changes: the
// table of every player, and both charts for the player chosen.
void BM_StatisticsWindow(benchmark::State& state) {
  const history::Filter& filter = kFilters[state.range(0)];
  const history::Player chosen = state.range(1) ? history::Player::people() : history::Player::person("Ann");
  size_t rows = 0;
  for (auto _ : state) {
    const auto table = statistics().players(filter);
    const auto histogram = statistics().bankedTurns(chosen, filter);
    const auto rates = statistics().winRateOverTime(chosen, filter, history::stepFor(filter.period));
    rows = table.size();
    benchmark::DoNotOptimize(histogram.bins.data());
    benchmark::DoNotOptimize(rates.data());
  }
  state.SetLabel(std::string(kFilterNames[state.range(0)]) + (state.range(1) ? ", all the people" : ", Ann"));
  state.counters["players"] = static_cast<double>(rows);
  state.counters["journal_MB"] = big().megabytes();
  state.counters["made_s"] = big().made;
}
BENCHMARK(BM_StatisticsWindow)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StatisticsTable(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(statistics().players(kFilters[state.range(0)]).data());
  state.SetLabel(kFilterNames[state.range(0)]);
}
BENCHMARK(BM_StatisticsTable)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

// A page of 100 rows of the history's list, at its top, middle and end; and
// the next page after the last row shown.
void BM_HistoryPage(benchmark::State& state) {
  static history::GameList list(*big().journal);
  const int64_t offset = state.range(0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(list.count());
    benchmark::DoNotOptimize(list.page(offset, 100).data());
  }
  state.SetLabel("offset " + std::to_string(offset));
}
BENCHMARK(BM_HistoryPage)->Arg(0)->Arg(5000)->Arg(9900)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_HistoryNextPage(benchmark::State& state) {
  static history::GameList list(*big().journal);
  const int64_t after = list.page(5000, 1).front().id;
  for (auto _ : state) benchmark::DoNotOptimize(list.olderThan(after, 100).data());
}
BENCHMARK(BM_HistoryNextPage)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Choosing a game in the list: its log and its race.
void BM_GameLogAndRace(benchmark::State& state) {
  static history::GameLogs logs(*big().journal);
  const int64_t id = history::GameList(*big().journal).page(state.range(0), 1).front().id;
  size_t turns = 0;
  for (auto _ : state) {
    const history::GameLog log = logs.log(id);
    const history::RaceChart race = history::raceOf(log);
    turns = log.turns.size();
    benchmark::DoNotOptimize(race.lines.data());
  }
  state.counters["turns"] = static_cast<double>(turns);
}
BENCHMARK(BM_GameLogAndRace)->Arg(0)->Arg(9999)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Export and --replay: the game file written, read back and replayed through the rules.
void BM_GameFile(benchmark::State& state) {
  const journal::RecordedGame game = big().journal->load(big().journal->finishedGames().back());
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = history::gameFileText(game);
    const journal::RecordedGame read = history::readGameFile(text);
    benchmark::DoNotOptimize(history::checkGame(read));
    bytes = text.size();
  }
  state.counters["file_kB"] = static_cast<double>(bytes) / 1000;
  state.counters["actions"] = static_cast<double>(game.actions.size());
}
BENCHMARK(BM_GameFile)->Unit(benchmark::kMicrosecond);

}  // namespace
