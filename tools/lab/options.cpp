/*
 * Turns the command line into an Options value, or throws UsageError with a message for the user.
 * One table describes every option and holds the function that checks and stores its value; the
 * same table declares the options to Qt and answers lookups by name. parseOptions lets Qt split
 * the line, runs those functions in the order given, and only then checks combinations, because a
 * limit such as the target may come later on the line than the value it bounds. Each study then
 * follows its own branch, which refuses foreign options and fills in defaults.
 */
#include "tools/lab/options.h"

#include <QCommandLineParser>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <limits>
#include <set>

#include "tools/lab/plot_kind.h"

namespace tp::lab {

namespace {

// The whole number in `text`; one beyond the 64-bit range reads as the end of
// the range on its side, so that each option's own range decides the message.
int64_t wholeNumber(const std::string& text, const std::string& option) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars skips no blanks and takes no plus sign, and stop must reach the end, so "12x" is
  // refused. An overflowing number still moves stop past its digits, so trailing letters are
  // caught there too.
  if (text.empty() || stop != end || (error != std::errc() && error != std::errc::result_out_of_range)) {
    throw UsageError("not a number for " + option + ": " + text);
  }
  // from_chars leaves value untouched on overflow, so the end of the range is chosen from the
  // sign. A 30-digit --jobs thus gets the "must be from 1 to 1024" message rather than "not a
  // number".
  if (error == std::errc::result_out_of_range) {
    return text[0] == '-' ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  }
  return value;
}

}  // namespace

// Both ends are included. The option text goes into the messages as it is, so callers can pass a
// more precise label than the option's name.
int64_t integerIn(const std::string& text, const std::string& option, int64_t low, int64_t high) {
  const int64_t value = wholeNumber(text, option);
  if (value < low || value > high) {
    throw UsageError(option + " must be from " + std::to_string(low) + " to " + std::to_string(high) + ": " + text);
  }
  return value;
}

namespace {

// Reads names between commas and returns after the one that no comma follows. "Normal," leaves
// start at the end of the text, where the empty remainder is refused. The number of styles and
// repeats are not judged here, since that depends on the study; parseOptions does it.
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
  // The value equals a or b here, so narrowing loses nothing.
  return static_cast<int32_t>(value);
}

// "444556": one to six faces, each 1 to 6.
std::vector<int> facesOf(const std::string& text) {
  // The length is checked first, so the result holds one to six dice, in the order typed.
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
  // With a target of 5000 and a break-in of 500, 0 and 500 to 4950 in steps of 50 pass, while 450
  // is refused because a first bank cannot be that small. It needs the final rules in lab, so it
  // runs after all options are read.
  if (score % 50 != 0) throw UsageError(option + " is a multiple of 50: " + std::to_string(score));
  if (score >= lab.playTo) throw UsageError(option + " must be below the target " + std::to_string(lab.playTo));
  if (score != 0 && score < lab.breakIn) {
    throw UsageError(option + " is 0 or at least the break-in " + std::to_string(lab.breakIn) + ": " +
                     std::to_string(score));
  }
}

// Finishes --winprob and --advise. It works from the names seen rather than from the values,
// because an option given with its default value must be refused as well.
Options positionOptions(Options& o, const std::set<std::string>& seen) {
  const char* study = o.mode == Mode::WinChance ? "--winprob" : "--advise";
  // The set is sorted, so with several misfits the alphabetically first is reported, not the first
  // typed.
  for (const std::string& arg : seen) {
    static const std::set<std::string> both = {"--winprob", "--advise", "--target", "--breakin", "--json"};
    static const std::set<std::string> advise = {"--score", "--opponent", "--turn", "--roll"};
    // The second list counts only for --advise; --winprob takes no position, just the rules and
    // --json.
    if (!both.count(arg) && !(o.mode == Mode::Advise && advise.count(arg))) {
      throw UsageError(arg + " does not go with " + study);
    }
  }
  // Without a position there is nothing more to check.
  if (o.mode == Mode::WinChance) return o;
  for (const char* needed : {"--score", "--opponent", "--roll"}) {
    if (!seen.count(needed)) throw UsageError(std::string("--advise needs ") + needed);
  }
  // --score has one reader for two studies and writes to turns.score, so --advise has to copy it
  // before the position is checked.
  o.position.score = o.turns.score;
  checkScore(o.position.score, "--score", o.lab);
  checkScore(o.position.opponent, "--opponent", o.lab);
  // The turn total is not held to the break-in or the target: it is not banked yet.
  if (o.position.turnScore % 50 != 0) {
    throw UsageError("--turn is a multiple of 50: " + std::to_string(o.position.turnScore));
  }
  // Six dice may go with any turn total, 0 at the start of a turn included. With fewer, points
  // must already have been set aside, so the default of 0 is refused too.
  if (o.position.faces.size() < 6 && o.position.turnScore == 0) {
    throw UsageError("fewer than six dice in --roll: dice were set aside before, so --turn is at least 50");
  }
  return o;
}

}  // namespace

namespace {

// One bit per study, so a table row can name several at once. The two replay bits are in neither
// kRules nor kPlayed; replays accept no further options.
constexpr unsigned G = modeBit(Mode::Games), T = modeBit(Mode::Turns), M = modeBit(Mode::Matrix),
                   W = modeBit(Mode::WinChance), A = modeBit(Mode::Advise), RJ = modeBit(Mode::ReplayJournal),
                   RG = modeBit(Mode::ReplayGameFile);
constexpr unsigned kRules = G | T | M | W | A;  // the studies of games and positions under some rules
constexpr unsigned kPlayed = G | T | M;         // the studies that play

// The lab's command line. Each study is started by its own option (games by
// --players); the checks after reading (parseOptions) refuse what does not go
// together, and the tests hold `studies` and `required` to them.
constexpr OptionSpec kOptions[] = {
    {"players", "STYLE,STYLE[,...]",
     "Two to eight seats, each a style (see styles below); with --matrix, the styles to pair (all eight of the game's "
     "unless given).",
     G | M, G, nullptr, "Normal,Cautious", [](Options& o, const std::string& v) { o.lab.seats = styleList(v); }},
    {"turns", "N", "Plays N single turns from one position instead of games (from 1 to 2^40).", T, T, nullptr, "1000",
     [](Options& o, const std::string& v) {
       o.mode = Mode::Turns;
       // The cap fits easily in 64 bits but not in 32, so the count has to stay an int64_t.
       o.turns.turns = integerIn(v, "--turns", 1, int64_t{1} << 40);
     }},
    {"style", "STYLE", "The style that plays the single turns.", T, T, nullptr, "Cautious",
     [](Options& o, const std::string& v) {
       const auto style = styleNamed(v);
       if (!style) throw UsageError("unknown style: " + v);
       o.turns.style = *style;
     }},
    {"matrix", nullptr,
     "Every pair of the styles plays --games games heads-up (1000 unless given), the first seat going to each in turn.",
     M, M, nullptr, nullptr, [](Options& o, const std::string&) { o.mode = Mode::Matrix; }},
    {"winprob", nullptr, "The first player's chance to win a two-player game when both play best for the win.", W, W,
     nullptr, nullptr, [](Options& o, const std::string&) { o.mode = Mode::WinChance; }},
    {"advise", nullptr,
     "Every way to set dice aside from --roll in a two-player position, with the chance to win after banking and "
     "after rolling on, best first.",
     A, A, nullptr, nullptr, [](Options& o, const std::string&) { o.mode = Mode::Advise; }},
    {"score", "POINTS",
     "The banked score of the player of the single turns (0 unless given), or of the player to move for --advise.",
     T | A, A, nullptr, "1000",
     [](Options& o, const std::string& v) { o.turns.score = static_cast<int32_t>(integerIn(v, "--score", 0, 9950)); }},
    {"opponent", "POINTS", "The other player's banked score, for --advise.", A, A, nullptr, "1500",
     [](Options& o, const std::string& v) {
       // 9950 is the highest multiple of 50 below the larger target, 10000. The target of this run
       // may not have been read yet, so checkScore compares with it later.
       o.position.opponent = static_cast<int32_t>(integerIn(v, "--opponent", 0, 9950));
     }},
    {"turn", "POINTS",
     "The turn total before the roll, for --advise (0 unless given; at least 50 with fewer than six dice).", A, 0,
     nullptr, "50",
     [](Options& o, const std::string& v) {
       o.position.turnScore = static_cast<int32_t>(integerIn(v, "--turn", 0, 100000));
     }},
    {"roll", "FACES", "The faces rolled, one to six digits from 1 to 6, such as 444556, for --advise.", A, A, nullptr,
     "444556", [](Options& o, const std::string& v) { o.position.faces = facesOf(v); }},
    {"replay-journal", "FILE",
     "Replays every finished game of the game journal FILE through the rules and checks how each ended.", RJ, RJ,
     nullptr, "journal.sqlite",
     [](Options& o, const std::string& v) {
       o.mode = Mode::ReplayJournal;
       o.replayFile = v;
       // An empty value can arrive as "--replay-journal=", which Qt accepts.
       if (v.empty()) throw UsageError("--replay-journal needs a file name");
     }},
    {"replay", "GAME-FILE", "Replays the game file GAME-FILE through the rules and checks how it ended.", RG, RG,
     nullptr, "game.json",
     [](Options& o, const std::string& v) {
       o.mode = Mode::ReplayGameFile;
       o.replayFile = v;
       if (v.empty()) throw UsageError("--replay needs a file name");
     }},
    {"games", "N", "How many games to play (1 unless given; with --matrix, per pair).", G | M, 0, nullptr, "10",
     [](Options& o, const std::string& v) {
       // Not integerIn, so that a count below 1 gets a message without the upper limit, which is
       // merely that of the int field.
       const int64_t games = wholeNumber(v, "--games");
       if (games < 1) throw UsageError("--games must be at least 1");
       if (games > std::numeric_limits<int>::max()) {
         throw UsageError("--games must be from 1 to " + std::to_string(std::numeric_limits<int>::max()));
       }
       o.lab.games = static_cast<int>(games);
     }},
    {"target", "5000|10000", "The score that ends the game (5000 unless given).", kRules, 0, nullptr, "10000",
     [](Options& o, const std::string& v) { o.lab.playTo = oneOf(v, "--target", 5000, 10000); }},
    {"breakin", "500|1000", "The score a player's first bank must reach (500 unless given).", kRules, 0, nullptr,
     "1000", [](Options& o, const std::string& v) { o.lab.breakIn = oneOf(v, "--breakin", 500, 1000); }},
    {"sort", "on|off", "Whether the dice are sorted after each roll, as the game's option (on unless given).", kPlayed,
     0, nullptr, "off",
     [](Options& o, const std::string& v) {
       if (v != "on" && v != "off") throw UsageError("--sort is on or off");
       o.lab.sortDice = v == "on";
     }},
    {"seed", "S",
     "The die generator's state before the first die, from 0 to 4294967295 (the time unless given): the same seed "
     "plays the same games.",
     kPlayed, 0, nullptr, "12345",
     [](Options& o, const std::string& v) {
       o.lab.seed = static_cast<uint32_t>(integerIn(v, "--seed", 0, std::numeric_limits<uint32_t>::max()));
       // Tells a seed chosen by the user from the clock's, which sits in the same field and could
       // have the same value.
       o.seedGiven = true;
     }},
    {"log", nullptr, "One line per turn and one per game.", G, 0, nullptr, nullptr,
     [](Options& o, const std::string&) { o.log = true; }},
    {"json", nullptr,
     "JSON on standard output: one object per game and the summary (the log, if asked for, goes to standard error).",
     kRules, 0, nullptr, nullptr, [](Options& o, const std::string&) { o.json = true; }},
    {"jobs", "N", "Threads to play on, from 1 to 1024 (one per core unless given).", kPlayed, 0, nullptr, "2",
     [](Options& o, const std::string& v) { o.jobs = static_cast<int>(integerIn(v, "--jobs", 1, 1024)); }},
    {"sequential", nullptr, "One thread, each game continuing the dice where the game before left them.", G | T, 0,
     nullptr, nullptr, [](Options& o, const std::string&) { o.sequential = true; }},
    {"csv", "FILE", "Writes the result table to FILE too, as CSV.", kPlayed, 0, nullptr, "table.csv",
     [](Options& o, const std::string& v) {
       // The name is only stored here; nothing is opened while reading options.
       o.csvFile = v;
       if (v.empty()) throw UsageError("--csv needs a file name");
     }},
    {"plot", "FILE.svg|FILE.png", "Draws the results into FILE, an SVG or a PNG picture.", kPlayed, 0, nullptr,
     "plot.svg",
     [](Options& o, const std::string& v) {
       o.plotFile = v;
       // The file name alone decides the picture's kind, so a wrong ending is refused before any
       // game is played.
       if (!plotKindKnown(v)) throw UsageError("--plot draws a .svg or .png file: " + v);
     }},
    {"plot-size", "WxH", "The picture's size in pixels, 320x240 to 8000x8000 (1200x640 unless given).", kPlayed, 0,
     "plot", "800x600",
     [](Options& o, const std::string& v) {
       // Splits at the first x: "800x600" gives 800 and 600, while in "800x600x2" the height
       // "600x2" fails as a number.
       const size_t x = v.find('x');
       if (x == std::string::npos) throw UsageError("--plot-size is WIDTHxHEIGHT, such as 1200x640: " + v);
       // The longer label lets the message say which of the two sides is out of range.
       o.plotWidth = static_cast<int>(integerIn(v.substr(0, x), "--plot-size width", 320, 8000));
       o.plotHeight = static_cast<int>(integerIn(v.substr(x + 1), "--plot-size height", 240, 8000));
     }},
    {"journal", "FILE", "Records every game played into the game journal FILE, in game order.", G, 0, nullptr,
     "journal.sqlite",
     [](Options& o, const std::string& v) {
       o.journalFile = v;
       // parseOptions takes an empty journalFile to mean that no journal was asked for, so an
       // empty name must not pass.
       if (v.empty()) throw UsageError("--journal needs a file name");
     }},
    {"help", nullptr, "Shows this help and stops.", 0, 0, nullptr, nullptr,
     [](Options& o, const std::string&) { o.help = true; }},
    {"version", nullptr, "Shows the version and stops.", 0, 0, nullptr, nullptr,
     [](Options& o, const std::string&) { o.version = true; }},
};

}  // namespace

// Compares whole names, without dashes. The pointer leads into the static table, so it stays valid
// for the whole run; an unknown name gives nullptr.
const OptionSpec* optionNamed(const std::string& name) {
  for (const OptionSpec& option : kOptions) {
    if (name == option.name) return &option;
  }
  return nullptr;
}

std::span<const OptionSpec> optionList() { return kOptions; }

// The first option declared for that study alone and needed by it ("players"
// for games, which the matrix takes too).
const char* studyOption(Mode study) {
  for (const OptionSpec& option : kOptions) {
    // Table order matters: "turns" and "style" both match for single turns, and "advise",
    // "opponent" and "roll" for the advice, so the option that starts a study must stand before
    // the others it needs.
    if (option.required == modeBit(study) && option.studies == modeBit(study)) return option.name;
  }
  return "players";
}

// Later steps rely on earlier ones: values are read, combinations checked, then the study's branch
// completes the settings. A new cross-check belongs after the loop over the found options, when
// all values are known.
Options parseOptions(const std::vector<std::string>& arguments, uint32_t clockSeed) {
  Options o;
  // Set before reading, so that --seed can overwrite it.
  o.lab.seed = clockSeed;
  // Qt's parser over Latin-1 text: each byte one character, so a value (a file
  // name in any encoding) comes back byte for byte.
  QCommandLineParser parser;
  for (const OptionSpec& option : optionList()) {
    QStringList names = {QString::fromLatin1(option.name)};
    // Adds -h as a second name; isSet then answers for either spelling.
    if (option.name == std::string("help")) names.prepend(QStringLiteral("h"));
    QCommandLineOption declared(names, QString::fromLatin1(option.help));
    if (option.value) declared.setValueName(QString::fromLatin1(option.value));
    parser.addOption(declared);
  }
  // Qt takes the first entry for the program's name and skips it, so without this the user's first
  // argument would be lost.
  QStringList line = {QStringLiteral("tumblepip-sim")};
  for (const std::string& argument : arguments) line << QString::fromLatin1(argument.data(), argument.size());
  // parse reports failure through its result, where process would print a message and end the
  // program itself.
  const bool parsed = parser.parse(line);
  const auto bytes = [](const QString& text) { return text.toLatin1().toStdString(); };

  // Comes before the error checks, so a line with mistakes still gets the help if it asks for it.
  if (parser.isSet(QStringLiteral("help"))) {
    o.help = true;
    return o;
  }
  if (!parsed) {
    if (!parser.unknownOptionNames().isEmpty()) {
      // As it was written, without a value after "=".
      const std::string unknown = bytes(parser.unknownOptionNames().first());
      // Qt gives unknown names without dashes, so the argument is looked up again: for "--speed=3"
      // Qt says "speed" and the message says "--speed". If no argument matches, the bare name is
      // used below.
      for (const std::string& argument : arguments) {
        const std::string written = argument.substr(0, argument.find('='));
        if (written.find(unknown) != std::string::npos && written.starts_with('-')) {
          throw UsageError("unknown option: " + written);
        }
      }
      throw UsageError("unknown option: " + unknown);
    }
    // Qt's other refusal: an option that takes a value ends the line.
    throw UsageError(arguments.back().substr(0, arguments.back().find('=')) + " needs a value");
  }
  if (!parser.positionalArguments().isEmpty()) {
    throw UsageError("unexpected argument: " + bytes(parser.positionalArguments().first()));
  }

  // In the order given, so that the first mistake is the one reported.
  std::set<std::string> seen;
  // Qt lists an option once for each time it occurs, which is what makes the check for repeats
  // possible.
  for (const QString& found : parser.optionNames()) {
    const OptionSpec* option = optionNamed(bytes(found));
    if (!option) continue;
    const std::string arg = std::string("--") + option->name;
    // insert reports false for a name already in the set. The names are kept with their dashes,
    // the form all later lookups use.
    if (!seen.insert(arg).second) throw UsageError(arg + " given twice");
    // Checks and stores the value; options that start a study also set o.mode here. Those declared
    // without a value get an empty string.
    option->read(o, option->value ? bytes(parser.value(found)) : std::string());
  }
  // Skips the checks of combinations, though values on the same line have been read and could
  // already have been refused.
  if (o.version) return o;
  // A replay is a study of its own, whatever else would start another.
  for (const char* replay : {"--replay-journal", "--replay"}) {
    // The replay option is itself in the set, so a size above 1 means something else was given.
    if (seen.count(replay) && seen.size() > 1) throw UsageError(std::string(replay) + " takes no other option");
  }
  if (o.mode == Mode::ReplayJournal || o.mode == Mode::ReplayGameFile) return o;
  // The mode alone would not do for a line that names --matrix along with another study, so the
  // set is asked too.
  if (!o.journalFile.empty() && (o.mode != Mode::Games || seen.count("--matrix"))) {
    throw UsageError("--journal records the games of a --players run");
  }
  o.lab.journaled = !o.journalFile.empty();
  // --jobs 1 agrees with --sequential and passes. More threads cannot work, as each game needs the
  // dice state the one before it left.
  if (o.sequential && seen.count("--jobs") && o.jobs != 1)
    throw UsageError("--sequential plays on one thread, not --jobs");
  if (o.sequential) o.jobs = 1;
  // Asked of the set, because the width and height have values even when the option is absent.
  if (seen.count("--plot-size") && o.plotFile.empty()) throw UsageError("--plot-size goes with --plot");
  if (o.mode == Mode::Turns && seen.count("--matrix"))
    throw UsageError("--turns and --matrix are two different studies");
  // Each count is 0 or 1, so the sum is the number of studies named. The second condition limits
  // this message to lines with --winprob or --advise.
  if (seen.count("--winprob") + seen.count("--advise") + seen.count("--turns") + seen.count("--matrix") > 1 &&
      (seen.count("--winprob") || seen.count("--advise"))) {
    throw UsageError("--winprob and --advise are studies of their own, not with --turns, --matrix or each other");
  }
  if (o.mode == Mode::WinChance || o.mode == Mode::Advise) return positionOptions(o, seen);
  // From here on only games, turns and matrix remain, so options that describe a position are
  // refused for all three at once.
  for (const char* adviseOnly : {"--opponent", "--turn", "--roll"}) {
    if (seen.count(adviseOnly)) throw UsageError(std::string(adviseOnly) + " goes with --advise");
  }
  if (o.mode == Mode::Matrix) {
    for (const char* notHere : {"--style", "--score", "--log", "--sequential"}) {
      if (seen.count(notHere)) throw UsageError(std::string(notHere) + " does not go with --matrix");
    }
    // Without --players every style takes part, in the order of kStyleNames. This has to happen
    // before the seats are counted.
    if (!seen.count("--players")) {
      for (std::size_t place = 0; place < kStyleNames.size(); ++place) o.lab.seats.push_back(styleAt(place));
    }
    // Looks at the set rather than the number, so that an explicit --games 1 is kept and not
    // raised to 1000.
    if (!seen.count("--games")) o.lab.games = 1000;
    if (o.lab.seats.size() < 2 || o.lab.seats.size() > 8) throw UsageError("--players needs 2 to 8 styles");
    // A repeated style would be paired with itself and fill two rows of the same name. Plain games
    // have no such rule: the same style may sit in several seats.
    const std::set<ComputerStyle> distinct(o.lab.seats.begin(), o.lab.seats.end());
    if (distinct.size() != o.lab.seats.size()) throw UsageError("--matrix needs each style once in --players");
    return o;
  }
  if (o.mode == Mode::Turns) {
    for (const char* gamesOnly : {"--players", "--games", "--log"}) {
      if (seen.count(gamesOnly)) throw UsageError(std::string(gamesOnly) + " plays whole games, not --turns");
    }
    if (!seen.count("--style")) throw UsageError("--turns needs --style");
    // Only now is the target final: a score of 6000 passes with --target 10000 and fails with
    // 5000.
    if (o.turns.score >= o.lab.playTo) {
      throw UsageError("--score must be below the target " + std::to_string(o.lab.playTo));
    }
    // The options for rules, sorting and seed write to o.lab, so the single turns get their own
    // copy here; a new shared setting has to be added to this list to reach them.
    o.turns.playTo = o.lab.playTo;
    o.turns.breakIn = o.lab.breakIn;
    o.turns.sortDice = o.lab.sortDice;
    o.turns.seed = o.lab.seed;
    return o;
  }
  for (const char* turnsOnly : {"--style", "--score"}) {
    if (seen.count(turnsOnly)) throw UsageError(std::string(turnsOnly) + " goes with --turns");
  }
  // Plain games reach this point last. Here the seats are players at one table, not a list of
  // styles to pair.
  if (o.lab.seats.size() < 2 || o.lab.seats.size() > 8) throw UsageError("--players needs 2 to 8 styles");
  return o;
}

}  // namespace tp::lab
