// tumblepip-wintables: solves the chance to win a two-player game for every
// pair of scores, for each target and break-in score the game offers, and
// writes the tables as a C++ source file that the rules compile in.
//
//   tumblepip-wintables OUT.cpp [--threads N]
//
// Each table's line on standard output gives its size, the first player's
// chance, the largest residual of its equations and the time it took.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "game/win_chance/win_table.h"

namespace {

using namespace tp::win;

constexpr Rules kOffered[] = {{5000, 500}, {5000, 1000}, {10000, 500}, {10000, 1000}};

std::string arrayName(const Rules& r) {
  return "kTarget" + std::to_string(r.target) + "BreakIn" + std::to_string(r.breakIn);
}

[[noreturn]] void usage() {
  std::fputs("usage: tumblepip-wintables OUT.cpp [--threads N]\n", stderr);
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) usage();
  const std::filesystem::path out = argv[1];
  int threads = static_cast<int>(std::thread::hardware_concurrency());
  if (argc == 4) {
    if (std::string(argv[2]) != "--threads") usage();
    threads = std::atoi(argv[3]);
    if (threads < 1 || threads > 1024) usage();
  }

  std::string text =
      "// Made by tumblepip-wintables from the game's rules at build time; not edited by hand.\n"
      "// P(the player to move wins) for every pair of possible scores, the mover's major.\n\n"
      "#include \"game/win_chance/built_in_tables.h\"\n\n#include <iterator>\n\nnamespace tp::win {\n\nnamespace {\n\n";
  std::string list;
  for (const Rules& rules : kOffered) {
    const auto start = std::chrono::steady_clock::now();
    SolveReport report;
    const WinTable table = solveWinTable(rules, threads, &report);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const int side = possibleScores(rules);
    std::printf(
        "target %d, break-in %d: %d x %d chances, P(first player wins) %.6f, residual %.1e, %d Newton steps at most, "
        "%.2f s on %d threads\n",
        rules.target, rules.breakIn, side, side, table.chance(0, 0), report.largestResidual, report.mostNewtonSteps,
        seconds, threads);
    text += "const double " + arrayName(rules) + "[] = {\n";
    char number[40];
    int column = 0;
    for (const double chance : table.chances()) {
      std::snprintf(number, sizeof number, "%a,", chance);
      text += number;
      text += ++column % 4 == 0 ? '\n' : ' ';
    }
    text += "};\n\n";
    list += "      {" + std::to_string(rules.target) + ", " + std::to_string(rules.breakIn) + ", " + arrayName(rules) +
            ", std::size(" + arrayName(rules) + ")},\n";
  }
  text += "const BuiltInTable kTables[] = {\n" + list + "};\n\n}  // namespace\n\n";
  text += "std::span<const BuiltInTable> builtInTables() { return kTables; }\n\n}  // namespace tp::win\n";

  // Written aside and renamed: an interrupted build leaves no half a table.
  const std::filesystem::path part = out.string() + ".part";
  {
    std::ofstream file(part, std::ios::trunc);
    file << text;
    if (!file.flush()) {
      std::fprintf(stderr, "tumblepip-wintables: cannot write %s\n", part.c_str());
      return 1;
    }
  }
  std::error_code error;
  std::filesystem::rename(part, out, error);
  if (error) {
    std::fprintf(stderr, "tumblepip-wintables: cannot write %s: %s\n", out.c_str(), error.message().c_str());
    return 1;
  }
  return 0;
}
