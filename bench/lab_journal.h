#pragma once
// A journal of many games for the statistics and history benchmarks, written
// the way tumblepip-sim --journal writes its games (RunJournal, one game to a
// transaction, figures derived as each game ends), by four computer styles at
// the four settings; the first seat is given to one of five people (Ann, Bo,
// Cy, Di, Ed) and the games to the evenings before `lastGameAt` (three hours
// apart), so that the filters and periods have something to choose from.

#include <cstdint>
#include <string>

namespace tp::bench {

// 2026-12-01 00:00 UTC.
inline constexpr int64_t kLastBenchGameAt = 1796083200000;

// Writes `games` (a multiple of 4) games into a new journal at `file`;
// returns the seconds it took.
double writeLabJournal(const std::string& file, int games, int64_t lastGameAt = kLastBenchGameAt);

}  // namespace tp::bench
