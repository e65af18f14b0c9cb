// Damaged and oversized files: a 50 MB high score file without line breaks, a
// 5 MB name in a high score line, a 50 MB argument value in an error report,
// a 200 MB settings file. Each must be read or set aside in bounded time and
// memory; the counters give the report's size and the process's peak memory
// after the run.

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "diagnostics/error_in.h"
#include "diagnostics/error_report.h"
#include "game/game_state.h"
#include "platform/prompts.h"
#include "resident_memory.h"
#include "scores/high_score_file.h"
#include "scores/high_scores.h"
#include "settings/game_settings.h"
#include "settings/ini_info.h"
#include "settings/settings_check.h"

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
  std::optional<std::string> openFile(std::string_view, std::string_view) override { return std::nullopt; }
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
  tp::GameState game;
  const tp::GameSettings settings(scratchFile("Tumblepip.ini"), scratchFile(""), scratchFile(""), game);
  NoPrompts prompts;
  size_t reportSize = 0;
  for (auto _ : state) {
    tp::HighScores scores(path, settings, prompts);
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

// Every key the game reads, after 200 MB of one value: found, in bounded
// memory (peak MB), and at start the file is kept aside and rewritten small.
void BM_SettingsFileOf200MB(benchmark::State& state) {
  const std::string path = scratchFile("Tumblepip.ini");
  const std::string data = std::filesystem::path(path).parent_path().string();
  {
    std::ofstream out(path, std::ios::binary);
    out << "[Info]\nScanned=True\nJunk=";
    const std::string block(1u << 20, 'j');
    for (int i = 0; i < 200; ++i) out << block;
    out << "\nHighScoreVersion=3\nSortDice=False\n";
  }
  // As at a real start, the file dates from an earlier session.
  std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  const bool checking = state.range(0) != 0;
  bool sortDice = true;
  for (auto _ : state) {
    if (checking) {
      state.PauseTiming();
      std::filesystem::copy_file(path, path + ".keep");
      state.ResumeTiming();
      benchmark::DoNotOptimize(tp::checkSettingsFile(path));
      state.PauseTiming();
      std::filesystem::rename(path + ".keep", path);
      for (const auto& entry : std::filesystem::directory_iterator(data)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) std::filesystem::remove(entry);
      }
      state.ResumeTiming();
    } else {
      tp::GameState game;
      const tp::GameSettings settings(path, data, data + "/", game);
      sortDice = settings.SortDice();
    }
  }
  std::filesystem::remove_all(data);
  state.counters["SortDice read"] = sortDice ? 0 : 1;
  state.counters["peak MB"] = peakMegabytes();
}
BENCHMARK(BM_SettingsFileOf200MB)->ArgName("set_aside")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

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
