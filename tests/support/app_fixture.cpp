#include "support/app_fixture.h"

#include <QApplication>
#include <QTimer>
#include <ctime>

#include "platform/paths.h"
#include "settings/setting_keys.h"
#include "shell/frm_main.h"
#include "shell/game_flow.h"
#include "shell/help_viewer.h"
#include "shell/scores/high_score_windows.h"
#include "shell/update_prompts.h"
#include "support/settings_file.h"

#include "settings/sound_events.h"
#include "support/wav_fixture.h"

namespace tp::test {

void GuiTestPacer::pumpEvents() {
  RecordingPacer::pumpEvents();
  QCoreApplication::processEvents();
}

void GuiTestPacer::waitForEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents, 10); }

// Long enough that a test decides when a sound has ended.
constexpr int kRecordingMs = 5000;

AppFixture::AppFixture(const std::function<void(const TempFolder&)>& prepare, Start start, Welcome welcome,
                       RealParts real)
    : home(data.path()), runtimeHome("XDG_RUNTIME_DIR", runtime.path()) {
  for (const DefaultSound& recording : kDefaultSounds)
    recordings.write(std::string(recording.file), wavBytes(kRecordingMs));
  if (prepare) prepare(data);
  if (start == Start::Returning) {
    const std::string folder = data.path() + "/Tumblepip";
    prepareUserDataFolder(folder, shippedDataFolder());
    if (settingByHand(folder, keys::Scanned.key).empty()) writeSettingByHand(folder, keys::Scanned.key, "True");
    if (settingByHand(folder, keys::LastUpdateCheck.key).empty()) {
      writeSettingByHand(folder, keys::LastUpdateCheck.key, std::to_string(std::time(nullptr)));
    }
  }
  app = std::make_unique<App>(AppParts{real.prompts ? nullptr : &prompts, real.pauses ? nullptr : &pacer, &dice, &sound,
                                       recordings.path() + "/"});
  app->Main();
  // The window is activated only once events run, so this comes in time.
  if (welcome == Welcome::Counted) app->frmMain->showWelcome = [this] { ++welcomeRequests; };
}

AppFixture::~AppFixture() {
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  app.reset();
}

std::string AppFixture::settingsText() const { return data.read("Tumblepip/Tumblepip.ini"); }

void AppFixture::onNextModal(std::function<void(QDialog*)> action) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    action(dialog);
  });
  timer->start();
}

GameState& AppFixture::state() const { return app->state; }
AppState& AppFixture::appState() const { return app->appState; }
GameSettings& AppFixture::settings() const { return *app->settings; }
HighScores& AppFixture::highScores() const { return *app->highScores; }
SoundFx& AppFixture::sounds() const { return *app->sounds; }
Game& AppFixture::game() const { return *app->game; }
GameFlow& AppFixture::flow() const { return *app->flow; }
UpdatePrompts& AppFixture::updates() const { return *app->updates; }
HighScoreWindows& AppFixture::highScoreWindows() const { return *app->highScoreWindows; }
FrmMain& AppFixture::mainWindow() const { return *app->frmMain; }
HelpViewer& AppFixture::helpViewer() const { return app->help->viewer(); }
OptionsPanel& AppFixture::optionsPanel() const { return app->optionsPanel(); }
void AppFixture::showWelcome() const { app->showWelcome(); }

}  // namespace tp::test
