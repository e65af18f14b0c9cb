#include "tools/lab/options.h"

#include <charconv>
#include <limits>
#include <set>

#include "tools/lab/plot_kind.h"

namespace tp::lab {

namespace {

const char* const kCommands =
    "usage: tumblepip-sim --players Normal,Genius[,...] [--games N] [--target 5000|10000]\n"
    "                     [--breakin 500|1000] [--sort on|off] [--seed S] [--log] [--json]\n"
    "                     [--jobs N | --sequential] [--csv FILE] [--plot FILE.svg|.png [--plot-size WxH]]\n"
    "       tumblepip-sim --turns N --style S [--score X] [--breakin 500|1000] [--target 5000|10000]\n"
    "                     [--sort on|off] [--seed S] [--json] [--jobs N | --sequential] [--csv FILE]\n"
    "                     [--plot FILE.svg|.png [--plot-size WxH]]\n"
    "       tumblepip-sim --matrix [--players S,S[,...]] [--games N per pair] [--target 5000|10000]\n"
    "                     [--breakin 500|1000] [--sort on|off] [--seed S] [--json] [--jobs N] [--csv FILE]\n"
    "                     [--plot FILE.svg|.png [--plot-size WxH]]\n"
    "       tumblepip-sim --replay-journal FILE\n"
    "       tumblepip-sim --replay GAME-FILE\n"
    "       tumblepip-sim --winprob [--target 5000|10000] [--breakin 500|1000] [--json]\n"
    "       tumblepip-sim --advise --score A --opponent B [--turn T] --roll FACES [--target 5000|10000]\n"
    "                     [--breakin 500|1000] [--json]\n"
    "a run of --players records every game it plays with --journal FILE\n";

// "styles: Normal, ..., Expert, MaxPoints (the lab's own)": the game's list, then the lab's style.
std::string styleLine() {
  std::string line = "styles: ";
  for (const char* name : kStyleNames) line += std::string(name) + ", ";
  return line + kLabStyleName + " (the lab's own)\n";
}

}  // namespace

const std::string& usage() {
  static const std::string text = kCommands + styleLine();
  return text;
}

namespace {

// The whole number in `text`; one beyond the 64-bit range reads as the end of
// the range on its side, so that each option's own range decides the message.
int64_t wholeNumber(const std::string& text, const std::string& option) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || stop != end || (error != std::errc() && error != std::errc::result_out_of_range)) {
    throw UsageError("not a number for " + option + ": " + text);
  }
  if (error == std::errc::result_out_of_range) {
    return text[0] == '-' ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  }
  return value;
}

}  // namespace

int64_t integerIn(const std::string& text, const std::string& option, int64_t low, int64_t high) {
  const int64_t value = wholeNumber(text, option);
  if (value < low || value > high) {
    throw UsageError(option + " must be from " + std::to_string(low) + " to " + std::to_string(high) + ": " + text);
  }
  return value;
}

namespace {

std::vector<ComputerStyle> styleList(const std::string& text) {
  std::vector<ComputerStyle> styles;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    const std::string name = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (name.empty()) throw UsageError("empty style name in --players: " + text);
    const auto style = styleNamed(name);
    if (!style) throw UsageError("unknown style: " + name);
    styles.push_back(*style);
    if (comma == std::string::npos) return styles;
    start = comma + 1;
  }
}

int32_t oneOf(const std::string& text, const std::string& option, int32_t a, int32_t b) {
  const int64_t value = wholeNumber(text, option);
  if (value != a && value != b) throw UsageError(option + " is " + std::to_string(a) + " or " + std::to_string(b));
  return static_cast<int32_t>(value);
}

// "444556": one to six faces, each 1 to 6.
std::vector<int> facesOf(const std::string& text) {
  if (text.empty() || text.size() > 6) throw UsageError("--roll takes 1 to 6 faces, such as 444556: " + text);
  std::vector<int> faces;
  for (const char c : text) {
    if (c < '1' || c > '6') throw UsageError("--roll takes faces 1 to 6, such as 444556: " + text);
    faces.push_back(c - '0');
  }
  return faces;
}

// A score a player can hold before anyone has gone out.
void checkScore(int32_t score, const std::string& option, const LabSettings& lab) {
  if (score % 50 != 0) throw UsageError(option + " is a multiple of 50: " + std::to_string(score));
  if (score >= lab.playTo) throw UsageError(option + " must be below the target " + std::to_string(lab.playTo));
  if (score != 0 && score < lab.breakIn) {
    throw UsageError(option + " is 0 or at least the break-in " + std::to_string(lab.breakIn) + ": " +
                     std::to_string(score));
  }
}

Options positionOptions(Options& o, const std::set<std::string>& seen) {
  const char* study = o.mode == Mode::WinChance ? "--winprob" : "--advise";
  for (const std::string& arg : seen) {
    static const std::set<std::string> both = {"--winprob", "--advise", "--target", "--breakin", "--json"};
    static const std::set<std::string> advise = {"--score", "--opponent", "--turn", "--roll"};
    if (!both.count(arg) && !(o.mode == Mode::Advise && advise.count(arg))) {
      throw UsageError(arg + " does not go with " + study);
    }
  }
  if (o.mode == Mode::WinChance) return o;
  for (const char* needed : {"--score", "--opponent", "--roll"}) {
    if (!seen.count(needed)) throw UsageError(std::string("--advise needs ") + needed);
  }
  o.position.score = o.turns.score;
  checkScore(o.position.score, "--score", o.lab);
  checkScore(o.position.opponent, "--opponent", o.lab);
  if (o.position.turnScore % 50 != 0) {
    throw UsageError("--turn is a multiple of 50: " + std::to_string(o.position.turnScore));
  }
  if (o.position.faces.size() < 6 && o.position.turnScore == 0) {
    throw UsageError("fewer than six dice in --roll: dice were set aside before, so --turn is at least 50");
  }
  return o;
}

}  // namespace

Options parseOptions(const std::vector<std::string>& arguments, uint32_t clockSeed) {
  Options o;
  o.lab.seed = clockSeed;
  std::set<std::string> seen;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    if (arg.rfind("--", 0) == 0 && !seen.insert(arg).second) throw UsageError(arg + " given twice");
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= arguments.size()) throw UsageError(arg + " needs a value");
      return arguments[++i];
    };
    if (arg == "--players") {
      o.lab.seats = styleList(value());
    } else if (arg == "--games") {
      const int64_t games = wholeNumber(value(), arg);
      if (games < 1) throw UsageError("--games must be at least 1");
      if (games > std::numeric_limits<int>::max()) {
        throw UsageError("--games must be from 1 to " + std::to_string(std::numeric_limits<int>::max()));
      }
      o.lab.games = static_cast<int>(games);
    } else if (arg == "--target") {
      o.lab.playTo = oneOf(value(), arg, 5000, 10000);
    } else if (arg == "--breakin") {
      o.lab.breakIn = oneOf(value(), arg, 500, 1000);
    } else if (arg == "--sort") {
      const std::string& v = value();
      if (v != "on" && v != "off") throw UsageError("--sort is on or off");
      o.lab.sortDice = v == "on";
    } else if (arg == "--seed") {
      o.lab.seed = static_cast<uint32_t>(integerIn(value(), arg, 0, std::numeric_limits<uint32_t>::max()));
      o.seedGiven = true;
    } else if (arg == "--turns") {
      o.mode = Mode::Turns;
      o.turns.turns = integerIn(value(), arg, 1, int64_t{1} << 40);
    } else if (arg == "--style") {
      const std::string& name = value();
      const auto style = styleNamed(name);
      if (!style) throw UsageError("unknown style: " + name);
      o.turns.style = *style;
    } else if (arg == "--score") {
      o.turns.score = static_cast<int32_t>(integerIn(value(), arg, 0, 9950));
    } else if (arg == "--matrix") {
      o.mode = Mode::Matrix;
    } else if (arg == "--winprob") {
      o.mode = Mode::WinChance;
    } else if (arg == "--advise") {
      o.mode = Mode::Advise;
    } else if (arg == "--opponent") {
      o.position.opponent = static_cast<int32_t>(integerIn(value(), arg, 0, 9950));
    } else if (arg == "--turn") {
      o.position.turnScore = static_cast<int32_t>(integerIn(value(), arg, 0, 100000));
    } else if (arg == "--roll") {
      o.position.faces = facesOf(value());
    } else if (arg == "--csv") {
      o.csvFile = value();
      if (o.csvFile.empty()) throw UsageError("--csv needs a file name");
    } else if (arg == "--plot") {
      o.plotFile = value();
      if (!plotKindKnown(o.plotFile)) throw UsageError("--plot draws a .svg or .png file: " + o.plotFile);
    } else if (arg == "--plot-size") {
      const std::string& size = value();
      const size_t x = size.find('x');
      if (x == std::string::npos) throw UsageError("--plot-size is WIDTHxHEIGHT, such as 1200x640: " + size);
      o.plotWidth = static_cast<int>(integerIn(size.substr(0, x), "--plot-size width", 320, 8000));
      o.plotHeight = static_cast<int>(integerIn(size.substr(x + 1), "--plot-size height", 240, 8000));
    } else if (arg == "--jobs") {
      o.jobs = static_cast<int>(integerIn(value(), arg, 1, 1024));
    } else if (arg == "--sequential") {
      o.sequential = true;
    } else if (arg == "--journal") {
      o.journalFile = value();
      if (o.journalFile.empty()) throw UsageError("--journal needs a file name");
    } else if (arg == "--replay-journal") {
      o.mode = Mode::ReplayJournal;
      o.replayFile = value();
      if (o.replayFile.empty()) throw UsageError("--replay-journal needs a file name");
    } else if (arg == "--replay") {
      o.mode = Mode::ReplayGameFile;
      o.replayFile = value();
      if (o.replayFile.empty()) throw UsageError("--replay needs a file name");
    } else if (arg == "--log") {
      o.log = true;
    } else if (arg == "--json") {
      o.json = true;
    } else {
      throw UsageError("unknown option: " + arg);
    }
  }
  if (o.mode == Mode::ReplayJournal || o.mode == Mode::ReplayGameFile) {
    if (seen.size() > 1) {
      throw UsageError(std::string(o.mode == Mode::ReplayJournal ? "--replay-journal" : "--replay") +
                       " takes no other option");
    }
    return o;
  }
  if (!o.journalFile.empty() && (o.mode != Mode::Games || seen.count("--matrix"))) {
    throw UsageError("--journal records the games of a --players run");
  }
  o.lab.journaled = !o.journalFile.empty();
  if (o.sequential && seen.count("--jobs") && o.jobs != 1)
    throw UsageError("--sequential plays on one thread, not --jobs");
  if (o.sequential) o.jobs = 1;
  if (seen.count("--plot-size") && o.plotFile.empty()) throw UsageError("--plot-size goes with --plot");
  if (o.mode == Mode::Turns && seen.count("--matrix"))
    throw UsageError("--turns and --matrix are two different studies");
  if (seen.count("--winprob") + seen.count("--advise") + seen.count("--turns") + seen.count("--matrix") > 1 &&
      (seen.count("--winprob") || seen.count("--advise"))) {
    throw UsageError("--winprob and --advise are studies of their own, not with --turns, --matrix or each other");
  }
  if (o.mode == Mode::WinChance || o.mode == Mode::Advise) return positionOptions(o, seen);
  for (const char* adviseOnly : {"--opponent", "--turn", "--roll"}) {
    if (seen.count(adviseOnly)) throw UsageError(std::string(adviseOnly) + " goes with --advise");
  }
  if (o.mode == Mode::Matrix) {
    for (const char* notHere : {"--style", "--score", "--log", "--sequential"}) {
      if (seen.count(notHere)) throw UsageError(std::string(notHere) + " does not go with --matrix");
    }
    if (!seen.count("--players")) {
      for (std::size_t place = 0; place < kStyleNames.size(); ++place) o.lab.seats.push_back(styleAt(place));
    }
    if (!seen.count("--games")) o.lab.games = 1000;
    if (o.lab.seats.size() < 2 || o.lab.seats.size() > 8) throw UsageError("--players needs 2 to 8 styles");
    const std::set<ComputerStyle> distinct(o.lab.seats.begin(), o.lab.seats.end());
    if (distinct.size() != o.lab.seats.size()) throw UsageError("--matrix needs each style once in --players");
    return o;
  }
  if (o.mode == Mode::Turns) {
    for (const char* gamesOnly : {"--players", "--games", "--log"}) {
      if (seen.count(gamesOnly)) throw UsageError(std::string(gamesOnly) + " plays whole games, not --turns");
    }
    if (!seen.count("--style")) throw UsageError("--turns needs --style");
    if (o.turns.score >= o.lab.playTo) {
      throw UsageError("--score must be below the target " + std::to_string(o.lab.playTo));
    }
    o.turns.playTo = o.lab.playTo;
    o.turns.breakIn = o.lab.breakIn;
    o.turns.sortDice = o.lab.sortDice;
    o.turns.seed = o.lab.seed;
    return o;
  }
  for (const char* turnsOnly : {"--style", "--score"}) {
    if (seen.count(turnsOnly)) throw UsageError(std::string(turnsOnly) + " goes with --turns");
  }
  if (o.lab.seats.size() < 2 || o.lab.seats.size() > 8) throw UsageError("--players needs 2 to 8 styles");
  return o;
}

}  // namespace tp::lab
