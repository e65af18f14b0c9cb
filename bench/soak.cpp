// Soak: first kill -9 during high score resets, in a loop of their own and in
// the game's start, and no kill may leave the file missing or cut off; then a
// million lab games, then two thousand games of computer players in the real
// window (offscreen, "Same Game" after each), sampling the resident memory as
// they go. Both must stay flat once warmed up: nothing may be kept per game,
// and one game must not start inside the last one's call stack.
//
//   tumblepip_soak [--reset-kills N] [--startup-kills N] [--lab-games N] [--window-games N]

#include <QApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "arguments.h"
#include "reset_kills.h"
#include "resident_memory.h"
#include "shell/app.h"
#include "support/app_fixture.h"
#include "tools/lab/lab.h"
#include "tools/lab/summary.h"
#include "window_games.h"

namespace {

// Growth allowed between the end of the warm-up and the end of the run.
constexpr long kFlatKb = 1024;

using tp::bench::residentKb;

// Resident memory after every tenth of a run; the first tenth is the warm-up.
class MemorySamples {
 public:
  MemorySamples(const char* what, long total) : what_(what), total_(total) {
    std::printf("%s: %ld games, resident memory every %ld\n", what, total, step());
  }
  long step() const { return total_ >= 10 ? total_ / 10 : 1; }
  void after(long games) {
    if (games % step() != 0 && games != total_) return;
    const long kb = residentKb();
    samples_.push_back(kb);
    std::printf("  %9ld games  %7ld KB\n", games, kb);
    std::fflush(stdout);
  }
  // Prints the verdict; true when memory stayed within kFlatKb after the warm-up.
  bool flat() const {
    if (samples_.size() < 2) return true;
    long highest = samples_.front();
    for (long kb : samples_) highest = std::max(highest, kb);
    const long growth = highest - samples_.front();
    const bool ok = growth <= kFlatKb;
    std::printf("%s: growth after warm-up %ld KB (goal <= %ld KB): %s\n\n", what_, growth, kFlatKb,
                ok ? "flat" : "GROWING");
    return ok;
  }

 private:
  const char* what_;
  long total_;
  std::vector<long> samples_;
};

bool soakLab(long games) {
  MemorySamples memory("lab", games);
  tp::lab::LabSettings settings;
  settings.seats = {tp::ComputerStyle::Normal, tp::ComputerStyle::Cautious, tp::ComputerStyle::Genius};
  settings.seed = 7;
  settings.games = static_cast<int>(games);
  tp::lab::Summary summary(settings.seats.size());
  long played = 0;
  tp::lab::stream(
      settings, [&](const tp::lab::TurnRecord& turn) { summary.addTurn(turn); },
      [&](const tp::lab::GameRecord& game) {
        summary.addGame(game);
        memory.after(++played);
      });
  std::printf("lab: %lld games summarised\n", static_cast<long long>(summary.games()));
  return memory.flat() && summary.games() == games;
}

bool soakWindow(long games) {
  MemorySamples memory("window", games);
  tp::test::AppFixture f;
  f.settings().setComputerSpeed(2);
  // How far the stack has grown since the first game ended: a game started
  // inside the previous one's call stack makes this grow with every game.
  const char* firstStack = nullptr;
  long deepestKb = 0;
  const long played = tp::bench::playWindowGames(f, games, [&](long game) {
    const char here = 0;
    if (!firstStack) firstStack = &here;
    deepestKb = std::max(deepestKb, static_cast<long>((firstStack - &here) / 1024));
    memory.after(game + 1);
  });
  std::printf("window: %ld games played, stack grew %ld KB between the first and the deepest game over\n", played,
              deepestKb);
  const bool stackFlat = deepestKb < 64;
  return memory.flat() && stackFlat && played == games;
}

}  // namespace

using tp::bench::argument;

int main(int argc, char** argv) {
  const long resetKills = argument(argc, argv, "--reset-kills", 1000);
  const long startupKills = argument(argc, argv, "--startup-kills", 200);
  const long labGames = argument(argc, argv, "--lab-games", 1000000);
  const long windowGames = argument(argc, argv, "--window-games", 2000);
  // The kills fork, so they come before any thread of Qt or the lab exists.
  const bool resetsWhole = resetKills <= 0 || tp::bench::soakResetKills(resetKills);
  const bool startsWhole = startupKills <= 0 || tp::bench::soakStartupKills(startupKills);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  const bool labFlat = labGames <= 0 || soakLab(labGames);
  const bool windowFlat = windowGames <= 0 || soakWindow(windowGames);
  return resetsWhole && startsWhole && labFlat && windowFlat ? 0 : 1;
}
