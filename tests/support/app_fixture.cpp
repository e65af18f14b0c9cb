#include "support/app_fixture.h"

#include <QApplication>
#include <QTimer>
#include <ctime>

#include "game/game.h"
#include "platform/paths.h"
#include "scores/high_scores.h"
#include "settings/game_settings.h"
#include "settings/setting_keys.h"
#include "settings/sound_fx.h"
#include "shell/board_view.h"
#include "shell/frm_main.h"
#include "shell/game_flow.h"
#include "shell/help_viewer.h"
#include "shell/scores/high_score_windows.h"
#include "shell/update_prompts.h"
#include "support/settings_file.h"

#include "settings/sound_events.h"
#include "support/wav_fixture.h"

namespace tp::test {

void GuiTestPacer::pause(int ms) {
  // The pause is recorded before the hook runs, so onPause already finds it in the record.
  RecordingPacer::pause(ms);
  if (onPause) onPause();
}

void GuiTestPacer::pumpEvents() {
  RecordingPacer::pumpEvents();
  QCoreApplication::processEvents();
}

// Handles what is pending for at most about 10 ms and returns even if nothing came, so a caller
// waiting in a loop can check its condition again.
void GuiTestPacer::waitForEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents, 10); }

// Long enough that a test decides when a sound has ended.
constexpr int kRecordingMs = 5000;

// The initializers rely on the order of the members in the class: `data` and `runtime` come before
// the `home` and `runtimeHome` that use their paths.
AppFixture::AppFixture(const std::function<void(const TempFolder&)>& prepare, Start start, Welcome welcome,
                       RealParts real)
    : home(data.path()), runtimeHome("XDG_RUNTIME_DIR", runtime.path()) {
  for (const DefaultSound& recording : kDefaultSounds)
    recordings.write(std::string(recording.file), wavBytes(kRecordingMs));
  if (prepare) prepare(data);
  if (start == Start::Returning) {
    const std::string folder = data.path() + "/Tumblepip";
    prepareUserDataFolder(folder, shippedDataFolder());
    // Written only where the setting is empty, so a value that `prepare` put there stays.
    if (settingByHand(folder, keys::Scanned.key).empty()) writeSettingByHand(folder, keys::Scanned.key, "True");
    if (settingByHand(folder, keys::LastUpdateCheck.key).empty()) {
      writeSettingByHand(folder, keys::LastUpdateCheck.key, std::to_string(std::time(nullptr)));
    }
  }
  // A null pointer stands for a part the test wants real, leaving the App to use its own.
  AppParts parts{real.prompts ? nullptr : &prompts, real.pauses ? nullptr : &pacer, &dice, &sound,
                 recordings.path() + "/"};
  if (welcome == Welcome::Counted) parts.showWelcome = [this] { ++welcomeRequests; };
  app = std::make_unique<App>(std::move(parts));
  app->Main();
}

AppFixture::~AppFixture() {
  // The windows are hidden while the App that they belong to still exists.
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  app.reset();
}

std::string AppFixture::settingsText() const { return data.read("Tumblepip/Tumblepip.ini"); }

void AppFixture::onNextModal(std::function<void(QDialog*)> action) {
  // Polls every 5 ms, because the dialog does not exist yet when this is called. The timer has no
  // parent and deletes itself after its one use.
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    // Stopped before the action runs: an action that runs events would otherwise let the timer
    // fire again and start a second time on the same dialog.
    timer->stop();
    timer->deleteLater();
    action(dialog);
  });
  timer->start();
}

GameState& AppFixture::state() const { return app->state_; }
AppState& AppFixture::appState() const { return app->appState_; }
GameSettings& AppFixture::settings() const { return *app->settings_; }
HighScores& AppFixture::highScores() const { return *app->highScores_; }
SoundFx& AppFixture::sounds() const { return *app->sounds_; }
Game& AppFixture::game() const { return *app->game_; }
GameFlow& AppFixture::flow() const { return *app->flow_; }
UpdatePrompts& AppFixture::updates() const { return *app->updates_; }
HighScoreWindows& AppFixture::highScoreWindows() const { return *app->highScoreWindows_; }
FrmMain& AppFixture::mainWindow() const { return *app->frmMain_; }
BoardView& AppFixture::board() const { return app->frmMain_->board(); }
HelpViewer& AppFixture::helpViewer() const { return app->help_->viewer(); }
OptionsPanel& AppFixture::optionsPanel() const { return app->optionsPanel(); }
void AppFixture::showWelcome() const { app->showWelcome(); }
journal::Journal* AppFixture::journal() const { return app->journal_.get(); }

void AppFixture::finishStartUp() const {
  // Ends after 500 rounds even if start-up is not over, so a start-up that hangs does not hang the
  // test.
  for (int i = 0; i < 500 && !app->startUpDone_; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace tp::test
