// tumblepip-sim: plays all-computer games headless and reports how the styles fare.
//
//   tumblepip-sim --players Normal,Cautious --games 1000 --seed 12345
//
// Options: tumblepip-sim --help, written from optionList() in options.cpp.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tools/lab/format.h"
#include "tools/lab/journaling.h"
#include "tools/lab/matrix.h"
#include "tools/lab/options.h"
#include "tools/lab/output_file.h"
#include "tools/lab/plot_loader.h"
#include "tools/lab/positions.h"
#include "tools/lab/progress.h"
#include "tools/lab/replay_file.h"
#include "tools/lab/runs.h"
#include "tools/lab/summary.h"
#include "tools/lab/usage_text.h"

namespace {

using namespace tp::lab;

// A wrong command line ends with status 2, where fail gives 1, so a script can tell the two apart.
Options parse(int argc, char** argv) {
  try {
    return parseOptions(std::vector<std::string>(argv + 1, argv + argc), static_cast<uint32_t>(std::time(nullptr)));
  } catch (const UsageError& problem) {
    std::fprintf(stderr, "tumblepip-sim: %s\n%stumblepip-sim --help lists every option.\n", problem.what(),
                 usage().c_str());
    std::exit(2);
  }
}

// Writes one object on one line; a doubled brace is fmt's way of writing a single one. Scores 5200
// and 4100 come out as [5200,4100], the comma going before each but the first. The winner counts
// from 0 here, while the log counts seats from 1.
void appendGameJson(std::string& out, int64_t number, const GameRecord& g) {
  append(out, "{{\"game\":{},\"seed\":{},\"scores\":[", static_cast<long long>(number), g.seed);
  for (size_t i = 0; i < g.scores.size(); ++i) append(out, "{}{}", i ? "," : "", g.scores[i]);
  append(out, "],\"winner\":{},\"turns\":{},\"tie\":{},\"final_state\":{},\"dice_rolled\":{}}}\n", g.winner, g.turns,
         g.tied ? "true" : "false", g.finalState, static_cast<long long>(g.diceRolled));
}

// std::exit does not unwind the stack, so the destructors of the callers' locals do not run.
[[noreturn]] void fail(const std::string& problem) {
  std::fprintf(stderr, "tumblepip-sim: %s\n", problem.c_str());
  std::exit(1);
}

// The files a run writes at its end, and the module that draws its plot,
// checked before it starts, so that a name that cannot be written (or a plot
// that cannot be drawn) stops the run before its work rather than after.
void checkOutputFiles(const Options& o) {
  for (const std::string& file : {o.csvFile, o.plotFile}) {
    if (!file.empty()) checkOutputFile(file);
  }
  std::string error;
  if (!o.plotFile.empty() && !loadPlotModule(error)) fail(error);
}

void writeCsv(const Options& o, const std::string& table) {
  if (!o.csvFile.empty()) writeOutputFile(o.csvFile, table);
}

// Draws with Qt's painter, offscreen, in the plot module: the lab opens no window.
void writePlot(const Options& o, const std::function<bool(const PlotFunctions&, const PlotFile&, std::string&)>& draw) {
  if (o.plotFile.empty()) return;
  std::string error;
  const PlotFunctions* plots = loadPlotModule(error);
  // A null module ends the test before draw could be handed it; either failure reports whatever
  // text was left in error.
  if (!plots || !draw(*plots, PlotFile{o.plotFile, o.plotWidth, o.plotHeight}, error)) fail(error);
}

std::unique_ptr<RunJournal> openRunJournal(const std::string& file) {
  try {
    return std::make_unique<RunJournal>(file);
  } catch (const tp::journal::JournalError& e) {
    fail(e.what());
  }
}

void recordGame(RunJournal& journal, const tp::journal::RecordedGame& game) {
  try {
    journal.write(game);
  } catch (const tp::journal::JournalError& e) {
    fail(e.what());
  }
}

RunControl control(const Options& o, ProgressLine& progress) {
  RunControl c;
  // hardware_concurrency may return 0 when it cannot tell, hence at least one job.
  c.jobs = o.jobs > 0 ? o.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  c.sequential = o.sequential;
  // Holds the progress line by reference, so the control must not be used after that line is gone.
  c.progress = [&progress](int64_t done, int64_t total) { progress.update(done, total); };
  return c;
}

int playTurns(const Options& o) {
  StyleTurns turns;
  {
    // The inner block ends the progress line's life before the report is written.
    ProgressLine progress("turns", ProgressLine::terminal());
    turns = runTurns(o.turns, control(o, progress));
  }
  writeStream(stdout, o.json ? turnsJson(o.turns, turns) : turnsText(o.turns, turns));
  // Flushed first, so that the report is out even if the CSV or the plot then fails and ends the
  // program.
  flushStream(stdout);
  writeCsv(o, turnsCsv(o.turns, turns));
  writePlot(o, [&](const PlotFunctions& plots, const PlotFile& file, std::string& error) {
    return plots.turns(file, o.turns, turns, error);
  });
  return 0;
}

int playGames(const Options& o) {
  const LabSettings& lab = o.lab;
  std::unique_ptr<RunJournal> journal;
  // Opened before any game is played, so a file that is refused costs no work.
  if (lab.journaled) journal = openRunJournal(o.journalFile);
  // With JSON on stdout the log moves to stderr, which leaves stdout to the JSON alone.
  FILE* logOut = o.json ? stderr : stdout;
  GameText text;
  if (o.log) {
    text.turn = [&](std::string& out, const TurnRecord& t, int turnNumber) {
      const std::string seatStyle = styleName(lab.seats[static_cast<size_t>(t.seat)]);
      const std::string played = styleName(t.stylePlayed);
      // A seat that played in a style other than its own shows both, its own first.
      const std::string style = seatStyle == played ? played : seatStyle + " as " + played;
      if (t.farkled) {
        // FARKLE is six letters, as wide as the {:6} of a banked score, so the totals line up.
        append(out, "{:4}  Seat {}  {:<20}  FARKLE  total {:5}\n", turnNumber, t.seat + 1, style.c_str(), t.total);
      } else {
        append(out, "{:4}  Seat {}  {:<20}  {:6}  total {:5}\n", turnNumber, t.seat + 1, style.c_str(), t.banked,
               t.total);
      }
    };
  }
  if (o.log || o.json) {
    // Log and JSON go into separate strings because print may send them to different streams.
    text.game = [&](std::string& log, std::string& json, int64_t number, const GameRecord& g) {
      if (o.log) {
        append(log, "Game {} (seed {}): Seat {} {} after {} turns\n\n", static_cast<long long>(number), g.seed,
               g.winner + 1, g.tied ? "wins a tie" : "wins", g.turns);
      }
      if (o.json) appendGameJson(json, number, g);
    };
  }
  text.print = [&](const std::string& log, const std::string& json) {
    writeStream(logOut, log);
    writeStream(stdout, json);
  };
  if (o.log) {
    std::string first;
    // Game 1 is number 0 to gameSeed. A sequential run starts its dice from the run's seed itself,
    // so the line names that instead.
    append(first, "Game 1 (seed {})\n", o.sequential ? lab.seed : gameSeed(lab.seed, 0));
    writeStream(logOut, first);
  }
  Summary summary;
  {
    ProgressLine progress("games", ProgressLine::terminal());
    RunControl run = control(o, progress);
    // Left unset without a journal; the lambda borrows the journal, which lives until this
    // function returns.
    if (journal) run.journaled = [&](const tp::journal::RecordedGame& game) { recordGame(*journal, game); };
    summary = runGames(lab, run, text);
  }
  writeStream(stdout, o.json ? summaryJson(lab, summary) : summaryText(lab, summary));
  flushStream(stdout);
  writeCsv(o, summaryCsv(lab, summary));
  writePlot(o, [&](const PlotFunctions& plots, const PlotFile& file, std::string& error) {
    return plots.summary(file, lab, summary, error);
  });
  return 0;
}

int playMatrix(const Options& o) {
  Matrix matrix;
  {
    ProgressLine progress("games", ProgressLine::terminal());
    matrix = runMatrix(o.lab, control(o, progress));
  }
  writeStream(stdout, o.json ? matrixJson(o.lab, matrix) : matrixText(o.lab, matrix));
  flushStream(stdout);
  writeCsv(o, matrixCsv(matrix));
  writePlot(o, [&](const PlotFunctions& plots, const PlotFile& file, std::string& error) {
    return plots.matrix(file, o.lab, matrix, error);
  });
  return 0;
}

int play(const Options& o) {
  // Runs for every mode, the replays and the position answers included, so a bad file name stops
  // those too.
  checkOutputFiles(o);
  switch (o.mode) {
    case Mode::Turns: return playTurns(o);
    case Mode::Matrix: return playMatrix(o);
    case Mode::ReplayJournal: return replayJournal(o.replayFile, stdout);
    case Mode::ReplayGameFile: return replayGameFile(o.replayFile, stdout);
    case Mode::WinChance:
    // Both modes share answerPosition, which gets the whole of the options; main flushes the text
    // afterwards.
    case Mode::Advise: std::fputs(answerPosition(o).c_str(), stdout); return 0;
    case Mode::Games: break;
  }
  return playGames(o);
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
  try {
    // Help wins when both are asked for, and neither checks the output files or starts a run.
    if (o.help || o.version) {
      writeStream(stdout, o.help ? helpText() : versionText());
      flushStream(stdout);
      return 0;
    }
    const int status = play(o);
    // Whatever the streams still hold (a replay's report, a --json run's log) must get out too.
    flushStream(stdout);
    flushStream(stderr);
    return status;
  } catch (const OutputError& problem) {
    // An OutputError that gets this far gives one line on stderr and status 1, whatever status the
    // run itself had.
    fail(problem.what());
  }
}
