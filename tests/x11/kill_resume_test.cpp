// The game killed in the middle of a game and started again, through the X
// server as a player has it: the game itself in a child process, a few rolls
// played by real keys, SIGKILL, a new start, "Resume the game in progress?"
// answered by Return (Yes is the default), and the board and the scorepad
// on screen exactly as they were before the kill.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>
#include <cstdlib>
#include <random>

#include "journal/journal.h"
#include "journal/replay.h"
#include "journal/sqlite.h"
#include "platform/paths.h"
#include "support/game_process.h"
#include "support/x_input.h"

namespace tp::test {
namespace {

const QString kMainWindow = "Tumblepip ";  // the main window's title
const QString kQuestionBox = "Tumblepip";  // the message boxes' title

void keep(const QImage& screen, const QString& name) {
  const QString folder = QString::fromStdString(programFolder()) + "/../test-artifacts";
  QDir().mkpath(folder);
  screen.save(folder + "/" + name + ".png");
}

// Alike pixel for pixel, but for the rounding of antialiased edges: the
// scorepad's outlined texts are seen to come out up to 4/255 apart in a few
// edge pixels between two paints of the same text.
bool sameToTheEye(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col) {
      if (std::abs(qRed(p[col]) - qRed(q[col])) > 8 || std::abs(qGreen(p[col]) - qGreen(q[col])) > 8 ||
          std::abs(qBlue(p[col]) - qBlue(q[col])) > 8)
        return false;
    }
  }
  return true;
}

// Shift+F2 plays the saved setup (Ann and Bob); then rolls and set-asides by keys.
void playAFewRolls() {
  ASSERT_TRUE(typeKeys({"shift+F2"}));
  QTest::qWait(800);
  for (const char* key : {"r", "1", "5", "r", "1", "5", "r"}) {
    ASSERT_TRUE(typeKeys({key}));
    QTest::qWait(key[0] == 'r' ? 900 : 300);
  }
}

TEST(KillAndResume, AfterAKillTheBoardAndScorepadShowWhatTheyShowedBefore) {
  REQUIRE_X_SERVER();
  GameProcess game;
  ASSERT_TRUE(game.start());
  ASSERT_TRUE(waitForWindowTitled(kMainWindow));
  playAFewRolls();
  // Steady for longer than a farkle's announcement, which passes the dice at its end.
  const QImage before = steadyScreen(2500);
  keep(before, "kill_resume_before");
  game.kill();

  ASSERT_TRUE(game.start());
  ASSERT_TRUE(waitForWindowTitled(kQuestionBox)) << "Resume the game in progress?";
  QTest::qWait(300);
  ASSERT_TRUE(typeKeys({"Return"}));
  const QImage after = steadyScreen();
  keep(after, "kill_resume_after");
  EXPECT_TRUE(sameToTheEye(after, before)) << "see test-artifacts/kill_resume_before.png and kill_resume_after.png";
  game.kill();
}

// The soak (make soak): killed again and again at random moments, a roll's
// animation and a set-aside's included, and resumed each time; at the end the
// journal holds one game, still playing, that replays through the rules.
TEST(KillAndResume, DISABLED_KilledAgainAndAgainEveryStartResumes) {
  REQUIRE_X_SERVER();
  const int rounds =
      qEnvironmentVariableIntValue("TUMBLEPIP_KILLS") > 0 ? qEnvironmentVariableIntValue("TUMBLEPIP_KILLS") : 30;
  std::mt19937 random(20270104);
  GameProcess game;
  for (int round = 0; round < rounds; ++round) {
    ASSERT_TRUE(game.start());
    if (round == 0) {
      ASSERT_TRUE(waitForWindowTitled(kMainWindow));
      ASSERT_TRUE(typeKeys({"shift+F2"}));
    } else {
      ASSERT_TRUE(waitForWindowTitled(kQuestionBox)) << "round " << round;
      QTest::qWait(200);
      ASSERT_TRUE(typeKeys({"Return"}));
    }
    QTest::qWait(500);
    const char* keys[] = {"r", "1", "5", "r", "2", "3", "4", "6", "p"};
    for (int k = 0; k < 6; ++k) {
      typeKeys({keys[random() % std::size(keys)]});
      QTest::qWait(static_cast<int>(random() % 400));
    }
    game.kill();
  }
  const std::unique_ptr<journal::Journal> kept =
      journal::Journal::openStrict(journal::Journal::fileIn(game.userData()));
  const std::optional<int64_t> playing = kept->unfinishedGame();
  ASSERT_TRUE(playing) << "never given up";
  const journal::ReplayOutcome replayed = journal::replay(kept->load(*playing));
  EXPECT_TRUE(replayed.matched()) << replayed.problem;
  EXPECT_EQ(kept->finishedGames().size() + 1,
            static_cast<size_t>(kept->database().integerOf("SELECT count(*) FROM games")));
}

}  // namespace
}  // namespace tp::test
