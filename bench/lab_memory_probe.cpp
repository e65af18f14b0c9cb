// The lab's memory over a run, in a process of its own so that nothing else
// has grown the resident set or left freed memory for the run to reuse: plays
// a warm-up of 100 games, reads the resident set, plays N games more into one
// summary (as tumblepip-sim does) and reads it again. Prints "BEFORE AFTER" in KB.
//
//   tumblepip_lab_memory_probe N

#include <cstdio>
#include <cstdlib>

#include "resident_memory.h"
#include "tools/lab/lab.h"
#include "tools/lab/summary.h"

int main(int argc, char** argv) {
  if (argc != 2 || std::atoi(argv[1]) < 1) {
    std::fprintf(stderr, "usage: tumblepip_lab_memory_probe GAMES\n");
    return 2;
  }
  tp::lab::LabSettings settings;
  settings.seats = {tp::ComputerStyle::Normal, tp::ComputerStyle::Cautious};
  tp::lab::Summary summary(settings.seats.size());
  const auto play = [&](int games, uint32_t seed) {
    settings.games = games;
    settings.seed = seed;
    tp::lab::stream(
        settings, [&](const tp::lab::TurnRecord& t) { summary.addTurn(t); },
        [&](const tp::lab::GameRecord& g) { summary.addGame(g); });
  };
  play(100, 7);
  const long before = tp::bench::residentKb();
  play(std::atoi(argv[1]), 8);
  const long after = tp::bench::residentKb();
  std::printf("%ld %ld\n", before, after);
  return summary.games() > 100 ? 0 : 1;
}
