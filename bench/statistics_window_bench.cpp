// The Statistics window over a journal of 10 000 games (lab_journal.h), as a
// player meets it: the window made, shown and painted; each filter applied
// from all games, the table and both charts filled and painted again; and
// another player chosen in the table. Offscreen, so the paint is Qt's own
// raster work without a window system.
//
//   tumblepip_statistics_window_bench [benchmark options]
//   tumblepip_statistics_window_bench --write-journal FILE GAMES
//       writes such a journal with its last game now (for a look at the window
//       in the game: put it in the game's data folder as journal.sqlite)

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QTableView>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "bench_folder.h"
#include "journal/journal.h"
#include "lab_journal.h"
#include "shell/statistics/frm_statistics.h"
#include "shell/window_look.h"
#include "support/scripted_prompts.h"

namespace {

using namespace tp;

constexpr int kGames = 10000;
// An hour after the last game: this year and the last 30 days hold games.
constexpr int64_t kNow = bench::kLastBenchGameAt + 3600000;

struct BigJournal {
  BigJournal() : folder("statistics-window"), file(folder.file("journal.sqlite")) {
    made = bench::writeLabJournal(file, kGames);
    journal = journal::Journal::openStrict(file);
  }
  bench::BenchFolder folder;
  std::string file;
  double made = 0;
  std::unique_ptr<journal::Journal> journal;
};

BigJournal& big() {
  static BigJournal journal;
  return journal;
}

test::ScriptedPrompts& prompts() {
  static test::ScriptedPrompts p;
  return p;
}

void settle(QWidget& window) {
  QApplication::processEvents();
  benchmark::DoNotOptimize(window.grab());
}

// The filters as the boxes hold them: target, break-in, period.
struct FilterChoice {
  const char* name;
  int target, breakIn, period;
};
const FilterChoice kChoices[] = {
    {"5000", 1, 0, 0},      {"10000", 2, 0, 0},        {"break-in 500", 0, 1, 0},         {"break-in 1000", 0, 2, 0},
    {"this year", 0, 0, 1}, {"last 30 days", 0, 0, 2}, {"5000/1000, this year", 1, 2, 1},
};

void choose(FrmStatistics& window, const FilterChoice& c) {
  window.findChild<QComboBox*>("cboTarget")->setCurrentIndex(c.target);
  window.findChild<QComboBox*>("cboBreakIn")->setCurrentIndex(c.breakIn);
  window.findChild<QComboBox*>("cboPeriod")->setCurrentIndex(c.period);
}

void BM_StatisticsWindowOpens(benchmark::State& state) {
  journal::Journal& journal = *big().journal;
  for (auto _ : state) {
    FrmStatistics window(nullptr, journal, prompts(), [] { return kNow; });
    window.show();
    settle(window);
  }
  state.counters["games"] = kGames;
  state.counters["journal_made_s"] = big().made;
}
BENCHMARK(BM_StatisticsWindowOpens)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_StatisticsFilterApplies(benchmark::State& state) {
  const FilterChoice& c = kChoices[state.range(0)];
  FrmStatistics window(nullptr, *big().journal, prompts(), [] { return kNow; });
  window.show();
  settle(window);
  for (auto _ : state) {
    state.PauseTiming();
    choose(window, {"all", 0, 0, 0});
    settle(window);
    state.ResumeTiming();
    choose(window, c);
    settle(window);
  }
  state.SetLabel(c.name);
}
BENCHMARK(BM_StatisticsFilterApplies)
    ->DenseRange(0, std::size(kChoices) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Another row of the table: the against table and both charts for that player.
void BM_StatisticsPlayerChosen(benchmark::State& state) {
  FrmStatistics window(nullptr, *big().journal, prompts(), [] { return kNow; });
  window.show();
  settle(window);
  auto* table = window.findChild<QTableView*>("grdPlayers");
  int row = 0;
  for (auto _ : state) {
    row = (row + 1) % table->model()->rowCount();
    table->setCurrentIndex(table->model()->index(row, 0));
    settle(window);
  }
}
BENCHMARK(BM_StatisticsPlayerChosen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--write-journal") == 0) {
    const int games = std::atoi(argv[3]);
    if (games < 4 || games % 4 != 0) {
      std::fprintf(stderr, "GAMES must be a multiple of 4\n");
      return 2;
    }
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const double seconds = bench::writeLabJournal(argv[2], games, now);
    std::printf("%d games written to %s in %.1f s\n", games, argv[2], seconds);
    return 0;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The offscreen platform's note on every window shown would drown the figures.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.contains("propagateSizeHints")) std::fprintf(stderr, "%s\n", qPrintable(message));
  });
  QApplication application(argc, argv);
  installFontSubstitutes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
