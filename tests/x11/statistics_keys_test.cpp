// The Statistics window by real keys: F3 opens it over the board, the
// underlined letters reach its boxes and tables, Tab walks every control in
// order, and Escape closes it and leaves the game running.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTableView>

#include "shell/frm_main.h"
#include "support/app_fixture.h"
#include "support/modal_watch.h"
#include "support/x_input.h"

namespace tp::test {
namespace {

using ::testing::ElementsAre;

TEST(RealStatisticsKeys, F3OpensItLettersAndTabReachEveryControlAndEscapeCloses) {
  REQUIRE_X_SERVER();
  AppFixture f;
  FrmMain& main = f.mainWindow();
  ASSERT_TRUE(waitUntilActive(&main));
  f.finishStartUp();
  ASSERT_NE(f.journal(), nullptr);
  ModalWatch modals;
  QStringList focusOrder;
  QString periodChosen;
  QString tableFocused;
  AppFixture::onNextModal([&](QDialog* dialog) {
    EXPECT_TRUE(waitUntilActive(dialog));
    // A new journal: nothing counts yet. P&eriod: the box takes the keyboard, Down twice chooses the last 30 days.
    EXPECT_TRUE(typeKeys({"alt+e", "Down", "Down"}));
    settle();
    periodChosen = dialog->findChild<QComboBox*>("cboPeriod")->currentText();
    EXPECT_TRUE(typeKeys({"alt+p"}));
    settle();
    if (QApplication::focusWidget() != nullptr) tableFocused = QApplication::focusWidget()->objectName();
    for (int i = 0; i < 8; ++i) {
      EXPECT_TRUE(typeKeys({"Tab"}));
      settle();
      focusOrder << (QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName() : "");
    }
    EXPECT_TRUE(typeKeys({"Escape"}));
  });
  ASSERT_TRUE(typeKeys({"F3"}));
  settle();
  EXPECT_THAT(modals.titles, ElementsAre("Tumblepip - Statistics"));
  EXPECT_EQ(periodChosen, "Last 30 days");
  EXPECT_EQ(tableFocused, "grdPlayers");
  EXPECT_THAT(focusOrder, ElementsAre("grdAgainst", "chtBankedTurns", "chtWinRate", "cmdClose", "cboTarget",
                                      "cboBreakIn", "cboPeriod", "grdPlayers"))
      << "Reset Statistics is off while nothing counts";
  EXPECT_TRUE(main.isVisible());
  EXPECT_FALSE(f.appState().Quitting);
}

}  // namespace
}  // namespace tp::test
