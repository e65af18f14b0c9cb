// Computer turns and whole games per second, headless at the Ridiculous speed.

#include <benchmark/benchmark.h>

#include "tools/lab/lab.h"

namespace {

using tp::ComputerStyle;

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

}  // namespace
