// Soak: a million lab games, then two thousand games of computer players in
// the real window (offscreen, "Same Game" after each), sampling the resident
// memory as they go. Both must stay flat once warmed up: nothing may be kept
// per game, and one game must not start inside the last one's call stack.
//
//   tumblepip_soak [--lab-games N] [--window-games N]

#include <QApplication>
#include <QDialog>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "resident_memory.h"
#include "shell/app.h"
#include "shell/frm_congrats.h"
#include "shell/frm_main.h"
#include "shell/frm_new_game.h"
#include "shell/pip_button.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/gui_driver.h"
#include "tools/lab/lab.h"
#include "tools/lab/summary.h"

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
  f.app->settings->setComputerSpeed(2);
  long played = 0;
  // How far the stack has grown since the first game ended: a game started
  // inside the previous one's call stack makes this grow with every game.
  const char* firstStack = nullptr;
  long deepestKb = 0;
  std::function<void(QDialog*)> onCongrats = [&](QDialog* dialog) {
    const char here = 0;
    if (!firstStack) firstStack = &here;
    deepestKb = std::max(deepestKb, static_cast<long>((firstStack - &here) / 1024));
    auto* congrats = qobject_cast<tp::FrmCongrats*>(dialog);
    if (!congrats) return;
    memory.after(++played);
    if (played < games) tp::test::AppFixture::onNextModal(onCongrats);
    tp::test::click(played < games ? congrats->cmdSameGame : congrats->cmdQuit);
  };
  tp::test::AppFixture::onNextModal([&](QDialog* dialog) {
    auto* newGame = qobject_cast<tp::FrmNewGame*>(dialog);
    if (!newGame) return;
    tp::test::fillNewGameDialog(*newGame, {{{"Ann", true, 0}, {"Bo", true, 1}, {"Cy", true, 5}}});
    tp::test::AppFixture::onNextModal(onCongrats);
    tp::test::click(newGame->cmdPlay);
  });
  tp::test::click(tp::control<tp::PipButton>(*f.app->frmMain, "ARCmdNewGame"));
  // Games that follow through the event loop rather than inside the click end here.
  for (long idle = 0; played < games && idle < 1000; ++idle) {
    const long before = played;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    if (played != before) idle = 0;
  }
  std::printf("window: %ld games played, stack grew %ld KB between the first and the deepest game over\n", played,
              deepestKb);
  const bool stackFlat = deepestKb < 64;
  return memory.flat() && stackFlat && played == games;
}

long argument(int argc, char** argv, const char* name, long fallback) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], name) == 0) return std::atol(argv[i + 1]);
  }
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  const long labGames = argument(argc, argv, "--lab-games", 1000000);
  const long windowGames = argument(argc, argv, "--window-games", 2000);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  const bool labFlat = labGames <= 0 || soakLab(labGames);
  const bool windowFlat = windowGames <= 0 || soakWindow(windowGames);
  return labFlat && windowFlat ? 0 : 1;
}
