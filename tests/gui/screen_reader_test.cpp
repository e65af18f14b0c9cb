// What a screen reader finds in the main window, read through Qt's accessibility interface:
// every control named and described, the dice by face and row, and the turn score, player
// and status line named anew as they change (Qt announces every name change).

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <vector>

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "shell/dice_tray.h"
#include "shell/die_view.h"
#include "shell/frm_main.h"
#include "shell/frm_new_game.h"
#include "shell/frm_welcome.h"
#include "shell/pip_button.h"
#include "shell/scores/frm_high_rollers.h"
#include "shell/screen_reader.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/dialog_script.h"

namespace tp::test {
namespace {

// Reads the text from the interface Qt gives an assistive tool, not from the widget's own
// properties. An object without an interface gives an empty string, so it fails the isEmpty checks
// below instead of stopping the run on a null pointer.
QString accessible(QObject* object, QAccessible::Text what) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face ? face->text(what) : QString();
}

TEST(ScreenReader, NamesAndDescribesEveryControlOfTheMainWindow) {
  AppFixture f;
  FrmMain& w = f.mainWindow();
  // lblStatus is not in this list: its accessible name is the status text itself, as the last test
  // shows, so only its description is checked further down.
  std::vector<QWidget*> controls = {control<DiceTray>(w, "picTray1"),         control<DiceTray>(w, "picTray2"),
                                    control<QLabel>(w, "pctDivider"),         control<ClickableLabel>(w, "lblMnuGame"),
                                    control<ClickableLabel>(w, "lblMnuHelp"), control<PipButton>(w, "cmdRoll"),
                                    control<PipButton>(w, "cmdPassDice"),     control<PipButton>(w, "ARCmdNewGame"),
                                    control<PipButton>(w, "cmdOptions"),      control<PipButton>(w, "cmdHighRollers"),
                                    control<PipButton>(w, "cmdExit"),         control<QLabel>(w, "lblPlayer"),
                                    control<QLabel>(w, "lblTurnScore")};
  for (QLabel* marker : markers(w)) controls.push_back(marker);
  // Both trays add all six of their slots. The dice of this fresh board need a name and a
  // description even while a slot is empty: "Die 1: no die".
  for (DiceTray* tray : {control<DiceTray>(w, "picTray1"), control<DiceTray>(w, "picTray2")}) {
    for (int slot = 0; slot < 6; ++slot) controls.push_back(tray->die(slot));
  }
  // Inside this loop `control` is the widget and hides the helper template of the same name, so
  // the helper cannot be called here.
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
  // These two stop the test on failure, because the line after them goes through the menu's
  // interface to its first child.
  ASSERT_NE(menu, nullptr);
  ASSERT_GT(menu->childCount(), 0);
  // The key is part of the caption's text, two spaces before it included, so rewording the entry
  // means changing this string too.
  EXPECT_EQ(menu->child(0)->text(QAccessible::Name), "New Game  (F2)");
}

TEST(ScreenReader, DiceSayTheirFaceAndWhetherTheyAreKept) {
  // Indexes 0 to 5 are the slots of picTray1 and 10 to 15 those of picTray2, while the spoken
  // number counts from 1: index 15 is slot 5 of the kept tray, "Kept die 6". Face 0 stands for an
  // empty slot.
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
    // The wording is checked twice: here as the function returns it, and at the end of the loop as
    // the widget carries it once the board has been changed.
    EXPECT_EQ(dieAccessibleName(c.index, c.face), c.said);
    w.showDie(c.index, c.face == 3 ? 4 : 3);  // another face first, so the last step is a change
    if (c.face == 0)
      w.clearDie(c.index);
    else
      w.showDie(c.index, c.face);
    // Takes the 10 off a kept die's index to get its slot: 12 is slot 2 of picTray2.
    DieView* die = c.index >= 10 ? control<DiceTray>(w, "picTray2")->die(c.index - 10)
                                 : control<DiceTray>(w, "picTray1")->die(c.index);
    EXPECT_EQ(accessible(die, QAccessible::Name), c.said);
  }
}

// May return null, which the callers here do not test for, so pass only objects known to have an
// interface.
QAccessibleInterface* faceOf(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// The action of `object`'s role ("Press", "Toggle") and the keys that do the same, as a screen reader offers them.
QString actionOf(QObject* object) {
  QAccessibleActionInterface* actions = faceOf(object)->actionInterface();
  // An object that offers no actions gives an empty string, either here or through value(0), which
  // returns an empty string for an empty list. The empty die in ADieSaysWhetherItScores is checked
  // that way.
  if (!actions) return {};
  const QString action = actions->actionNames().value(0);
  const QStringList keys = actions->keyBindingsForAction(action);
  // Only the first action is looked at. With a key the result is "Press Alt+G"; without one it is
  // the bare "Press", as for cmdOptions.
  return keys.isEmpty() ? action : action + " " + keys.join(' ');
}

TEST(ScreenReader, TheLabelsMadeControlsHaveTheRoleStateAndActionOfTheirKind) {
  AppFixture f;
  FrmMain& w = f.mainWindow();
  EXPECT_EQ(faceOf(&w)->role(), QAccessible::Window);
  EXPECT_EQ(faceOf(&f.board())->role(), QAccessible::Pane);
  const struct {
    QWidget* control;
    QAccessible::Role role;
    const char* action;
  } board[] = {
      {control<ClickableLabel>(w, "lblMnuGame"), QAccessible::Button, "Press Alt+G"},
      {control<ClickableLabel>(w, "lblMnuHelp"), QAccessible::Button, "Press Alt+H"},
      {control<PipButton>(w, "ARCmdNewGame"), QAccessible::Button, "Press F2"},
      {control<PipButton>(w, "cmdRoll"), QAccessible::Button, "Press R"},
      {control<PipButton>(w, "cmdPassDice"), QAccessible::Button, "Press P"},
      {control<PipButton>(w, "cmdExit"), QAccessible::Button, "Press Escape"},
      {control<PipButton>(w, "cmdOptions"), QAccessible::Button, "Press"},
  };
  // The trace puts the control's object name into a failure message, since the checks are shared
  // by the whole table.
  for (const auto& c : board) {
    SCOPED_TRACE(c.control->objectName().toStdString());
    EXPECT_EQ(faceOf(c.control)->role(), c.role);
    EXPECT_EQ(actionOf(c.control), c.action);
    EXPECT_TRUE(faceOf(c.control)->state().focusable);
  }

  // The menus' labels press by their action, after the screen reader's call has returned.
  faceOf(control<ClickableLabel>(w, "lblMnuHelp"))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  // Still hidden here, because the press waits in the event queue until processEvents runs it. A
  // menu that opened inside doAction would fail this line.
  EXPECT_FALSE(control<QMenu>(w, "mnuHelpMe")->isVisible());
  QCoreApplication::processEvents();
  EXPECT_TRUE(control<QMenu>(w, "mnuHelpMe")->isVisible());
  // An open popup menu takes the mouse and keyboard input, so it is closed before the other
  // controls are used.
  control<QMenu>(w, "mnuHelpMe")->hide();

  // The text colours: a radio group of named colours, the chosen one checked and its one Tab stop.
  OptionsPanel& panel = f.optionsPanel();
  panel.cmdOptions_Click();
  // The chosen colour is read from the settings, so the checks hold whichever colour the game
  // starts with.
  const int chosen = f.settings().TextColourIndex();
  for (int i = 0; i < 8; ++i) {
    auto* square = controlAt<ClickableLabel>(panel, "lblColor", static_cast<size_t>(i));
    EXPECT_EQ(faceOf(square)->role(), QAccessible::RadioButton);
    EXPECT_EQ(faceOf(square)->state().checked, i == chosen) << i;
    // Tab reaches the group at the checked colour only, so the other seven squares must not have
    // the TabFocus flag.
    EXPECT_EQ(static_cast<bool>(square->focusPolicy() & Qt::TabFocus), i == chosen) << i;
  }
  EXPECT_EQ(faceOf(controlAt<ClickableLabel>(panel, "lblColor", 0))->text(QAccessible::Name), "Black");
  EXPECT_EQ(faceOf(controlAt<ClickableLabel>(panel, "lblColor", 7))->text(QAccessible::Name), "White");
  // Three further on, wrapped to 0 to 7, is a different square whatever was chosen: 6 gives 1.
  const int other = (chosen + 3) % 8;
  faceOf(controlAt<ClickableLabel>(panel, "lblColor", static_cast<size_t>(other)))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::toggleAction());
  QCoreApplication::processEvents();
  EXPECT_TRUE(faceOf(controlAt<ClickableLabel>(panel, "lblColor", static_cast<size_t>(other)))->state().checked);
  // The toggle must also uncheck the old colour, or the group would report two chosen ones.
  EXPECT_FALSE(faceOf(controlAt<ClickableLabel>(panel, "lblColor", static_cast<size_t>(chosen)))->state().checked);
  panel.ARCmdCancelOptions_Click();

  // The welcome window's tick box: one check box, named by its caption, toggled by its action or Space.
  DialogScript dialogs;
  // The step is queued before showWelcome opens the window, and the lambda does its checks on the
  // open window; accept() then closes it.
  dialogs.then<FrmWelcome>([&](FrmWelcome& d) {
    auto* box = control<ClickableLabel>(d, "lblCheck");
    EXPECT_EQ(faceOf(box)->role(), QAccessible::CheckBox);
    EXPECT_EQ(faceOf(box)->text(QAccessible::Name), "Show this welcome window");
    EXPECT_TRUE(faceOf(box)->state().checked);
    faceOf(box)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCoreApplication::processEvents();
    EXPECT_FALSE(faceOf(box)->state().checked);
    // The setting is stored as text and follows the tick at once, while the window is still open.
    EXPECT_EQ(f.settings().ShowWelcomeMessage(), "0");
    // keyClick delivers the key before it returns, so no processEvents is needed here, unlike
    // after the action above.
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_TRUE(faceOf(box)->state().checked);
    EXPECT_EQ(f.settings().ShowWelcomeMessage(), "1");
    d.accept();
  });
  f.showWelcome();
  // The checks above sit in the lambda, so a window that never opened would go unnoticed without
  // this line.
  EXPECT_TRUE(dialogs.finished());
}

TEST(ScreenReader, EveryMenuEntryHasAMnemonic) {
  AppFixture f;
  for (const char* menu : {"mnuGame", "mnuHelpMe"}) {
    // The list starts afresh for each menu: a mnemonic must be unique within its menu, but both
    // menus may use the same letter.
    QStringList mnemonics;
    for (QAction* entry : control<QMenu>(f.mainWindow(), menu)->actions()) {
      if (entry->isSeparator()) continue;
      // Gives the Alt combination of the letter after the ampersand, or an empty sequence if the
      // caption has none.
      const QKeySequence mnemonic = QKeySequence::mnemonic(entry->text());
      EXPECT_FALSE(mnemonic.isEmpty()) << entry->text().toStdString();
      EXPECT_FALSE(mnemonics.contains(mnemonic.toString())) << entry->text().toStdString() << " repeats a mnemonic";
      mnemonics << mnemonic.toString();
    }
  }
}

TEST(ScreenReader, ADieSaysWhetherItScores) {
  AppFixture f;
  BoardView& w = f.board();
  w.showDie(1, 5);
  // The marker shares the die's index. Showing or hiding it must rename the die by itself, as the
  // face is not set again in between.
  w.setMarkerVisible(1, true);
  DieView* die = control<DiceTray>(w, "picTray1")->die(1);
  EXPECT_EQ(accessible(die, QAccessible::Name), "Die 2: five, in play, scores");
  // This is the second die and it shows a five, so the key offered goes by the face and not by the
  // place in the tray.
  EXPECT_EQ(actionOf(die), "Press 5");
  w.setMarkerVisible(1, false);
  EXPECT_EQ(accessible(die, QAccessible::Name), "Die 2: five, in play");
  w.clearDie(1);
  EXPECT_EQ(actionOf(die), "") << "no die, nothing to press";
}

TEST(ScreenReader, TheNewGameDialogNamesItsStyleBoxesByPlayerAndEnterOnAnOptionPlays) {
  AppFixture f;
  DialogScript dialogs;
  dialogs.then<FrmNewGame>([&](FrmNewGame& d) {
    controlAt<QRadioButton>(d, "optNumPlayers", 0)->setChecked(true);
    // The index counts from 0, so box 1 belongs to player 2, the opponent in a one-player game.
    auto* style = controlAt<QComboBox>(d, "cboStyle", 1);
    EXPECT_EQ(faceOf(style)->text(QAccessible::Name), "Style of player 2");
    EXPECT_EQ(faceOf(style)->text(QAccessible::Value), style->currentText());
    // One player: Tab goes round the controls that show and can be used, never a hidden one.
    QWidget* start = controlAt<QRadioButton>(d, "optNumPlayers", 0);
    int stops = 0;
    // The focus chain is a ring that also holds hidden and disabled widgets, so the loop filters
    // them out itself. It ends on returning to `start`, which is therefore not among the stops
    // counted.
    for (QWidget* at = start->nextInFocusChain(); at != start; at = at->nextInFocusChain()) {
      if (!(at->focusPolicy() & Qt::TabFocus) || !at->isVisibleTo(&d) || !at->isEnabled()) continue;
      ++stops;
      EXPECT_NE(at, controlAt<QComboBox>(d, "cboStyle", 2)) << "a hidden style box is a Tab stop";
    }
    // Five fields and three buttons make 8. Any further widget that shows, is enabled and takes
    // Tab, such as an unchecked player option, would raise the count.
    EXPECT_EQ(stops, 8) << "Play to, Break In, the name, the computer tick, the opponent's style, three buttons";
    // Each option has its mnemonic.
    for (QRadioButton* option : d.findChildren<QRadioButton*>())
      EXPECT_FALSE(QKeySequence::mnemonic(option->text()).isEmpty()) << option->text().toStdString();
    // Switching from one player to two lets the check of NumPlayers after the dialog show that
    // this choice reached the game.
    auto* two = controlAt<QRadioButton>(d, "optNumPlayers", 1);
    two->setChecked(true);
    two->setFocus();
    QTest::keyClick(two, Qt::Key_Return);  // plays, as the Play button does (a moment later)
    // Runs the event loop until the dialog has closed, because the key press returns before play
    // starts.
    QTRY_VERIFY(!d.isVisible());
  });
  f.flow().mnuNewGame_Click();
  EXPECT_TRUE(dialogs.finished());
  EXPECT_EQ(f.state().NumPlayers, 2);
  EXPECT_TRUE(f.board().rollEnabled());
}

TEST(ScreenReader, HighRollersRowsReadAsPlaceNameAndScore) {
  AppFixture f;
  DialogScript dialogs;
  dialogs.then<FrmHighRollers>([&](FrmHighRollers& d) {
    QAccessibleInterface* list = faceOf(control<QListWidget>(d, "txtHSTSList"));
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), "Highest Single Turn Score");
    // Stops before child(9) is used on a shorter list. Rows count from 0 and places from 1, so
    // child 9 reads "10.".
    ASSERT_EQ(list->childCount(), 10);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), "1. Quill, 1500");
    EXPECT_EQ(list->child(9)->text(QAccessible::Name), "10. Thistle, 1050");
    EXPECT_EQ(faceOf(control<QListWidget>(d, "txtBMoVList"))->child(0)->text(QAccessible::Name), "1. Tansy, 1500");
    EXPECT_EQ(faceOf(control<ClickableLabel>(d, "lblReset"))->role(), QAccessible::Button);
    d.accept();
  });
  f.mainWindow().cmdHighRollers_Click();
  EXPECT_TRUE(dialogs.finished());
}

// Each name is read straight after its setter with no event processing, so the setters must update
// the accessible name before they return. The score and player names keep a fixed lead-in before
// the value, while the status is read as the bare text.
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
