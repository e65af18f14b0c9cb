/*
 * Prepares a data folder through the game's own settings code, then runs the built program against
 * it with its environment pointing there. The helpers below watch the X screen from outside, since
 * the child's widgets are out of reach.
 */
#include "support/game_process.h"

#include <signal.h>

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <ctime>

#include "game/game_state.h"
#include "platform/paths.h"
#include "settings/game_settings.h"
#include "settings/saved_setup.h"
#include "settings/setting_keys.h"
#include "support/settings_file.h"

namespace tp::test {

GameProcess::GameProcess() {
  const std::string folder = userData();
  prepareUserDataFolder(folder, shippedDataFolder());
  writeSettingByHand(folder, keys::Scanned.key, "True");
  writeSettingByHand(folder, keys::LastUpdateCheck.key, std::to_string(std::time(nullptr)));
  writeSettingByHand(folder, keys::ShowWelcome.key, "0");
  // This state serves only to construct the settings object; the child process reads what is
  // written to the folder.
  GameState state;
  GameSettings settings(GameSettings::fileIn(folder), folder, runtime_.path(), state);
  SavedSetup setup;
  setup.players = 2;
  setup.names[0] = "Ann";
  setup.names[1] = "Bob";
  settings.WriteSavedSetup(setup);
}

GameProcess::~GameProcess() { kill(); }

bool GameProcess::start() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The parent of userData() is passed, as the Tumblepip folder lies inside it.
  env.insert("XDG_DATA_HOME", QString::fromStdString(data_.path()));
  env.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime_.path()));
  env.insert("QT_QPA_PLATFORM", "xcb");
  process_.setProcessEnvironment(env);
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_.setStandardOutputFile(QProcess::nullDevice());
  process_.start(QString::fromStdString(programFolder() + "/Tumblepip"), {});
  // True means the process runs, not that its window is up; waitForWindowTitled waits for that.
  return process_.waitForStarted(10000);
}

void GameProcess::kill() {
  // Without a process the id is 0, and kill(0, SIGKILL) would end the test's own process group.
  if (!running()) return;
  ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
  process_.waitForFinished(10000);
}

bool waitForWindowTitled(const QString& title, int timeoutMs) {
  return QTest::qWaitFor(
      [&] {
        // The title is escaped and anchored at both ends, so a longer title that contains it does
        // not match.
        QProcess search;
        search.start("xdotool", {"search", "--onlyvisible", "--name", "^" + QRegularExpression::escape(title) + "$"});
        return search.waitForFinished(5000) && search.exitCode() == 0 && !search.readAllStandardOutput().isEmpty();
      },
      timeoutMs);
}

QImage steadyScreen(int quietMs, int timeoutMs) {
  QScreen* screen = QGuiApplication::primaryScreen();
  QImage last = screen->grabWindow(0).toImage();
  // Only the pauses count towards the limit: 600 and 15000 allow 25 further grabs. After that the
  // last grab is returned even if the screen still changes.
  for (int waited = 0; waited < timeoutMs; waited += quietMs) {
    QTest::qWait(quietMs);
    QImage now = screen->grabWindow(0).toImage();
    if (now == last) return now;
    last = std::move(now);
  }
  return last;
}

}  // namespace tp::test
