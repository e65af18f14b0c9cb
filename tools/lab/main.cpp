// tumblepip-sim: plays all-computer games headless and reports how the styles fare.
//
//   tumblepip-sim --players Normal,Cautious --games 1000 --seed 12345
//
// Options: --players (2 to 8 style names), --games N, --target 5000|10000,
// --breakin 500|1000, --sort on|off, --seed S, --log, --json.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/lab/lab.h"

namespace {

using tp::ComputerStyle;
using namespace tp::lab;

struct Options {
  LabSettings lab;
  bool log = false;
  bool json = false;
};

[[noreturn]] void usage(const std::string& problem) {
  std::fprintf(stderr,
               "tumblepip-sim: %s\n"
               "usage: tumblepip-sim --players Normal,Genius[,...] [--games N] [--target 5000|10000]\n"
               "                     [--breakin 500|1000] [--sort on|off] [--seed S] [--log] [--json]\n"
               "styles: Normal, Cautious, Fearless, Simple, Random, Genius, Moron\n",
               problem.c_str());
  std::exit(2);
}

long number(const std::string& text, const char* option) {
  try {
    size_t used = 0;
    const long value = std::stol(text, &used);
    if (used == text.size()) return value;
  } catch (...) {
  }
  usage(std::string("not a number for ") + option + ": " + text);
}

Options parse(int argc, char** argv) {
  Options o;
  o.lab.seed = static_cast<uint32_t>(std::time(nullptr));
  const auto value = [&](int& i, const char* option) -> std::string {
    if (i + 1 >= argc) usage(std::string(option) + " needs a value");
    return argv[++i];
  };
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--players") {
      std::stringstream list(value(i, "--players"));
      std::string name;
      while (std::getline(list, name, ',')) {
        const auto style = styleNamed(name);
        if (!style) usage("unknown style: " + name);
        o.lab.seats.push_back(*style);
      }
    } else if (arg == "--games") {
      o.lab.games = static_cast<int>(number(value(i, "--games"), "--games"));
      if (o.lab.games < 1) usage("--games must be at least 1");
    } else if (arg == "--target") {
      o.lab.playTo = static_cast<int32_t>(number(value(i, "--target"), "--target"));
      if (o.lab.playTo != 5000 && o.lab.playTo != 10000) usage("--target is 5000 or 10000");
    } else if (arg == "--breakin") {
      o.lab.breakIn = static_cast<int32_t>(number(value(i, "--breakin"), "--breakin"));
      if (o.lab.breakIn != 500 && o.lab.breakIn != 1000) usage("--breakin is 500 or 1000");
    } else if (arg == "--sort") {
      const std::string v = value(i, "--sort");
      if (v != "on" && v != "off") usage("--sort is on or off");
      o.lab.sortDice = v == "on";
    } else if (arg == "--seed") {
      o.lab.seed = static_cast<uint32_t>(number(value(i, "--seed"), "--seed"));
    } else if (arg == "--log") {
      o.log = true;
    } else if (arg == "--json") {
      o.json = true;
    } else {
      usage("unknown option: " + arg);
    }
  }
  if (o.lab.seats.size() < 2 || o.lab.seats.size() > 8) usage("--players needs 2 to 8 styles");
  return o;
}

// The 95% Wilson score interval of a proportion.
std::pair<double, double> wilson(int wins, int games) {
  const double z = 1.96;
  const double n = games;
  const double p = wins / n;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

struct StyleTally {
  long turns = 0;
  long banked = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
  const LabSettings& lab = o.lab;
  FILE* logOut = o.json ? stderr : stdout;
  std::vector<int> wins(lab.seats.size(), 0);
  std::map<std::string, StyleTally> byStyle;
  long totalTurns = 0;
  int gameNumber = 0;
  int turnNumber = 0;

  const auto onTurn = [&](const TurnRecord& t) {
    StyleTally& tally = byStyle[styleName(t.stylePlayed)];
    ++tally.turns;
    tally.banked += t.banked;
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
    ++wins[static_cast<size_t>(g.winner)];
    totalTurns += g.turns;
    if (o.log) {
      std::fprintf(logOut, "Game %d (seed %u): Seat %d wins after %d turns\n\n", gameNumber, g.seed, g.winner + 1, g.turns);
    }
    turnNumber = 0;
    if (o.json) {
      std::printf("{\"game\":%d,\"seed\":%u,\"scores\":[", gameNumber, g.seed);
      for (size_t i = 0; i < g.scores.size(); ++i) std::printf("%s%d", i ? "," : "", g.scores[i]);
      std::printf("],\"winner\":%d,\"turns\":%d}\n", g.winner, g.turns);
    }
  };
  if (o.log) std::fprintf(logOut, "Game 1 (seed %u)\n", lab.seed);
  play(lab, onTurn, onGame);

  const double meanTurns = static_cast<double>(totalTurns) / lab.games;
  if (o.json) {
    std::printf("{\"summary\":{\"games\":%d,\"target\":%d,\"breakin\":%d,\"sort\":%s,\"seed\":%u,\"seats\":[",
                lab.games, lab.playTo, lab.breakIn, lab.sortDice ? "true" : "false", lab.seed);
    for (size_t i = 0; i < lab.seats.size(); ++i) {
      const auto [lo, hi] = wilson(wins[i], lab.games);
      std::printf("%s{\"style\":\"%s\",\"wins\":%d,\"win_rate\":%.4f,\"interval95\":[%.4f,%.4f]}", i ? "," : "",
                  styleName(lab.seats[i]).c_str(), wins[i], static_cast<double>(wins[i]) / lab.games, lo, hi);
    }
    std::printf("],\"mean_turns\":%.2f,\"mean_banked_per_turn\":{", meanTurns);
    bool first = true;
    for (const auto& [name, tally] : byStyle) {
      std::printf("%s\"%s\":%.2f", first ? "" : ",", name.c_str(), static_cast<double>(tally.banked) / tally.turns);
      first = false;
    }
    std::printf("}}}\n");
    return 0;
  }

  std::printf("Games: %d  (target %d, break-in %d, sort %s, seed %u)\n", lab.games, lab.playTo, lab.breakIn,
              lab.sortDice ? "on" : "off", lab.seed);
  std::printf("Wins by seat (95%% interval):\n");
  for (size_t i = 0; i < lab.seats.size(); ++i) {
    const auto [lo, hi] = wilson(wins[i], lab.games);
    std::printf("  Seat %zu  %-9s %7d  %5.1f%%  (%5.1f%% - %5.1f%%)\n", i + 1, styleName(lab.seats[i]).c_str(), wins[i],
                100.0 * wins[i] / lab.games, 100.0 * lo, 100.0 * hi);
  }
  std::printf("Mean turns per game: %.2f\n", meanTurns);
  std::printf("Mean banked points per turn, by style played:\n");
  for (const auto& [name, tally] : byStyle) {
    std::printf("  %-9s %8.1f  (%ld turns)\n", name.c_str(), static_cast<double>(tally.banked) / tally.turns, tally.turns);
  }
  return 0;
}
