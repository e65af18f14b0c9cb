// An evening of play through the X server, as a player at the keyboard has
// it: several games in a row, joined by Same Game, Shift+F2 and Different
// Game, with Escape answered No and at last Yes, keys typed fast all along.
// After every restart the board has the keyboard: R rolls, the digits set
// dice aside and P passes, and the scorepad lists the players of the game.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

#include "game/person_input.h"
#include "scores/day_number.h"
#include "scores/high_score_file.h"
#include "settings/setting_keys.h"
#include "shell/frm_congrats.h"
#include "shell/frm_main.h"
#include "shell/frm_new_game.h"
#include "shell/pip_button.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/gui_driver.h"
#include "support/input_script.h"
#include "support/keyboard_holder.h"
#include "support/library_windows.h"
#include "support/modal_watch.h"
#include "support/x_input.h"

namespace tp::test {
namespace {

using namespace std::chrono_literals;

// The evening: its program with real pauses and real boxes, and the script of what the player does.
class Evening {
 public:
  Evening() {
    f.settings().setSortDice(0);
    f.settings().setComputerSpeed(2);
    // The lists' "view them now?" question stays away; the name box does not.
    f.settings().setNoHS(todayDayNumber());
  }

  // A person's whole turn by keys typed fast: the roll shows `faces`, the keys follow at once.
  void turn(int seat, const std::vector<int>& faces, const QStringList& keys) {
    play.waitUntil("seat " + std::to_string(seat) + " to roll", [this, seat] { return personToRoll(f, seat); });
    play.then("the roll shows the planned faces", [this, faces] { nextPersonRollShows(f, faces); });
    play.keys(keys);
  }
  // The message box titled `title` gets `keys` once it has the keyboard.
  void answerBox(const QString& title, const QStringList& keys) {
    play.waitUntil("the box \"" + title.toStdString() + "\"", [this, title] {
      const auto* box = modalWithKeys<QMessageBox>();
      return box && box->windowTitle() == title;
    });
    play.keys(keys);
  }
  // Escape when `seat` is to roll, "Quit?" answered No by its own Escape: the game goes on untouched.
  void escapeAndStay(int seat) {
    auto before = std::make_shared<std::string>();
    play.waitUntil("seat " + std::to_string(seat) + " to roll", [this, seat] { return personToRoll(f, seat); });
    play.then("note the game", [this, before] { *before = describeGame(f); });
    play.keys({"Escape"});
    answerBox("Quit?", {"Escape"});
    play.waitUntil("the box gone", [this] { return boardHasKeys(f); });
    play.then("the game is as it was", [this, before] {
      EXPECT_EQ(describeGame(f), *before);
      EXPECT_TRUE(main.isVisible());
      EXPECT_FALSE(f.appState().Quitting);
      EXPECT_NE(libraryWindow("scorepad_win"), nullptr) << "Escape took the scorepad away";
    });
  }
  // The game's players, by name, and what the scorepad lists: one line per player, all at 0.
  // The screen is saved as `shot`.
  void expectNewGameOf(const std::vector<std::string>& names, const std::string& when, const QString& shot) {
    play.waitUntil(when + ": the new game waits for its first roll", [this] { return personToRoll(f, 0); });
    play.then(when + ": players and scorepad", [this, names, when, shot] {
      saveScreen(shot);
      SCOPED_TRACE(when);
      std::vector<std::string> players;
      for (int i = 0; i < s.NumPlayers; ++i) players.push_back(s.Players[static_cast<size_t>(i)].PlayerName);
      EXPECT_EQ(players, names);
      QWidget* pad = libraryWindow("scorepad_win");
      ASSERT_NE(pad, nullptr);
      QStringList rows = pad->accessibleDescription().split('\n').mid(2);
      QStringList expected;
      for (const std::string& name : names) expected << QString::fromStdString(name) + ": 0";
      EXPECT_EQ(rows, expected);
      EXPECT_EQ(QApplication::focusWidget(), &main) << "the keyboard's focus is not the board's";
    });
  }
  // The scorepad on screen, beside the main window and clear of it (on the
  // tests' 1280 x 1024 screen at scale 1 there is room for both).
  void expectScorepadClear(const std::string& when) {
    play.wait(300ms);  // the window manager places the widened window
    play.then(when + ": the scorepad is clear of the board", [this, when] {
      SCOPED_TRACE(when);
      const QWidget* pad = libraryWindow("scorepad_win");
      ASSERT_NE(pad, nullptr);
      const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
      EXPECT_TRUE(area.contains(pad->frameGeometry()));
      EXPECT_TRUE(area.contains(main.frameGeometry()));
      if (main.frameGeometry().width() + 5 + pad->width() <= area.width()) {
        EXPECT_FALSE(pad->frameGeometry().intersects(main.frameGeometry()));
      }
    });
  }
  // The congratulations window: Escape does nothing, then `button` is clicked.
  void congratulate(const std::string& winner, const char* button, const QString& shot) {
    play.waitUntil("the congratulations", [this] { return modalWithKeys<FrmCongrats>() != nullptr; });
    play.keys({"Escape"});
    play.wait(300ms);
    play.then("Escape left the window up", [this, winner] {
      auto* congrats = qobject_cast<FrmCongrats*>(QApplication::activeModalWidget());
      ASSERT_NE(congrats, nullptr);
      EXPECT_TRUE(congrats->isVisible());
      EXPECT_EQ(congrats->windowTitle().toStdString(), "Congratulations " + winner + " !!!");
    });
    play.then("the screen", [shot] { saveScreen(shot); });
    play.click("a button of the congratulations", [button]() -> QWidget* {
      auto* congrats = qobject_cast<FrmCongrats*>(QApplication::activeModalWidget());
      return congrats ? control<PipButton>(*congrats, button) : nullptr;
    });
  }

  AppFixture f{
      {}, AppFixture::Start::Returning, AppFixture::Welcome::Counted, RealParts{.pauses = true, .prompts = true}};
  FrmMain& main = f.mainWindow();
  GameState& s = f.state();
  InputScript play;
};

// The rolls of the evening. Sorting is off: the dice lie as listed.
const std::vector<int> kThreeOnesAndAFive = {1, 1, 1, 5, 2, 3};  // 1 then 5: 1050
const std::vector<int> kThreeFives = {5, 5, 5, 2, 3, 4};         // 5: 500
const std::vector<int> kSixOnes = {1, 1, 1, 1, 1, 1};            // 1: 8000, and all six roll again
const std::vector<int> kAOneAmongNothing = {1, 2, 3, 4, 6, 6};   // 1: 100

TEST(Evening, ThreeGamesInARowByKeysJoinedBySameGameShiftF2AndDifferentGame) {
  REQUIRE_X_SERVER();
  Evening e;
  InputScript& play = e.play;
  GameState& s = e.s;
  ASSERT_TRUE(waitUntilActive(&e.main));
  ModalWatch modals(60s);

  // The first game: set up in the dialog F2 opens, played by Enter.
  play.keys({"F2"});
  play.waitUntil("the new-game dialog", [&] { return modalWithKeys<FrmNewGame>() != nullptr; });
  play.then("Ann, the Moron Cy and Cara", [&] {
    auto* dialog = modalWithKeys<FrmNewGame>();
    ASSERT_NE(dialog, nullptr);
    fillNewGameDialog(*dialog, {{{"Ann", false, 0}, {"Cy", true, 6}, {"Cara", false, 0}}});
    control<PipButton>(*dialog, "cmdPlay")->setFocus();
  });
  play.keys({"Return"});
  e.expectNewGameOf({"Ann", "Cy", "Cara"}, "the first game", "evening_1_first_game");
  e.turn(0, kThreeOnesAndAFive, {"r", "1", "5", "p"});
  e.turn(2, kThreeFives, {"r", "5", "p"});
  play.then("Ann and Cara banked", [&] {
    EXPECT_EQ(s.Players[0].PlayerScore, 1050);
    EXPECT_EQ(s.Players[2].PlayerScore, 500);
  });
  e.escapeAndStay(0);
  // Ann nears the target (the evening has no time for twenty turns), then goes out by keys.
  play.waitUntil("Ann to roll", [&] { return personToRoll(e.f, 0); });
  play.then("Ann at 4500", [&] { s.Players[0].PlayerScore = 4500; });
  e.turn(0, kThreeOnesAndAFive, {"r", "1", "5", "p"});
  e.answerBox("Tumblepip", {"Return"});  // "Ann has gone out. ..."
  e.turn(2, kAOneAmongNothing, {"r", "1", "p"});
  e.congratulate("Ann", "cmdSameGame", "evening_1_won");

  // The second game: Same Game, the same players.
  e.expectNewGameOf({"Ann", "Cy", "Cara"}, "after Same Game", "evening_2_same_game");
  e.turn(0, kThreeOnesAndAFive, {"r", "1", "5", "p"});
  play.then("Ann banked", [&] { EXPECT_EQ(s.Players[0].PlayerScore, 1050); });
  e.escapeAndStay(2);
  // The coach and the options panel, opened in the game, keep the scorepad in view.
  play.keys({"h"});
  play.waitUntil("the coach", [&] { return e.f.mainWindow().sidePanels().coachShown(); });
  e.answerBox("Coach", {"Return"});  // a coached game stays out of the lists, it says, once
  e.expectScorepadClear("the coach open");
  play.then("the screen", [] { saveScreen("evening_2_coach"); });
  e.turn(2, kThreeFives, {"r", "5", "p"});
  play.then("Cara banked", [&] { EXPECT_EQ(s.Players[2].PlayerScore, 500); });
  play.keys({"h"});
  play.waitUntil("no coach", [&] { return !e.f.mainWindow().sidePanels().coachShown(); });
  play.click("Options", [&] { return control<PipButton>(e.main, "cmdOptions"); });
  play.waitUntil("the options panel", [&] { return e.f.appState().OptionsOpen; });
  e.expectScorepadClear("the options panel open");
  play.keys({"Escape"});
  play.waitUntil("the options panel gone", [&] { return !e.f.appState().OptionsOpen; });
  e.expectScorepadClear("the options panel closed");
  // Shift+F2 in the middle of Ann's turn: the saved setup (none saved: Player1 against the computer).
  play.waitUntil("Ann to roll", [&] { return personToRoll(e.f, 0); });
  play.then("a roll to break off", [&] { nextPersonRollShows(e.f, kAOneAmongNothing); });
  play.keys({"r", "1"});
  play.pressAndRelease({"+Shift_L", "+F2", "-F2", "-Shift_L"});

  // The third game, played to its end by keys alone.
  e.expectNewGameOf({"Player1", "Computer"}, "after Shift+F2", "evening_3_shift_f2");
  e.turn(0, kSixOnes, {"r", "1"});
  play.waitUntil("all six roll again", [&] {
    return boardHasKeys(e.f) && s.TurnPhase == Phase::r && s.TurnScore == 8000 && e.f.board().rollEnabled();
  });
  play.then("the roll after", [&] {
    saveScreen("evening_3_six_ones_kept");
    nextPersonRollShows(e.f, kAOneAmongNothing);
  });
  play.keys({"r", "1", "p"});
  // 8100 in one turn enters the list: the name is asked once, for both lists of the game.
  play.waitUntil("the name box", [&] { return modalWithKeys<QInputDialog>() != nullptr; });
  play.keys({"ctrl+a", "A", "n", "n", "a", "space", "L", "o", "n", "g", "e", "r", "n", "a", "m", "Return"}, 10);
  e.answerBox("Tumblepip", {"Return"});  // "Player1 has gone out. ..."
  e.congratulate("Player1", "cmdDifferentGame", "evening_4_won");
  play.then("both lists name the player as given, asked once", [&] {
    EXPECT_EQ(e.f.highScores().lstHSTS[0],
              "Anna Longernam\xC2\xA4"
              "8100");
    const auto& whoopins = e.f.highScores().lstBMoV;
    EXPECT_TRUE(std::any_of(whoopins.begin(), whoopins.end(),
                            [](const std::string& entry) { return entryName(entry) == "Anna Longernam"; }));
    EXPECT_EQ(modals.titles.count("Way To Go !!!"), 1);
  });

  // Different Game: the dialog from the saved setup, played by Enter.
  play.waitUntil("the new-game dialog", [&] { return modalWithKeys<FrmNewGame>() != nullptr; });
  play.then("it holds the saved setup", [&] {
    const auto* dialog = modalWithKeys<FrmNewGame>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(controlAt<QLineEdit>(*dialog, "TxtPlayerName", 0)->text(), "Player1");
    EXPECT_EQ(controlAt<QLineEdit>(*dialog, "TxtPlayerName", 1)->text(), "Computer");
  });
  play.keys({"Return"});
  e.expectNewGameOf({"Player1", "Computer"}, "after Different Game", "evening_5_different_game");
  e.turn(0, kThreeOnesAndAFive, {"r", "1", "5", "p"});
  play.then("Player1 banked", [&] { EXPECT_EQ(s.Players[0].PlayerScore, 1050); });
  // The evening ends: Escape, and Yes this time.
  play.waitUntil("Player1 to roll", [&] { return personToRoll(e.f, 0); });
  play.keys({"Escape"});
  e.answerBox("Quit?", {"Return"});
  play.waitUntil("the program ends", [&] { return !e.main.isVisible(); });

  EXPECT_TRUE(play.run(std::chrono::minutes(3))) << play.failure() << "\nafter:\n" << play.trail();
  EXPECT_TRUE(e.f.appState().Quitting);
}

}  // namespace
}  // namespace tp::test
