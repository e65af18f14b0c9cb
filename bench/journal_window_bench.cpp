// What recording costs a game in the window: games of three computer players
// at the Ridiculous speed in the real main window (offscreen, "Same Game"
// after each), in batches without a journal and with one, each action
// committed as it happens (synchronous NORMAL and FULL), the batches
// interleaved. Prints the median time per game of each and the slowdown.
//
//   tumblepip_journal_window_bench [--games N each way]

#include <QApplication>
#include <QDialog>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "journal/journal.h"
#include "shell/app.h"
#include "shell/frm_congrats.h"
#include "shell/frm_main.h"
#include "shell/frm_new_game.h"
#include "shell/pip_button.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/gui_driver.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Variant {
  const char* name;
  bool journaled;
  tp::journal::Durability durability;
};

// Counts each game's actions and, given a journal, records each game from its
// first action (the setup is then the game's own), as the game's flow will
// begin recording at Play.
class GameByGame final : public tp::PlayObserver {
 public:
  GameByGame(tp::journal::Journal* journal, const tp::App& app) : journal_(journal), app_(app) {}
  void played(const tp::PlayEvent& event) override {
    ++actions_;
    if (!journal_) return;
    if (!recorder_) recorder_ = journal_->begin(tp::journal::setupOf(app_.state, app_.game->options(), "bench"));
    recorder_->played(event);
  }
  // The actions of the game that has just ended.
  long gameOver() {
    if (recorder_) recorder_->finish(app_.state);
    recorder_.reset();
    const long actions = actions_;
    actions_ = 0;
    return actions;
  }

 private:
  tp::journal::Journal* journal_;
  const tp::App& app_;
  std::unique_ptr<tp::journal::GameRecorder> recorder_;
  long actions_ = 0;
};

struct GameTime {
  double seconds;
  long actions;
};

// Plays `total` games in the window, one after another, game k watched by
// `watchers[k % size]`; returns each game's time and actions.
std::vector<GameTime> playGames(tp::test::AppFixture& f, long total, const std::vector<GameByGame*>& watchers) {
  std::vector<GameTime> games;
  const auto watcherOf = [&](long game) { return watchers[static_cast<size_t>(game) % watchers.size()]; };
  f.app->game->setObserver(watcherOf(0));
  auto started = Clock::now();
  long played = 0;
  std::function<void(QDialog*)> onCongrats = [&](QDialog* dialog) {
    auto* congrats = qobject_cast<tp::FrmCongrats*>(dialog);
    if (!congrats) return;
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    games.push_back({seconds, watcherOf(played)->gameOver()});
    ++played;
    f.app->game->setObserver(watcherOf(played));
    if (played < total) tp::test::AppFixture::onNextModal(onCongrats);
    started = Clock::now();
    tp::test::click(played < total ? congrats->cmdSameGame : congrats->cmdQuit);
  };
  tp::test::AppFixture::onNextModal([&](QDialog* dialog) {
    auto* newGame = qobject_cast<tp::FrmNewGame*>(dialog);
    if (!newGame) return;
    tp::test::fillNewGameDialog(*newGame, {{{"Ann", true, 0}, {"Bo", true, 1}, {"Cy", true, 5}}});
    tp::test::AppFixture::onNextModal(onCongrats);
    started = Clock::now();
    tp::test::click(newGame->cmdPlay);
  });
  tp::test::click(tp::control<tp::PipButton>(*f.app->frmMain, "ARCmdNewGame"));
  for (long idle = 0; played < total && idle < 1000; ++idle) {
    const long before = played;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    if (played != before) idle = 0;
  }
  f.app->game->setObserver(nullptr);
  return games;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

long argument(int argc, char** argv, const char* name, long fallback) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], name) == 0) return std::atol(argv[i + 1]);
  }
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  const long games = argument(argc, argv, "--games", 60);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  tp::test::TempFolder folder;
  tp::test::ScriptedPrompts prompts;
  tp::test::AppFixture f;
  f.app->settings->setComputerSpeed(2);
  const Variant variants[] = {{"no journal", false, tp::journal::Durability::Normal},
                              {"journal, synchronous NORMAL", true, tp::journal::Durability::Normal},
                              {"journal, synchronous FULL", true, tp::journal::Durability::Full}};
  std::vector<std::unique_ptr<tp::journal::Journal>> journals;
  std::vector<std::unique_ptr<GameByGame>> watching;
  std::vector<GameByGame*> watchers;
  for (const Variant& v : variants) {
    tp::journal::Journal* journal = nullptr;
    if (v.journaled) {
      const std::string file = folder.file("journal-" + std::to_string(journals.size()) + ".sqlite");
      journals.push_back(tp::journal::Journal::open(file, prompts, v.durability));
      journal = journals.back().get();
    }
    watching.push_back(std::make_unique<GameByGame>(journal, *f.app));
    watchers.push_back(watching.back().get());
  }
  // The ways take turns game by game, so that the machine's load falls on each alike.
  const auto ways = static_cast<long>(std::size(variants));
  const std::vector<GameTime> played = playGames(f, games * ways, watchers);
  std::printf("Window games of three computer players at the Ridiculous speed, %ld games each way, taking turns:\n",
              games);
  std::vector<double> perAction(std::size(variants));
  for (size_t v = 0; v < std::size(variants); ++v) {
    std::vector<double> times;
    double actions = 0;
    for (size_t k = v; k < played.size(); k += std::size(variants)) {
      times.push_back(played[k].seconds / static_cast<double>(std::max(1L, played[k].actions)));
      actions += static_cast<double>(played[k].actions);
    }
    perAction[v] = median(times);
    std::printf("  %-30s median %6.3f ms per action  (%+5.1f %%)  %.0f actions per game\n", variants[v].name,
                perAction[v] * 1000, (perAction[v] / perAction[0] - 1) * 100,
                actions / static_cast<double>(std::max<size_t>(1, times.size())));
  }
  std::printf("goal: a journal slows a game by less than 10 %%\n");
  return 0;
}
