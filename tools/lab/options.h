#pragma once
// The command line of tumblepip-sim. Every number is checked against its
// range before it is narrowed, and every option may be given once.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/lab/lab.h"

namespace tp::lab {

enum class Mode { Games, Turns, Matrix, ReplayJournal, ReplayGameFile, WinChance, Advise };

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

// A command line the lab cannot run; the text says what is wrong.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `arguments` without the program name; `clockSeed` is the seed when none is given.
Options parseOptions(const std::vector<std::string>& arguments, uint32_t clockSeed);

// The whole number in `text`, if it is one and lies in [low, high]; else a UsageError naming `option`.
int64_t integerIn(const std::string& text, const std::string& option, int64_t low, int64_t high);

// What the lab prints after a command line it cannot run.
const std::string& usage();

}  // namespace tp::lab
