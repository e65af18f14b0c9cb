// A whole game played through the accessibility bus alone, as a screen reader
// user plays it: tests/a11y/whole_game.py (pyatspi, Debian's python3) finds the
// controls by role and name, works them by their actions and reads the game
// from their names, from the New Game button to the congratulations window.
// The program here only runs, with seeded dice and no pauses; it is never
// touched. CTest runs this on the private accessibility bus
// (tests/a11y/with_accessibility_bus.sh); without one, or without pyatspi, it skips.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

#include "scores/day_number.h"
#include "shell/frm_main.h"
#include "support/app_fixture.h"
#include "support/x_input.h"

namespace tp::test {
namespace {

constexpr const char* kPython = "/usr/bin/python3";

bool accessibilityBridgeUp() {
  QElapsedTimer waited;
  waited.start();
  while (!QAccessible::isActive() && waited.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  return QAccessible::isActive();
}

bool pyatspiThere() {
  QProcess probe;
  probe.start(kPython, {"-c", "import pyatspi"});
  return probe.waitForFinished(20000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

TEST(ScreenReaderBus, AWholeGameThroughTheAccessibilityInterfaceAlone) {
  REQUIRE_X_SERVER();
  AppFixture f;
  if (!accessibilityBridgeUp())
    GTEST_SKIP() << "no accessibility bus (run through tests/a11y/with_accessibility_bus.sh)";
  if (!pyatspiThere()) GTEST_SKIP() << "pyatspi is missing (package python3-pyatspi)";
  f.settings().setMarkScorers(1);
  f.settings().setNoHS(todayDayNumber());  // the lists' "view them now?" question stays away
  FrmMain& main = f.mainWindow();
  main.show();
  ASSERT_TRUE(waitUntilActive(&main));

  // The player, started again while the accessibility bus does not answer its first call in time
  // (a busy machine: the library aborts it before it has done anything).
  QString said;
  int exitCode = -1;
  for (int attempt = 0; attempt < 3; ++attempt) {
    QProcess player;
    player.setProcessChannelMode(QProcess::MergedChannels);
    player.start(kPython, {QStringLiteral(TUMBLEPIP_A11Y_SCRIPTS "/whole_game.py"),
                           QString::number(QCoreApplication::applicationPid())});
    ASSERT_TRUE(player.waitForStarted());
    // A player that gives up may leave a modal window open, whose loop this one waits inside: it is ended.
    QObject::connect(&player, &QProcess::finished, &player, [&player, &said](int code) {
      said = QString::fromUtf8(player.readAll());
      if (code != 0) QCoreApplication::exit(code);
    });
    QElapsedTimer played;
    played.start();
    // The game runs in this loop and in the modal windows' own, which the player opens.
    while (player.state() != QProcess::NotRunning && played.elapsed() < 280'000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (player.state() != QProcess::NotRunning) player.kill();
    player.waitForFinished();
    exitCode = player.exitStatus() == QProcess::NormalExit ? player.exitCode() : -1;
    if (exitCode == 0 || !said.contains("Couldn't connect to accessibility bus")) break;
    QElapsedTimer pause;
    pause.start();
    while (pause.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  SCOPED_TRACE(said.toStdString());
  ASSERT_EQ(exitCode, 0);

  // What it read on the way: the scorepad's rows as text, whose turn it is, the status line.
  EXPECT_TRUE(said.contains("key binding of New Game: F2"));
  EXPECT_TRUE(said.contains(QRegularExpression(R"(scorepad: \['Player1, \d+ \(to play\)', 'Player2, \d+'\])")));
  EXPECT_TRUE(said.contains(QRegularExpression(R"(scorepad: \['Player1, \d+', 'Player2, \d+ \(to play\)'\])")));
  EXPECT_TRUE(said.contains(QRegularExpression(R"(set aside: Die \d: \w+, in play, scores)")));
  EXPECT_TRUE(said.contains(QRegularExpression(R"(status: '[^']+' +player: Player\d +turn score: \d+)")));
  EXPECT_TRUE(said.contains("congratulations window: Congratulations Player"));
  EXPECT_TRUE(said.contains("the game ended"));
  EXPECT_TRUE(said.contains("style box: Style of player 2 showing"));
  EXPECT_TRUE(said.contains("style boxes shown for two people: []"));
  // And the game it played is the program's: two people, one of them past 5000.
  const GameState& s = f.state();
  EXPECT_EQ(s.Players[0].PlayerName, "Player1");
  EXPECT_EQ(s.Players[1].PlayerName, "Player2");
  EXPECT_TRUE(s.Players[0].PlayerScore >= 5000 || s.Players[1].PlayerScore >= 5000);
}

}  // namespace
}  // namespace tp::test
