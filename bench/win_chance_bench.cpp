// Playing for the win: a whole table solved afresh, one turn's sweep from the
// table (what Expert and the coach pay when a turn begins), one position's
// advice (tumblepip-sim --advise), and the coach's estimate for three or
// more players, from positions early and late in a game.

#include <thread>

#include <benchmark/benchmark.h>

#include "game/new_game.h"
#include "game/win_chance/heads_up_turn.h"
#include "game/win_chance/position_advice.h"
#include "game/win_chance/win_table.h"
#include "game/win_chance/win_tables.h"
#include "players/rest_of_game.h"

namespace {

using namespace tp;

// Arguments: target, break-in, threads (0: every core).
void BM_WinTableSolve(benchmark::State& state) {
  const win::Rules rules{static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1))};
  const int threads = state.range(2) > 0 ? static_cast<int>(state.range(2))
                                         : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (auto _ : state) benchmark::DoNotOptimize(win::solveWinTable(rules, threads).chance(0, 0));
  std::string label = "one table afresh, threads: ";
  label += std::to_string(threads);
  state.SetLabel(label);
}
BENCHMARK(BM_WinTableSolve)
    ->Args({5000, 500, 1})
    ->Args({5000, 500, 0})
    ->Args({10000, 500, 1})
    ->Args({10000, 500, 0})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Arguments: the mover's score and the other's, target 5000 (10000 with a third argument).
void BM_HeadsUpTurnSweep(benchmark::State& state) {
  const win::Rules rules{state.range(2) ? 10000 : 5000, 500};
  const win::WinTable& table = win::winTable(rules);
  for (auto _ : state) {
    const win::HeadsUpTurn turn(table, static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
    benchmark::DoNotOptimize(turn.chanceNow());
  }
  state.SetLabel("goal: a few ms per turn");
}
BENCHMARK(BM_HeadsUpTurnSweep)
    ->Args({0, 0, 0})
    ->Args({2500, 3000, 0})
    ->Args({4500, 4900, 0})
    ->Args({0, 0, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_AdvisePosition(benchmark::State& state) {
  const std::vector<int> roll = {4, 4, 4, 5, 5, 6};
  for (auto _ : state) benchmark::DoNotOptimize(win::advisePosition({5000, 500}, 4500, 4900, 0, roll).winChance);
  state.SetLabel("every set-aside of 4 4 4 5 5 6 at 4500 against 4900");
}
BENCHMARK(BM_AdvisePosition)->Unit(benchmark::kMicrosecond);

// A person (seat 0) to roll against computer players; arguments: players, the
// scores' share of the target in percent (0: the start), target 5000.
void BM_CoachEstimate(benchmark::State& state) {
  const int players = static_cast<int>(state.range(0));
  const int32_t score = static_cast<int32_t>(state.range(1)) * 5000 / 100 / 50 * 50;
  const ComputerStyle styles[] = {ComputerStyle::Normal, ComputerStyle::Cautious, ComputerStyle::Fearless,
                                  ComputerStyle::Genius, ComputerStyle::Random,   ComputerStyle::Simple,
                                  ComputerStyle::Expert};
  std::vector<PlayerRow> seats = {{"Ann", false, 1, score}};
  for (int i = 1; i < players; ++i) {
    std::string name = "Seat ";
    name += std::to_string(i + 1);
    seats.push_back({name, true, static_cast<uint8_t>(styles[(i - 1) % 7]), score});
  }
  GameState s;
  startGame(s, seats, 5000, 500);
  s.TurnPhase = Phase::r;
  PlayOptions options;
  EstimateLimits limits;
  limits.mostSeconds = 10;  // as far as the interval needs, however long
  WinEstimate e;
  for (auto _ : state) e = estimateWin(s, options, 0, limits);
  state.counters["games"] = static_cast<double>(e.games);
  state.counters["chance"] = e.chance;
  state.counters["halfwidth"] = e.halfWidth;
  state.SetLabel("goal: +-1 point at 95 % in under 100 ms");
}
BENCHMARK(BM_CoachEstimate)
    ->Args({3, 0})
    ->Args({3, 50})
    ->Args({3, 80})
    ->Args({4, 50})
    ->Args({8, 0})
    ->Args({8, 80})
    ->Unit(benchmark::kMillisecond);

}  // namespace
