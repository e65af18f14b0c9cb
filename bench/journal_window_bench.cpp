// What recording costs a game in the window: games of three computer players
// at the Ridiculous speed in the real main window (offscreen, "Same Game"
// after each), without a journal and with one, each action committed as it
// happens (synchronous NORMAL and FULL). The three ways take turns game by
// game, so that the machine's load falls on each alike; each game's time is
// divided by its actions, since games differ in length. Prints the median
// time per action of each way and the slowdown.
//
//   tumblepip_journal_window_bench [--games N each way]

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "arguments.h"
#include "journal/journal.h"
#include "shell/app.h"
#include "support/app_fixture.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"
#include "window_games.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Way {
  const char* name;
  bool journaled;
  tp::journal::Durability durability;
};

// Counts each game's actions on their way to the game's flow, which records
// them into the journal it has been given (or into none).
class Counting final : public tp::PlayObserver {
 public:
  explicit Counting(tp::PlayObserver& flow) : flow_(flow) {}
  void played(const tp::PlayEvent& event) override {
    ++actions_;
    flow_.played(event);
  }
  // The actions of the game that has just ended.
  long gameOver() {
    const long actions = actions_;
    actions_ = 0;
    return actions;
  }

 private:
  tp::PlayObserver& flow_;
  long actions_ = 0;
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const long games = tp::bench::argument(argc, argv, "--games", 60);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  tp::test::TempFolder folder;
  tp::test::ScriptedPrompts prompts;
  tp::test::AppFixture f;
  f.settings().setComputerSpeed(2);
  const Way ways[] = {{"no journal", false, tp::journal::Durability::Normal},
                      {"journal, synchronous NORMAL", true, tp::journal::Durability::Normal},
                      {"journal, synchronous FULL", true, tp::journal::Durability::Full}};
  constexpr size_t kWays = std::size(ways);
  f.finishStartUp();
  std::vector<std::unique_ptr<tp::journal::Journal>> journals;
  std::vector<tp::journal::Journal*> journalOf;
  for (const Way& way : ways) {
    tp::journal::Journal* journal = nullptr;
    if (way.journaled) {
      const std::string file = folder.file("journal-" + std::to_string(journals.size()) + ".sqlite");
      journals.push_back(tp::journal::Journal::open(file, prompts, way.durability));
      journal = journals.back().get();
    }
    journalOf.push_back(journal);
  }

  std::vector<std::vector<double>> perAction(kWays);
  std::vector<double> actions(kWays);
  Counting counting(f.flow());
  f.game().setObserver(&counting);
  f.flow().setJournal(journalOf[0]);
  auto started = Clock::now();
  tp::bench::playWindowGames(f, games * static_cast<long>(kWays), [&](long game) {
    const size_t way = static_cast<size_t>(game) % kWays;
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    const long played = counting.gameOver();
    perAction[way].push_back(seconds / static_cast<double>(std::max(1L, played)));
    actions[way] += static_cast<double>(played);
    // Taken by the next game's Play.
    f.flow().setJournal(journalOf[(way + 1) % kWays]);
    started = Clock::now();
  });
  f.game().setObserver(&f.flow());
  f.flow().setJournal(f.journal());
  if (const char* keep = std::getenv("TUMBLEPIP_KEEP_JOURNAL")) {
    // The window's games for the lab's --replay-journal.
    const std::string from = journals[0]->file();
    journals.clear();
    std::filesystem::copy_file(from, keep, std::filesystem::copy_options::overwrite_existing);
  }

  std::printf("Window games of three computer players at the Ridiculous speed, %ld games each way, taking turns:\n",
              games);
  const double plain = median(perAction[0]);
  for (size_t way = 0; way < kWays; ++way) {
    const double m = median(perAction[way]);
    const double perGame = actions[way] / static_cast<double>(std::max<size_t>(1, perAction[way].size()));
    std::printf("  %-30s median %6.3f ms per action  (%+5.1f %%)  %.0f actions per game\n", ways[way].name, m * 1000,
                (m / plain - 1) * 100, perGame);
  }
  std::printf("goal: a journal slows a game by less than 10 %%\n");
  return 0;
}
