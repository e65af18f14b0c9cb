// A player with a keyboard and no mouse, on the X server: every step of a game
// by keys alone, from the menus to the congratulations window and out. F10
// opens the Game menu and the arrows go over to Help and back; the new-game
// dialog is set by its options' mnemonics and played by Enter on an option;
// the turns are R, the dice digits and P; the boxes are answered by Enter; the
// congratulations window by Tab and Enter. Then the windows whose clickable
// labels became controls: the welcome window's tick box by Space, the text
// colours by the arrows, High Rollers' lists and Reset List by Tab.

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

#include "game/person_input.h"
#include "scores/day_number.h"
#include "shell/clickable_label.h"
#include "shell/frm_congrats.h"
#include "shell/frm_main.h"
#include "shell/frm_new_game.h"
#include "shell/frm_welcome.h"
#include "shell/pip_button.h"
#include "shell/scores/frm_high_rollers.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/gui_driver.h"
#include "support/input_script.h"
#include "support/keyboard_holder.h"
#include "support/x_input.h"

namespace tp::test {
namespace {

using namespace std::chrono_literals;

class KeyboardOnly : public ::testing::Test {
 protected:
  KeyboardOnly() {
    f.settings().setSortDice(0);
    f.settings().setNoHS(todayDayNumber());
  }

  bool menuShown(const char* name) const { return control<QMenu>(main, name)->isVisible(); }
  void turn(int seat, const std::vector<int>& faces, const QStringList& keys) {
    play.waitUntil("seat " + std::to_string(seat) + " to roll", [this, seat] { return personToRoll(f, seat); });
    play.then("the roll", [this, faces] { nextPersonRollShows(f, faces); });
    play.keys(keys);
  }
  void answerBox(const QStringList& keys) {
    play.waitUntil("a message box", [this] { return modalWithKeys<QMessageBox>() != nullptr; });
    play.keys(keys);
  }

  AppFixture f{
      {}, AppFixture::Start::Returning, AppFixture::Welcome::Counted, RealParts{.pauses = true, .prompts = true}};
  FrmMain& main = f.mainWindow();
  GameState& s = f.state();
  InputScript play;
};

const std::vector<int> kSixOnes = {1, 1, 1, 1, 1, 1};
const std::vector<int> kAOneAmongNothing = {1, 2, 3, 4, 6, 6};
const std::vector<int> kNothing = {2, 3, 4, 6, 6, 2};

TEST_F(KeyboardOnly, AGameFromTheMenusToTheCongratulations) {
  REQUIRE_X_SERVER();
  ASSERT_TRUE(waitUntilActive(&main));

  play.keys({"F10"});
  play.waitUntil("the Game menu", [&] { return menuShown("mnuGame"); });
  play.keys({"Right"});
  play.waitUntil("over to the Help menu", [&] { return menuShown("mnuHelpMe") && !menuShown("mnuGame"); });
  play.keys({"Left"});
  play.waitUntil("back to the Game menu", [&] { return menuShown("mnuGame") && !menuShown("mnuHelpMe"); });
  play.then("its first entry chosen",
            [&] { EXPECT_EQ(control<QMenu>(main, "mnuGame")->activeAction(), control<QAction>(main, "mnuNewGame")); });
  play.keys({"Return"});
  play.waitUntil("the new-game dialog", [&] { return modalWithKeys<FrmNewGame>() != nullptr; });
  // Two players by the mnemonic of "Two", 5000 by its own, then Enter on that option plays.
  play.keys({"alt+t", "alt+5"});
  play.then("the options chosen by their mnemonics", [&] {
    auto* dialog = modalWithKeys<FrmNewGame>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(controlAt<QRadioButton>(*dialog, "optNumPlayers", 1)->isChecked());
    EXPECT_TRUE(controlAt<QRadioButton>(*dialog, "optPlayTo", 0)->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), controlAt<QRadioButton>(*dialog, "optPlayTo", 0));
  });
  play.keys({"Return"});
  play.waitUntil("the game of two", [&] { return personToRoll(f, 0) && s.NumPlayers == 2; });
  play.then("played to 5000", [&] {
    EXPECT_EQ(s.PlayToScore, 5000);
    EXPECT_EQ(s.Players[1].PlayerName, "Player2");
  });

  turn(0, kSixOnes, {"r", "1"});
  play.waitUntil("all six roll again", [&] {
    return boardHasKeys(f) && s.TurnPhase == Phase::r && s.TurnScore == 8000 && f.board().rollEnabled();
  });
  play.then("the roll after", [&] { nextPersonRollShows(f, kAOneAmongNothing); });
  play.keys({"r", "1", "p"});
  play.waitUntil("the name box", [&] { return modalWithKeys<QInputDialog>() != nullptr; });
  play.keys({"Return"});
  answerBox({"Return"});     // "Player1 has gone out. ..."
  turn(1, kNothing, {"r"});  // Player2's last turn: a Farkle

  play.waitUntil("the congratulations", [&] { return modalWithKeys<FrmCongrats>() != nullptr; });
  play.then("the screen", [] { saveScreen("keyboard_only_congratulations"); });
  play.keys({"Tab"});
  play.then("Tab reached Different Game", [&] {
    auto* congrats = modalWithKeys<FrmCongrats>();
    ASSERT_NE(congrats, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), control<PipButton>(*congrats, "cmdDifferentGame"));
  });
  play.keys({"Return"});
  play.waitUntil("the new-game dialog again", [&] { return modalWithKeys<FrmNewGame>() != nullptr; });
  play.keys({"Escape"});
  play.waitUntil("no game, the board with the keys", [&] { return boardHasKeys(f) && !PersonInput(f.game()).open(); });
  play.then("Player1 won with 8100", [&] { EXPECT_EQ(s.Players[0].PlayerScore, 8100); });
  play.keys({"Escape"});
  play.waitUntil("the program ends", [&] { return !main.isVisible(); });
  EXPECT_TRUE(play.run()) << play.failure() << "\n" << play.trail();
}

TEST_F(KeyboardOnly, TheLabelsMadeControlsTakeTheirKeys) {
  REQUIRE_X_SERVER();
  ASSERT_TRUE(waitUntilActive(&main));
  const int requestsBefore = f.welcomeRequests;  // the first activation's

  // The welcome window from the Help menu: its third entry.
  play.keys({"alt+h"});
  play.waitUntil("the Help menu", [&] { return menuShown("mnuHelpMe"); });
  play.keys({"Down", "Down", "Return"});
  play.waitUntil("the menu entry asked for it", [&] { return f.welcomeRequests == requestsBefore + 1; });
  play.then("the window it asked for (the fixture only counts requests)",
            [&] { QTimer::singleShot(0, &main, [&] { f.showWelcome(); }); });
  play.waitUntil("the welcome window", [&] { return modalWithKeys<FrmWelcome>() != nullptr; });
  play.keys({"shift+Tab"});
  play.then("Shift+Tab went back from Start Playing to the tick box", [&] {
    auto* welcome = modalWithKeys<FrmWelcome>();
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), control<ClickableLabel>(*welcome, "lblCheck"));
    saveScreen("keyboard_only_welcome_tick_box");
  });
  play.keys({"space"});
  play.then("Space unticked it", [&] {
    EXPECT_FALSE(isTicked(control<ClickableLabel>(*modalWithKeys<FrmWelcome>(), "lblCheck")));
    EXPECT_EQ(f.settings().ShowWelcomeMessage(), "0");
  });
  play.keys({"Escape"});
  answerBox({"Return"});  // "This Welcome Window will no longer be displayed ...": then the board has the keys

  // The options panel from the Game menu: Tab to the chosen text colour, then the arrows.
  play.waitUntil("the board", [&] { return boardHasKeys(f); });
  play.keys({"alt+g"});
  play.waitUntil("the Game menu", [&] { return menuShown("mnuGame"); });
  play.keys({"Down", "Return"});
  play.waitUntil("the options panel", [&] { return f.appState().OptionsOpen; });
  play.then("the chosen colour is its group's one Tab stop", [&] {
    int stops = 0;
    for (int i = 0; i < 8; ++i) {
      auto* square = controlAt<ClickableLabel>(f.optionsPanel(), "lblColor", i);
      if (square->focusPolicy() & Qt::TabFocus) ++stops;
    }
    EXPECT_EQ(stops, 1);
    controlAt<ClickableLabel>(f.optionsPanel(), "lblColor", f.settings().TextColourIndex())->setFocus();
  });
  play.keys({"Right"});
  play.then("Right chose the next colour", [&] {
    const int next = (f.settings().TextColourIndex() + 1) % 8;
    EXPECT_TRUE(isTicked(controlAt<ClickableLabel>(f.optionsPanel(), "lblColor", next)));
    EXPECT_EQ(QApplication::focusWidget(), controlAt<ClickableLabel>(f.optionsPanel(), "lblColor", next));
    saveScreen("keyboard_only_text_colour");
  });
  play.keys({"Escape"});
  play.waitUntil("the options panel gone", [&] { return !f.appState().OptionsOpen && boardHasKeys(f); });

  // High Rollers: Tab from OK reaches Reset List and both lists.
  play.keys({"Tab", "Tab", "Tab", "Tab", "Tab"});
  play.then("Tab reached High Rollers",
            [&] { EXPECT_EQ(QApplication::focusWidget(), control<PipButton>(f.board(), "cmdHighRollers")); });
  play.keys({"space"});
  play.waitUntil("High Rollers", [&] { return modalWithKeys<FrmHighRollers>() != nullptr; });
  play.keys({"Tab"});
  play.then("then Reset List", [&] {
    EXPECT_EQ(QApplication::focusWidget(), control<ClickableLabel>(*modalWithKeys<FrmHighRollers>(), "lblReset"));
  });
  play.keys({"Tab"});
  play.then("then the first list", [&] {
    EXPECT_EQ(QApplication::focusWidget(), control<QListWidget>(*modalWithKeys<FrmHighRollers>(), "txtHSTSList"));
  });
  play.keys({"shift+Tab", "Return"});
  answerBox({"Escape"});  // "Are you sure you want to reset the high score lists?" No
  play.keys({"Escape"});
  play.waitUntil("the board again", [&] { return boardHasKeys(f); });
  EXPECT_TRUE(play.run()) << play.failure() << "\n" << play.trail();
}

}  // namespace
}  // namespace tp::test
