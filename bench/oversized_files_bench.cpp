// Damaged and oversized files: a 50 MB high score file without line breaks, a
// 5 MB name in a high score line, a 50 MB argument value in an error report.
// Each must be read or refused in bounded time and memory; the counters give
// the report's size and the process's peak memory after the run.

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "diagnostics/error_in.h"
#include "diagnostics/error_report.h"
#include "platform/prompts.h"
#include "resident_memory.h"
#include "scores/high_score_file.h"
#include "scores/high_scores.h"
#include "settings/ini_info.h"

namespace {

struct Ended {
  std::string report;
};

// The report is kept and the "end of the program" thrown back to the benchmark.
class KeepingHost final : public tp::ErrorHost {
 public:
  void showReport(const std::string& report) override { report_ = report; }
  void postReport(const std::string&) override {}
  [[noreturn]] void endProgram() override { throw Ended{report_}; }

 private:
  std::string report_;
};

class NoPrompts final : public tp::Prompts {
 public:
  tp::MsgResult messageBox(std::string_view, tp::MsgButtons, tp::MsgIcon, std::string_view) override {
    return tp::MsgResult::Ok;
  }
  std::optional<std::string> inputBox(std::string_view, std::string_view, std::string_view p) override {
    return std::string(p);
  }
  std::optional<std::string> openFile(std::string_view) override { return std::nullopt; }
};

double peakMegabytes() { return static_cast<double>(tp::bench::peakResidentKb()) / 1024.0; }

std::string scratchFile(const std::string& name) {
  const std::string folder = "/tmp/tumblepip-bench-" + std::to_string(getpid());
  std::filesystem::create_directories(folder);
  return folder + "/" + name;
}

// Loads the lists from `content`; the counters say whether and how it was refused.
void loadHighScores(benchmark::State& state, const std::string& content) {
  KeepingHost host;
  tp::setErrorHost(&host);
  const std::string path = scratchFile("highscores.dat");
  std::ofstream(path, std::ios::binary) << content;
  const tp::IniInfo ini(scratchFile("Tumblepip.ini"));
  NoPrompts prompts;
  size_t reportSize = 0;
  for (auto _ : state) {
    tp::HighScores scores(path, ini, prompts);
    try {
      scores.PopulateHSListBoxes();
      benchmark::DoNotOptimize(scores.lstHSTS);
    } catch (const Ended& ended) {
      reportSize = ended.report.size();
    }
  }
  tp::setErrorHost(nullptr);
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
  state.counters["report bytes"] = static_cast<double>(reportSize);
  state.counters["peak MB"] = peakMegabytes();
}

void BM_HighScoreFileOf50MBWithoutLineBreaks(benchmark::State& state) {
  loadHighScores(state, std::string(50u << 20, 'x'));
}
BENCHMARK(BM_HighScoreFileOf50MBWithoutLineBreaks)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HighScoreFileOf50MBOfLineBreaks(benchmark::State& state) {
  loadHighScores(state, std::string(50u << 20, '\n'));
}
BENCHMARK(BM_HighScoreFileOf50MBOfLineBreaks)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HighScoreLineWithA5MBName(benchmark::State& state) {
  std::string text = tp::defaultHighScoreText();
  text.insert(0, std::string(5u << 20, 'Q'));
  loadHighScores(state, text);
}
BENCHMARK(BM_HighScoreLineWithA5MBName)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ErrorReportWithA50MBArgument(benchmark::State& state) {
  const std::string huge(50u << 20, 'y');
  size_t reportSize = 0;
  for (auto _ : state) {
    const std::string report = tp::buildErrorReport(
        "frmMain.PopulateHSListBoxes(g_high_score_path,tmpstr)", {tp::argValue("highscores.dat"), tp::argValue(huge)},
        tp::VbError(tp::err::SubscriptOutOfRange), tp::currentReportFacts("1.0.0"));
    reportSize = report.size();
  }
  state.counters["report bytes"] = static_cast<double>(reportSize);
}
BENCHMARK(BM_ErrorReportWithA50MBArgument)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
