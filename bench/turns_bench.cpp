// Computer turns and whole games per second, headless at the Ridiculous speed.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "platform/paths.h"
#include "tools/lab/lab.h"
#include "tools/lab/runs.h"
#include "tools/lab/summary.h"

namespace {

using tp::ComputerStyle;

// What the headless engine should reach on one core.
constexpr const char* kTurnsGoal = "goal: turns/s >= 5M per core";

void playGames(benchmark::State& state, std::vector<ComputerStyle> seats, int32_t playTo) {
  tp::lab::LabSettings settings;
  settings.seats = std::move(seats);
  settings.playTo = playTo;
  settings.games = 100;
  uint32_t seed = 1;
  long turns = 0;
  long games = 0;
  for (auto _ : state) {
    settings.seed = seed++;
    for (const auto& game : tp::lab::play(settings)) {
      turns += game.turns;
      ++games;
    }
  }
  state.counters["turns/s"] = benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
  state.SetLabel(kTurnsGoal);
}

void BM_TwoNormalPlayers(benchmark::State& state) {
  playGames(state, {ComputerStyle::Normal, ComputerStyle::Normal}, 5000);
}
BENCHMARK(BM_TwoNormalPlayers)->Unit(benchmark::kMillisecond);

void BM_AllSevenStylesTo10000(benchmark::State& state) {
  playGames(state,
            {ComputerStyle::Normal, ComputerStyle::Cautious, ComputerStyle::Fearless, ComputerStyle::Simple,
             ComputerStyle::Random, ComputerStyle::Genius, ComputerStyle::Moron},
            10000);
}
BENCHMARK(BM_AllSevenStylesTo10000)->Unit(benchmark::kMillisecond);

// The lab's run of games on 1 and 2 threads, as tumblepip-sim plays them:
// turns per second of wall time, and per thread. The speed-up of --jobs 2 is
// the ratio of the two turns/s figures (real time, so waiting counts).
void BM_LabRunOnThreads(benchmark::State& state) {
  tp::lab::LabSettings settings;
  settings.seats = {ComputerStyle::Normal, ComputerStyle::Cautious};
  settings.games = 2000;
  tp::lab::RunControl control;
  control.jobs = static_cast<int>(state.range(0));
  uint32_t seed = 1;
  double turns = 0;
  for (auto _ : state) {
    settings.seed = seed++;
    const tp::lab::Summary summary = tp::lab::runGames(settings, control);
    for (const auto& [style, played] : summary.byStyle()) turns += static_cast<double>(played.points.count());
  }
  state.counters["turns/s"] = benchmark::Counter(turns, benchmark::Counter::kIsRate);
  state.counters["turns/s/thread"] =
      benchmark::Counter(turns / static_cast<double>(control.jobs), benchmark::Counter::kIsRate);
  state.SetLabel(kTurnsGoal);
}
BENCHMARK(BM_LabRunOnThreads)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

// Memory stays flat however many games a run plays: the resident set grows by
// no more over 100 times the games. Measured in a process of its own
// (tumblepip_lab_memory_probe, beside this program), before and after its own
// run, so that what the other benchmarks of this process held at their peak,
// or freed for the lab to reuse, hides nothing.
void BM_LabMemoryOverManyGames(benchmark::State& state) {
  const std::string probe = tp::programFolder() + "/tumblepip_lab_memory_probe " + std::to_string(state.range(0));
  long before = 0;
  long after = 0;
  for (auto _ : state) {
    FILE* out = popen(probe.c_str(), "r");
    if (!out || std::fscanf(out, "%ld %ld", &before, &after) != 2 || pclose(out) != 0) {
      state.SkipWithError(("cannot run " + probe).c_str());
      return;
    }
  }
  state.counters["rss_before_kb"] = static_cast<double>(before);
  state.counters["rss_after_kb"] = static_cast<double>(after);
  state.counters["rss_growth_kb"] = static_cast<double>(after - before);
  state.SetLabel("goal: rss_growth_kb the same for 1000 and 100000 games");
}
BENCHMARK(BM_LabMemoryOverManyGames)->Arg(1000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
