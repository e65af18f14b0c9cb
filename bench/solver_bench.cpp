// The turn solver: one value table built from nothing, and one question of
// the coach (every set-aside of a six-dice roll, valued).

#include <benchmark/benchmark.h>

#include "game/scoring.h"
#include "game/solver/advice.h"
#include "game/solver/most_points.h"

namespace {

using namespace tp::solver;

void BM_SolverTableBuild(benchmark::State& state) {
  rollOutcomes(6);  // the roll outcomes are built once per program, not per table
  for (auto _ : state) benchmark::DoNotOptimize(MostPoints::solveAfresh(0));
  state.SetLabel("one table of turn values, 0 to 20 000 points");
}
BENCHMARK(BM_SolverTableBuild)->Unit(benchmark::kMillisecond);

void BM_SolverQuery(benchmark::State& state) {
  const std::array<int16_t, 6> faces{1, 1, 5, 2, 2, 4};
  const auto codes = tp::scoreRoll(faces, 6);
  TurnView view;
  view.turnScore = 350;
  for (int i = 0; i < 6; ++i) view.inPlay.push_back({i, faces[i], codes[i]});
  const MostPoints goal(0);
  for (auto _ : state) benchmark::DoNotOptimize(rankChoices(goal, view));
  state.SetLabel("every set-aside of 1 1 5 2 2 4, valued and ranked");
}
BENCHMARK(BM_SolverQuery)->Unit(benchmark::kMicrosecond);

}  // namespace
