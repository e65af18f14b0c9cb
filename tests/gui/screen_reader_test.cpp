// What a screen reader finds in the main window, read through Qt's accessibility interface:
// every control named and described, the dice by face and row, and the turn score, player
// and status line named anew as they change (Qt announces every name change).

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <vector>

#include "shell/dice_tray.h"
#include "shell/die_view.h"
#include "shell/frm_main.h"
#include "shell/pip_button.h"
#include "shell/screen_reader.h"
#include "support/app_fixture.h"
#include "support/controls.h"

namespace tp::test {
namespace {

QString accessible(QObject* object, QAccessible::Text what) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face ? face->text(what) : QString();
}

TEST(ScreenReader, NamesAndDescribesEveryControlOfTheMainWindow) {
  AppFixture f;
  FrmMain& w = f.mainWindow();
  std::vector<QWidget*> controls = {control<DiceTray>(w, "picTray1"),         control<DiceTray>(w, "picTray2"),
                                    control<QLabel>(w, "pctDivider"),         control<ClickableLabel>(w, "lblMnuGame"),
                                    control<ClickableLabel>(w, "lblMnuHelp"), control<PipButton>(w, "cmdRoll"),
                                    control<PipButton>(w, "cmdPassDice"),     control<PipButton>(w, "ARCmdNewGame"),
                                    control<PipButton>(w, "cmdOptions"),      control<PipButton>(w, "cmdHighRollers"),
                                    control<PipButton>(w, "cmdExit"),         control<QLabel>(w, "lblPlayer"),
                                    control<QLabel>(w, "lblTurnScore")};
  for (QLabel* marker : markers(w)) controls.push_back(marker);
  for (DiceTray* tray : {control<DiceTray>(w, "picTray1"), control<DiceTray>(w, "picTray2")}) {
    for (int slot = 0; slot < 6; ++slot) controls.push_back(tray->die(slot));
  }
  for (QWidget* control : controls) {
    EXPECT_FALSE(accessible(control, QAccessible::Name).isEmpty()) << control->metaObject()->className();
    EXPECT_FALSE(accessible(control, QAccessible::Description).isEmpty())
        << accessible(control, QAccessible::Name).toStdString();
  }
  EXPECT_EQ(accessible(control<PipButton>(w, "cmdRoll"), QAccessible::Name), "Roll Dice");
  EXPECT_EQ(accessible(control<ClickableLabel>(w, "lblMnuGame"), QAccessible::Name), "Game");
  EXPECT_EQ(accessible(control<DiceTray>(w, "picTray1")->die(0), QAccessible::Name), "Die 1: no die");
  EXPECT_FALSE(accessible(control<QLabel>(w, "lblStatus"), QAccessible::Description).isEmpty());
  // Menu entries are named by their captions, without the mnemonic's ampersand.
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(control<QMenu>(w, "mnuGame"));
  ASSERT_NE(menu, nullptr);
  ASSERT_GT(menu->childCount(), 0);
  EXPECT_EQ(menu->child(0)->text(QAccessible::Name), "New Game  (F2)");
}

TEST(ScreenReader, DiceSayTheirFaceAndWhetherTheyAreKept) {
  const struct {
    int index;
    int face;
    const char* said;
  } cases[] = {
      {2, 5, "Die 3: five, in play"},   {0, 1, "Die 1: one, in play"},     {5, 6, "Die 6: six, in play"},
      {10, 2, "Kept die 1: two, kept"}, {15, 4, "Kept die 6: four, kept"}, {3, 0, "Die 4: no die"},
      {12, 0, "Kept die 3: no die"},
  };
  AppFixture f;
  BoardView& w = f.board();
  for (const auto& c : cases) {
    EXPECT_EQ(dieAccessibleName(c.index, c.face), c.said);
    w.showDie(c.index, c.face == 3 ? 4 : 3);  // another face first, so the last step is a change
    if (c.face == 0)
      w.clearDie(c.index);
    else
      w.showDie(c.index, c.face);
    DieView* die = c.index >= 10 ? control<DiceTray>(w, "picTray2")->die(c.index - 10)
                                 : control<DiceTray>(w, "picTray1")->die(c.index);
    EXPECT_EQ(accessible(die, QAccessible::Name), c.said);
  }
}

TEST(ScreenReader, TurnScorePlayerAndStatusAreNamedAnewAsTheyChange) {
  AppFixture f;
  BoardView& w = f.board();
  w.setTurnScore(350);
  EXPECT_EQ(accessible(control<QLabel>(w, "lblTurnScore"), QAccessible::Name), "Score this turn: 350");
  w.setPlayerName("Ann");
  EXPECT_EQ(accessible(control<QLabel>(w, "lblPlayer"), QAccessible::Name), "Current player: Ann");
  w.setStatus("FARKLE");
  EXPECT_EQ(accessible(control<QLabel>(w, "lblStatus"), QAccessible::Name), "FARKLE");
}

}  // namespace
}  // namespace tp::test
