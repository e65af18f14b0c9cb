// tumblepip-sim: plays all-computer games headless and reports how the styles fare.
//
//   tumblepip-sim --players Normal,Cautious --games 1000 --seed 12345
//
// Options: see kUsage in options.cpp.

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "tools/lab/options.h"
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

void printGameJson(int64_t number, const GameRecord& g) {
  std::printf("{\"game\":%lld,\"seed\":%u,\"scores\":[", static_cast<long long>(number), g.seed);
  for (size_t i = 0; i < g.scores.size(); ++i) std::printf("%s%d", i ? "," : "", g.scores[i]);
  std::printf("],\"winner\":%d,\"turns\":%d,\"tie\":%s,\"final_state\":%u,\"dice_rolled\":%lld}\n", g.winner, g.turns,
              g.tied ? "true" : "false", g.finalState, static_cast<long long>(g.diceRolled));
}

int playTurns(const Options& o) {
  StyleTurns turns;
  streamTurns(o.turns, [&](const TurnRecord& t) { turns.add(t); });
  std::fputs((o.json ? turnsJson(o.turns, turns) : turnsText(o.turns, turns)).c_str(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
  if (o.mode == Mode::Turns) return playTurns(o);
  const LabSettings& lab = o.lab;
  FILE* logOut = o.json ? stderr : stdout;
  Summary summary(lab.seats.size());
  int64_t gameNumber = 0;
  int turnNumber = 0;

  const auto onTurn = [&](const TurnRecord& t) {
    summary.addTurn(t);
    ++turnNumber;
    if (!o.log) return;
    const std::string seatStyle = styleName(lab.seats[static_cast<size_t>(t.seat)]);
    const std::string played = styleName(t.stylePlayed);
    const std::string style = seatStyle == played ? played : seatStyle + " as " + played;
    if (t.farkled) {
      std::fprintf(logOut, "%4d  Seat %d  %-20s  FARKLE  total %5d\n", turnNumber, t.seat + 1, style.c_str(), t.total);
    } else {
      std::fprintf(logOut, "%4d  Seat %d  %-20s  %6d  total %5d\n", turnNumber, t.seat + 1, style.c_str(), t.banked, t.total);
    }
  };
  const auto onGame = [&](const GameRecord& g) {
    ++gameNumber;
    summary.addGame(g);
    if (o.log) {
      std::fprintf(logOut, "Game %lld (seed %u): Seat %d %s after %d turns\n\n", static_cast<long long>(gameNumber), g.seed,
                   g.winner + 1, g.tied ? "wins a tie" : "wins", g.turns);
    }
    turnNumber = 0;
    if (o.json) printGameJson(gameNumber, g);
  };
  if (o.log) std::fprintf(logOut, "Game 1 (seed %u)\n", lab.seed);
  stream(lab, onTurn, onGame);

  std::fputs((o.json ? summaryJson(lab, summary) : summaryText(lab, summary)).c_str(), stdout);
  return 0;
}
