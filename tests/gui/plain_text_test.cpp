// Names typed by players show as typed, never as markup, wherever the game
// shows them: message boxes, the board, the congratulations window and the
// high score prompt. And every entry of the main window does something.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>

#include "scores/day_number.h"
#include "shell/frm_congrats.h"
#include "shell/frm_main.h"
#include "shell/game_flow.h"
#include "shell/pip_button.h"
#include "shell/qt_prompts.h"
#include "shell/scores/frm_view_hr_list_yn.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/dialog_script.h"
#include "support/gui_driver.h"

namespace tp::test {
namespace {

// Passes names that contain tags or entities through each place that shows them, and checks both
// the string and the text format of the widget. Modal windows are handled by callbacks set up
// beforehand, because the call that opens such a window returns only after it has closed. The last
// test is separate and looks for menu entries and buttons without a listener.
const char* const kMarkupNames[] = {"<b>x", "<img src=a>", "a&amp;b", "<i>Zed</i>"};

// text() returns the string as it was set even when the label draws it as markup, so comparing
// strings is not enough. The default format, AutoText, would guess from the contents and could
// treat "<b>x" as rich text.
void expectShownAsTyped(const QLabel* label, const QString& text) {
  EXPECT_EQ(label->text(), text);
  EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
}

TEST(PlainText, MessageBoxesShowTheirTextAsTyped) {
  for (const char* name : kMarkupNames) {
    SCOPED_TRACE(name);
    QtPrompts prompts;
    const std::string text = std::string(name) + " has gone out.";
    // The checks sit in the callback and would be skipped silently if no box came up; this flag
    // turns that into a failure.
    bool seen = false;
    AppFixture::onNextModal([&](QDialog* dialog) {
      auto* box = qobject_cast<QMessageBox*>(dialog);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->textFormat(), Qt::PlainText);
      EXPECT_EQ(box->text().toStdString(), text);
      seen = true;
      // Ends the modal loop. Without it messageBox() would not return.
      box->accept();
    });
    prompts.messageBox(text, MsgButtons::Ok, MsgIcon::None, "Tumblepip");
    EXPECT_TRUE(seen);
  }
}

TEST(PlainText, PlayerNamesShowAsTypedOnTheBoardAndAtTheEnd) {
  for (const char* name : kMarkupNames) {
    SCOPED_TRACE(name);
    AppFixture f;
    f.settings().setNoHS(todayDayNumber());
    startGame(f, {{{name, false, 0}, {"Bob", false, 0}}});
    FrmMain& main = f.mainWindow();
    expectShownAsTyped(control<QLabel>(main, "lblPlayer"), name);

    DialogScript dialogs;
    dialogs.then<FrmCongrats>([&](FrmCongrats& d) {
      // For "<b>x" the label must read "* <b>x *".
      expectShownAsTyped(control<QLabel>(d, "lblWinner"), QString("* %1 *").arg(name));
      click(control<PipButton>(d, "cmdQuit"));
    });
    // Sets up the end of a game by hand instead of playing it: player 0, who has the marked-up
    // name, goes out with 5200 points and so is the winner shown.
    GameState& s = f.state();
    s.Players[0].PlayerScore = 5200;
    s.WentOutPlayer = 0;
    s.WhoTurn = 0;
    f.flow().GameOver();
    // Fails if the congratulations window did not appear, in which case its checks would not have
    // run.
    EXPECT_TRUE(dialogs.finished());
  }
}

TEST(PlainText, TheHighScorePromptShowsTheNameAsTyped) {
  for (const char* name : kMarkupNames) {
    SCOPED_TRACE(name);
    AppFixture f;
    // The last argument packs three fields with the sign U+00A4 between them, written as its two
    // UTF-8 bytes; the name is the first field. The literal is split before the 3 because a hex
    // escape takes in all hex digits that follow, so \xA43 would be read as one number.
    FrmViewHRListYN prompt(f.mainWindow(), f.settings(),
                           std::string(name) +
                               "\xC2\xA4"
                               "3\xC2\xA4"
                               "turn");
    // Called directly because the prompt is not shown here; the labels have to be filled before
    // they are read.
    prompt.Form_Load();
    expectShownAsTyped(control<QLabel>(prompt, "lblWayToGo"), QString("Great Job, %1!!!").arg(name));
    EXPECT_EQ(control<QLabel>(prompt, "lblMessage")->textFormat(), Qt::PlainText);
  }
}

// Every entry and button of the main window answers: none is left enabled
// while doing nothing.
TEST(MainWindowEntries, EveryMenuEntryAndButtonIsWired) {
  AppFixture f;
  const FrmMain& m = f.mainWindow();
  // Disconnecting reports whether anything was listening; the fixture goes after.
  int actions = 0;
  for (const QMenu* menu : m.findChildren<QMenu*>()) {
    for (QAction* action : menu->actions()) {
      // Separators do nothing by nature, and an entry with a submenu just opens it. The entries
      // inside are still checked, as findChildren also finds nested menus.
      if (action->isSeparator() || action->menu()) continue;
      ++actions;
      SCOPED_TRACE(action->text().toStdString());
      EXPECT_TRUE(action->isEnabled());
      EXPECT_TRUE(QObject::disconnect(action, &QAction::triggered, nullptr, nullptr));
    }
  }
  // A lower limit, so that the test cannot pass because the loop found no entries.
  EXPECT_GE(actions, 9);
  for (const PipButton* button : m.findChildren<PipButton*>()) {
    SCOPED_TRACE(button->text().toStdString());
    EXPECT_TRUE(QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr));
  }
}

}  // namespace
}  // namespace tp::test
