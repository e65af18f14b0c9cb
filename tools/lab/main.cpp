// tumblepip-sim: plays all-computer games headless and reports how the styles fare.
//
//   tumblepip-sim --players Normal,Cautious --games 1000 --seed 12345
//
// Options: see kUsage in options.cpp.

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "tools/lab/options.h"
#include "tools/lab/progress.h"
#include "tools/lab/runs.h"
#include "tools/lab/summary.h"

namespace {

using namespace tp::lab;

Options parse(int argc, char** argv) {
  try {
    return parseOptions(std::vector<std::string>(argv + 1, argv + argc), static_cast<uint32_t>(std::time(nullptr)));
  } catch (const UsageError& problem) {
    std::fprintf(stderr, "tumblepip-sim: %s\n%s", problem.what(), kUsage);
    std::exit(2);
  }
}

__attribute__((format(printf, 2, 3))) void append(std::string& out, const char* format, ...) {
  char line[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  out += line;
}

void appendGameJson(std::string& out, int64_t number, const GameRecord& g) {
  append(out, "{\"game\":%lld,\"seed\":%u,\"scores\":[", static_cast<long long>(number), g.seed);
  for (size_t i = 0; i < g.scores.size(); ++i) append(out, "%s%d", i ? "," : "", g.scores[i]);
  append(out, "],\"winner\":%d,\"turns\":%d,\"tie\":%s,\"final_state\":%u,\"dice_rolled\":%lld}\n", g.winner, g.turns,
         g.tied ? "true" : "false", g.finalState, static_cast<long long>(g.diceRolled));
}

RunControl control(const Options& o, ProgressLine& progress) {
  RunControl c;
  c.jobs = o.jobs > 0 ? o.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  c.sequential = o.sequential;
  c.progress = [&progress](int64_t done, int64_t total) { progress.update(done, total); };
  return c;
}

int playTurns(const Options& o) {
  StyleTurns turns;
  {
    ProgressLine progress("turns", ProgressLine::terminal());
    turns = runTurns(o.turns, control(o, progress));
  }
  std::fputs((o.json ? turnsJson(o.turns, turns) : turnsText(o.turns, turns)).c_str(), stdout);
  return 0;
}

int playGames(const Options& o) {
  const LabSettings& lab = o.lab;
  FILE* logOut = o.json ? stderr : stdout;
  GameText text;
  if (o.log) {
    text.turn = [&](std::string& out, const TurnRecord& t, int turnNumber) {
      const std::string seatStyle = styleName(lab.seats[static_cast<size_t>(t.seat)]);
      const std::string played = styleName(t.stylePlayed);
      const std::string style = seatStyle == played ? played : seatStyle + " as " + played;
      if (t.farkled) {
        append(out, "%4d  Seat %d  %-20s  FARKLE  total %5d\n", turnNumber, t.seat + 1, style.c_str(), t.total);
      } else {
        append(out, "%4d  Seat %d  %-20s  %6d  total %5d\n", turnNumber, t.seat + 1, style.c_str(), t.banked, t.total);
      }
    };
  }
  if (o.log || o.json) {
    text.game = [&](std::string& log, std::string& json, int64_t number, const GameRecord& g) {
      if (o.log) {
        append(log, "Game %lld (seed %u): Seat %d %s after %d turns\n\n", static_cast<long long>(number), g.seed,
               g.winner + 1, g.tied ? "wins a tie" : "wins", g.turns);
      }
      if (o.json) appendGameJson(json, number, g);
    };
  }
  text.print = [&](const std::string& log, const std::string& json) {
    std::fputs(log.c_str(), logOut);
    std::fputs(json.c_str(), stdout);
  };
  if (o.log) std::fprintf(logOut, "Game 1 (seed %u)\n", o.sequential ? lab.seed : gameSeed(lab.seed, 0));
  Summary summary;
  {
    ProgressLine progress("games", ProgressLine::terminal());
    summary = runGames(lab, control(o, progress), text);
  }
  std::fputs((o.json ? summaryJson(lab, summary) : summaryText(lab, summary)).c_str(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
  return o.mode == Mode::Turns ? playTurns(o) : playGames(o);
}
