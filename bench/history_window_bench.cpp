// The History window over 10 000 games (offscreen): opening it (the count,
// the first page, the newest game's log and race chart, the first paint), and
// scrolling its list from the newest game to the oldest a page at a time and
// by jumps of the scroll bar, each step painted. The journal holds 100 seeded
// lab games and copies of one of them (tests/support/cloned_games.h) up to
// 10 000, so every row the list reads is a real row of its tables. Prints
// medians and the slowest step.
//
//   tumblepip_history_window_bench [--games N] [--opens N]

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "arguments.h"
#include "journal/journal.h"
#include "shell/history/frm_history.h"
#include "support/cloned_games.h"
#include "support/scripted_prompts.h"
#include "support/tallied_games.h"
#include "support/temp_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void paint(QWidget& w) {
  w.repaint();
  QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  const long games = tp::bench::argument(argc, argv, "--games", 10000);
  const long opens = tp::bench::argument(argc, argv, "--opens", 15);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  tp::test::TempFolder folder;
  tp::test::ScriptedPrompts prompts;
  auto journal = tp::journal::Journal::open(tp::journal::Journal::fileIn(folder.path()), prompts);
  if (!journal) return 1;
  int64_t last = 0;
  for (uint32_t seed = 1; seed <= 100; ++seed) {
    tp::test::TalliedGame g = tp::test::playLabGame(
        seed, {tp::ComputerStyle::Normal, tp::ComputerStyle::Expert, tp::ComputerStyle::Cautious});
    g.recorded.startedAt = 1700000000000 + seed * 3600000LL;
    g.recorded.endedAt = g.recorded.startedAt + 900000;
    last = journal->store(g.recorded);
  }
  tp::test::cloneGame(*journal, last, games);

  QWidget owner;
  std::vector<double> openTimes;
  for (long i = 0; i < opens; ++i) {
    const auto start = Clock::now();
    tp::FrmHistory window(owner, *journal, prompts);
    window.show();
    paint(window);
    openTimes.push_back(msSince(start));
  }

  tp::FrmHistory window(owner, *journal, prompts);
  window.show();
  paint(window);
  auto* list = window.findChild<QTableView*>("lstGames");
  QScrollBar* bar = list->verticalScrollBar();
  std::vector<double> pageSteps;
  for (int value = 0; value < bar->maximum(); value += bar->pageStep()) {
    const auto start = Clock::now();
    bar->setValue(value);
    paint(*list->viewport());
    pageSteps.push_back(msSince(start));
  }
  std::vector<double> jumps;
  std::mt19937 random(7);
  for (int i = 0; i < 500; ++i) {
    const auto start = Clock::now();
    bar->setValue(std::uniform_int_distribution<int>(0, bar->maximum())(random));
    paint(*list->viewport());
    jumps.push_back(msSince(start));
  }

  std::printf("History window, %ld games in the journal (offscreen)\n", games);
  std::printf("  open to first paint:       median %.1f ms, slowest %.1f ms (%ld opens)\n", median(openTimes),
              *std::max_element(openTimes.begin(), openTimes.end()), opens);
  std::printf("  scroll a page, painted:    median %.2f ms, slowest %.2f ms (%zu pages, top to bottom)\n",
              median(pageSteps), *std::max_element(pageSteps.begin(), pageSteps.end()), pageSteps.size());
  std::printf("  jump anywhere, painted:    median %.2f ms, slowest %.2f ms (%zu jumps)\n", median(jumps),
              *std::max_element(jumps.begin(), jumps.end()), jumps.size());
  return 0;
}
