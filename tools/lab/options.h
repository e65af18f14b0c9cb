#pragma once
// The command line of tumblepip-sim, declared once (optionList): the parser
// reads it, --help and the usage after a mistake are written from it
// (usage_text.h), and the tests hold the manual page and the README to it. Every number is checked
// against its range before it is narrowed, and every option may be given once.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/lab/lab.h"

namespace tp::lab {

// The studies a run makes, each started by an option of its own (--players for games), in the
// order the usage shows them.
enum class Mode : uint8_t { Games, Turns, Matrix, WinChance, Advise, ReplayJournal, ReplayGameFile };
inline constexpr size_t kModeCount = 7;
constexpr unsigned modeBit(Mode m) { return 1u << static_cast<unsigned>(m); }

// A position of a two-player game, for --advise.
struct PositionSettings {
  int32_t score = 0;
  int32_t opponent = 0;
  int32_t turnScore = 0;   // before this roll
  std::vector<int> faces;  // the roll
};

struct Options {
  Mode mode = Mode::Games;
  LabSettings lab;
  TurnSettings turns;         // with --turns
  PositionSettings position;  // with --advise
  bool seedGiven = false;
  bool log = false;
  bool json = false;
  bool help = false;     // --help, -h: print the help and stop
  bool version = false;  // --version: print the version and stop
  std::string csvFile;   // with --csv: the result table written there too
  std::string plotFile;  // with --plot: .svg or .png
  int plotWidth = 1200;
  int plotHeight = 640;
  int jobs = 0;             // threads; 0: one per core
  bool sequential = false;  // each game continues the dice of the one before, on one thread
  std::string journalFile;  // with --journal: every game played is recorded there
  std::string replayFile;   // with --replay-journal: the journal whose finished games are checked;
                            // with --replay: the game file checked
};

// One option as the lab declares it.
struct OptionSpec {
  const char* name;     // without its dashes: "games"
  const char* value;    // what the value is called ("N", "5000|10000"); null for a switch
  const char* help;     // what it does, for --help
  unsigned studies;     // the studies it goes with (modeBit); 0 for --help and --version
  unsigned required;    // the studies that need it
  const char* within;   // an option it goes with only ("plot" for plot-size), or null
  const char* example;  // a valid value, for the tests; null for a switch
  void (*read)(Options& options, const std::string& value);
};

// Every option, in the order --help lists them.
std::span<const OptionSpec> optionList();
// The option that starts each study, "players" for games.
const char* studyOption(Mode study);
// The option of that name (without its dashes), or null.
const OptionSpec* optionNamed(const std::string& name);

// A command line the lab cannot run; the text says what is wrong.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `arguments` without the program name; `clockSeed` is the seed when none is given.
Options parseOptions(const std::vector<std::string>& arguments, uint32_t clockSeed);

// The whole number in `text`, if it is one and lies in [low, high]; else a UsageError naming `option`.
int64_t integerIn(const std::string& text, const std::string& option, int64_t low, int64_t high);

}  // namespace tp::lab
