// Nanoseconds per call of the scoring and of the die generator.

#include <benchmark/benchmark.h>

#include "game/scoring.h"
#include "pipcore/die_generator.h"
#include "platform/paths.h"
#include "platform/pipcore_binding.h"

namespace {

void BM_Eval(benchmark::State& state) {
  tp::DieGenerator generator(12345);
  std::array<std::array<int16_t, 6>, 64> rolls{};
  for (auto& roll : rolls) {
    for (auto& face : roll) face = static_cast<int16_t>(generator.nextFace());
  }
  size_t i = 0;
  for (auto _ : state) {
    auto codes = tp::scoreRoll(rolls[i++ & 63], 6);
    benchmark::DoNotOptimize(codes);
  }
}
BENCHMARK(BM_Eval);

void BM_DieGenerator(benchmark::State& state) {
  tp::DieGenerator generator(1);
  for (auto _ : state) benchmark::DoNotOptimize(generator.nextFace());
}
BENCHMARK(BM_DieGenerator);

// The export itself, as the game calls it: bound once from libpipcore.so.
void BM_GetCoffee(benchmark::State& state) {
  tp::PipcoreLibrary library(tp::programFolder());
  tp::Pipcore pipcore(library);
  for (auto _ : state) benchmark::DoNotOptimize(pipcore.GetCoffee(6));
}
BENCHMARK(BM_GetCoffee);

}  // namespace
