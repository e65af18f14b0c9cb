/*
 * Fills a journal with computer-played games made to look like a long history. Four runs, one per
 * pairing of target and break-in, pass their games to a callback that renames the first seat, sets
 * the times and writes through one shared RunJournal. The counter k carries on across runs, so
 * names and dates follow from it.
 */
#include "lab_journal.h"

#include <chrono>
#include <utility>

#include "journal/recorded_game.h"
#include "tools/lab/journaling.h"
#include "tools/lab/runs.h"

namespace tp::bench {

namespace {
constexpr int64_t kBetweenGames = 3 * 3600000 - 1234;  // 10 000 games: about three years
}  // namespace

double writeLabJournal(const std::string& file, int games, int64_t lastGameAt) {
  const auto started = std::chrono::steady_clock::now();
  lab::RunJournal writer(file);
  const char* people[] = {"Ann", "Bo", "Cy", "Di", "Ed"};
  int64_t k = 0;
  for (const auto& [target, breakIn] : {std::pair{5000, 500}, {5000, 1000}, {10000, 500}, {10000, 1000}}) {
    lab::LabSettings settings;
    settings.seats = {ComputerStyle::Normal, ComputerStyle::Cautious, ComputerStyle::Expert, ComputerStyle::Genius};
    settings.games = games / 4;
    settings.playTo = target;
    settings.breakIn = breakIn;
    settings.seed = static_cast<uint32_t>(target + breakIn);
    settings.journaled = true;
    lab::RunControl run;
    run.jobs = 4;
    run.journaled = [&](const journal::RecordedGame& played) {
      journal::RecordedGame game = played;
      game.setup.players[0].PlayerIsComputer = false;
      game.setup.players[0].PlayerName = people[k % 5];
      // The settings take turns from game to game.
      const int64_t slot = (k % (games / 4)) * 4 + k / (games / 4);
      // With 8 games, k = 0, 1, 2 take slots 0, 4, 1, and slot 7 starts exactly at lastGameAt.
      game.startedAt = lastGameAt - (games - 1 - slot) * kBetweenGames;
      // Lengths run from 15 to 21 minutes, far below the gap, so games never overlap.
      game.endedAt = game.startedAt + 15 * 60000 + (k % 7) * 60000;
      writer.write(game);
      ++k;
    };
    lab::runGames(settings, run);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

}  // namespace tp::bench
