// The History window by real keys on an X server: F4 opens it over the board,
// Tab walks its controls in order, the mnemonics reach the lists, Alt+W
// watches the chosen game on the board, and Escape ends the replay and leaves
// the board as between games.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>

#include "shell/charts/race_chart_view.h"
#include "shell/frm_main.h"
#include "shell/history/frm_history.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/tallied_games.h"
#include "support/x_input.h"

namespace tp::test {
namespace {

// Waits for a window's events until `done` holds, or about two seconds.
template <class Done>
bool waitFor(Done done) {
  for (int i = 0; i < 200 && !done(); ++i) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return done();
}

TEST(RealHistoryKeys, F4TabMnemonicsReplayAndEscape) {
  REQUIRE_X_SERVER();
  AppFixture f;
  FrmMain& main = f.mainWindow();
  ASSERT_TRUE(waitUntilActive(&main));
  // The journal opens once the window's first paint is on screen.
  ASSERT_TRUE(waitFor([&] { return f.journal() != nullptr; }));
  TalliedGame g = playMixedGame(7, {{false, ComputerStyle::Normal}, {true, ComputerStyle::Expert}});
  g.recorded.startedAt = 1780000000000;
  g.recorded.endedAt = g.recorded.startedAt + 900000;
  f.journal()->store(g.recorded);

  std::vector<std::string> walked;
  std::string afterAltL;
  bool speedSet = false;
  AppFixture::onNextModal([&](QDialog* dialog) {
    EXPECT_TRUE(waitUntilActive(dialog));
    EXPECT_STREQ(QApplication::focusWidget()->objectName().toLatin1().constData(), "lstGames");
    for (int i = 0; i < 6; ++i) {
      EXPECT_TRUE(typeKeys({"Tab"}));
      settle();
      walked.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    EXPECT_TRUE(typeKeys({"alt+l"}));
    settle();
    afterAltL = QApplication::focusWidget()->objectName().toStdString();
    EXPECT_TRUE(typeKeys({"alt+s", "End"}));
    settle();
    speedSet = control<QComboBox>(*dialog, "cboSpeed")->currentIndex() == speed::Ridiculous;
    EXPECT_TRUE(typeKeys({"alt+w"}));
  });
  ASSERT_TRUE(typeKeys({"F4"}));
  settle();
  EXPECT_EQ(walked, (std::vector<std::string>{"lstLog", "chtRace", "cboSpeed", "cmdReplay", "cmdExport", "cmdClose"}));
  EXPECT_EQ(afterAltL, "lstLog");
  EXPECT_TRUE(speedSet);

  // Watching on the board: the title says so, and Escape typed there ends it.
  ASSERT_TRUE(waitFor([&] { return main.windowTitle().contains("Replay"); })) << main.windowTitle().toStdString();
  ASSERT_TRUE(waitUntilActive(&main));
  EXPECT_TRUE(typeKeys({"Escape"}));
  EXPECT_TRUE(waitFor([&] { return !main.windowTitle().contains("Replay"); }));
  EXPECT_TRUE(main.isVisible());  // the replay's Escape closed nothing
  EXPECT_FALSE(f.appState().Quitting);
  EXPECT_EQ(f.state().WhoTurn, kNoPlayer);
}

}  // namespace
}  // namespace tp::test
