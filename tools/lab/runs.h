#pragma once
// Whole runs of the lab on as many threads as asked. Unless a run is
// sequential, game k (or block k of single turns) starts from its own seed
// (gameSeed), so the figures are the same for any number of threads; a
// sequential run continues one generator from game to game, on one thread.

#include <cstdint>
#include <functional>
#include <string>

#include "tools/lab/lab.h"
#include "tools/lab/matrix.h"
#include "tools/lab/summary.h"

namespace tp::lab {

struct RunControl {
  int jobs = 1;
  bool sequential = false;
  // On the calling thread as the work gets done: how much of how much.
  std::function<void(int64_t done, int64_t total)> progress;
  // On the calling thread, in game order: each game as a journal keeps it
  // (with LabSettings::journaled).
  std::function<void(const journal::RecordedGame& game)> journaled;
};

// What a run prints of each game, a log and JSON lines: made on the
// threads, handed to `print` in game order.
struct GameText {
  std::function<void(std::string& log, const TurnRecord& turn, int turnInGame)> turn;
  std::function<void(std::string& log, std::string& json, int64_t gameNumber, const GameRecord& game)> game;
  std::function<void(const std::string& log, const std::string& json)> print;
};

Summary runGames(const LabSettings& settings, const RunControl& control, const GameText& text = {});

// Single turns in blocks of this many, each block from its own seed.
inline constexpr int64_t kTurnsPerSeed = 10000;

StyleTurns runTurns(const TurnSettings& settings, const RunControl& control);

// Every pair of `settings.seats` (distinct styles), `settings.games` games each.
Matrix runMatrix(const LabSettings& settings, const RunControl& control);

}  // namespace tp::lab
