// The main window's keyboard map, driven by real key releases on the window:
// dice digits, roll and pass keys, undo, Escape and the F2 family, and a whole
// game played with the keyboard alone.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QTextBrowser>

#include "scores/day_number.h"
#include "settings/setting_keys.h"
#include "shell/dice_tray.h"
#include "shell/die_view.h"
#include "shell/frm_congrats.h"
#include "shell/frm_main.h"
#include "shell/frm_new_game.h"
#include "shell/game_flow.h"
#include "shell/help_viewer.h"
#include "shell/pip_button.h"
#include "shell/twips.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/dialog_script.h"
#include "support/gui_driver.h"
#include "support/library_windows.h"
#include "support/settings_file.h"
#include "support/show_count.h"

namespace tp::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Tests here follow one rhythm: script what the game will meet, send a key to the main window,
// then compare the game state with what the controls show. Scripted rolls, prompt answers and
// dialog steps have to be queued before the key that uses them, because the results are checked as
// soon as pressKey returns. Most tests start from this pair, Ann at index 0 and Bob at index 1, so
// a WhoTurn of 0 means Ann has the dice.
const GameSetup kAnnAndBob{{{"Ann", false, 0}, {"Bob", false, 0}}};

// Qt gives a keypad digit the same key code as the digit above the letters, so the modifiers have
// to travel with the key to tell them apart. The name goes into the failure trace to show which
// key of a loop failed.
struct Key {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* name;
};
constexpr Qt::KeyboardModifiers kPlain = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;

// Reads the kept dice from the tray on screen rather than from the game state. The result has six
// entries, with 0 for an empty place, so one kept 5 reads 5, 0, 0, 0, 0, 0.
std::vector<int> keptFaces(const FrmMain& main) {
  std::vector<int> faces;
  for (int k = 0; k < 6; ++k) faces.push_back(control<DiceTray>(main, "picTray2")->die(k)->face());
  return faces;
}

// Copies the flags into a vector so that they compare with, and print like, the expected lists.
// True means the die can still be set aside or rolled; false means it has been set aside.
std::vector<bool> inPlay(const GameState& s) { return std::vector<bool>(s.DiceInPlay.begin(), s.DiceInPlay.end()); }

// Keeps the order in which the prompts appeared and repeats equal titles, so a question asked
// twice shows up as two entries.
std::vector<std::string> titlesShown(const ScriptedPrompts& prompts) {
  std::vector<std::string> titles;
  for (const auto& shown : prompts.shown) titles.push_back(shown.title);
  return titles;
}

// With two equal dice that score singly, the key must take the one further left and leave the
// other. In 2 3 4 6 1 1 the 1 key clears the flag at index 4 and index 5 stays in play.
TEST(KeyboardMap, DigitKeysSetAsideTheFirstMatchingDieInPlay) {
  struct Case {
    std::vector<int> roll;  // as rolled; sorting is off
    Key key;
    // Indexed by the position in the roll, while keptAfter is indexed by the place in the kept
    // tray. Three 4s at positions 1, 2 and 4 therefore become kept places 0, 1 and 2.
    std::vector<bool> inPlayAfter;
    std::vector<int> keptAfter;
    // A single 5 counts 50 and a single 1 counts 100; three 4s make 400 and three 6s make 600.
    int32_t turnScore;
  };
  const Case cases[] = {
      {{5, 2, 3, 4, 5, 6}, {Qt::Key_5, kPlain, "5"}, {false, true, true, true, true, true}, {5, 0, 0, 0, 0, 0}, 50},
      {{2, 5, 3, 4, 5, 6},
       {Qt::Key_5, kKeypad, "keypad 5"},
       {true, false, true, true, true, true},
       {5, 0, 0, 0, 0, 0},
       50},
      {{2, 3, 1, 4, 6, 1}, {Qt::Key_1, kPlain, "1"}, {true, true, false, true, true, true}, {1, 0, 0, 0, 0, 0}, 100},
      {{2, 3, 4, 6, 1, 1},
       {Qt::Key_1, kKeypad, "keypad 1"},
       {true, true, true, true, false, true},
       {1, 0, 0, 0, 0, 0},
       100},
      // A die of three of a kind takes its whole group.
      {{2, 4, 4, 3, 4, 6}, {Qt::Key_4, kPlain, "4"}, {true, false, false, true, false, true}, {4, 4, 4, 0, 0, 0}, 400},
      {{6, 2, 6, 3, 6, 4},
       {Qt::Key_6, kKeypad, "keypad 6"},
       {false, true, false, true, false, true},
       {6, 6, 6, 0, 0, 0},
       600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key.name);
    // A fresh program for each case, so that no kept dice or turn score carry over from the one
    // before.
    AppFixture f;
    // Sorting would move the dice, and the positions in inPlayAfter would no longer match the roll
    // as written.
    f.settings().setSortDice(0);
    startGame(f, kAnnAndBob);
    FrmMain& main = f.mainWindow();
    nextPersonRollShows(f, c.roll);
    pressKey(main, Qt::Key_R);
    // Stops the case here if the first die is not the scripted one, since the checks that follow
    // would then fail for a misleading reason.
    ASSERT_EQ(f.state().DiceValue[0], c.roll[0]);

    pressKey(main, c.key.key, c.key.modifiers);
    EXPECT_EQ(inPlay(f.state()), c.inPlayAfter);
    EXPECT_EQ(keptFaces(main), c.keptAfter);
    EXPECT_EQ(f.state().TurnScore, c.turnScore);
    // The label is compared as well as the state, so a right score that never reaches the screen
    // still fails.
    EXPECT_EQ(control<QLabel>(main, "lblTurnScore")->text().toStdString(), std::to_string(c.turnScore));
  }
}

// The keys cover different reasons for doing nothing: a 3 and a pair of 6s are on the table but
// score nothing, no 1 was rolled, no die has a 7, and the plain 0 is not the keypad's roll key.
TEST(KeyboardMap, DigitOfADieThatScoresNothingOrIsNotThereSetsNothingAside) {
  AppFixture f;
  startGame(f, kAnnAndBob);
  FrmMain& main = f.mainWindow();
  // The 5 is needed. Without a scoring die the roll would be a farkle, the dice would pass to Bob,
  // and the keys would be tried on a different turn.
  nextPersonRollShows(f, {5, 2, 3, 4, 6, 6});
  pressKey(main, Qt::Key_R);
  const std::string before = describeGame(f);
  for (const Key& key :
       {Key{Qt::Key_3, kPlain, "3"}, Key{Qt::Key_6, kKeypad, "keypad 6"}, Key{Qt::Key_1, kPlain, "1, no such die"},
        Key{Qt::Key_7, kPlain, "7"}, Key{Qt::Key_0, kPlain, "0 above the letters"}}) {
    SCOPED_TRACE(key.name);
    pressKey(main, key.key, key.modifiers);
    EXPECT_EQ(describeGame(f), before);
  }
}

TEST(KeyboardMap, RollKeysRollOnlyWhileTheRollButtonIsEnabled) {
  for (const Key& key : {Key{Qt::Key_R, kPlain, "R"}, Key{Qt::Key_0, kKeypad, "keypad 0"}}) {
    SCOPED_TRACE(key.name);
    AppFixture f;
    FrmMain& main = f.mainWindow();
    // The generator's state shows whether a roll was drawn even when nothing on the board changes,
    // so it is compared before and after the key.
    const uint32_t generatorBefore = f.dice.generator().state();
    pressKey(main, key.key, key.modifiers);  // no game
    EXPECT_EQ(f.dice.generator().state(), generatorBefore);
    EXPECT_EQ(control<QLabel>(main, "lblStatus")->text(), " ");

    startGame(f, kAnnAndBob);
    nextPersonRollShows(f, {1, 2, 3, 4, 6, 6});
    pressKey(main, key.key, key.modifiers);
    EXPECT_EQ(control<QLabel>(main, "lblStatus")->text(), "Select Dice.");
    EXPECT_EQ(control<DiceTray>(main, "picTray1")->die(0)->face(), 1);
    // A roll leaves the Roll button disabled until a scoring die is set aside. That is the state
    // the second key press below has to meet.
    ASSERT_FALSE(control<PipButton>(main, "cmdRoll")->isEnabled());

    const std::string rolled = describeGame(f);
    // Taken after the accepted roll, so that only the refused press lies between the two readings.
    const uint32_t generatorAfterRoll = f.dice.generator().state();
    pressKey(main, key.key, key.modifiers);
    EXPECT_EQ(f.dice.generator().state(), generatorAfterRoll);
    EXPECT_EQ(describeGame(f), rolled);
  }
}

TEST(KeyboardMap, PassKeysPassOnlyWhileThePassButtonIsEnabled) {
  for (const Key& key : {Key{Qt::Key_P, kPlain, "P"}, Key{Qt::Key_Period, kKeypad, "keypad decimal point"}}) {
    SCOPED_TRACE(key.name);
    AppFixture f;
    startGame(f, kAnnAndBob);
    FrmMain& main = f.mainWindow();
    // Nothing has been rolled, so there is nothing to bank, and the pass key must leave the game
    // exactly as it was.
    const std::string atStart = describeGame(f);
    pressKey(main, key.key, key.modifiers);
    EXPECT_EQ(describeGame(f), atStart);

    nextPersonRollShows(f, {1, 1, 1, 2, 3, 4});
    pressKey(main, Qt::Key_R);
    // Sets aside all three 1s at once for 1000 points, which enables Pass. The pass key then moves
    // those 1000 to Ann's score and the turn to Bob.
    pressKey(main, Qt::Key_1);
    ASSERT_TRUE(control<PipButton>(main, "cmdPassDice")->isEnabled());
    pressKey(main, key.key, key.modifiers);
    EXPECT_EQ(f.state().Players[0].PlayerScore, 1000);
    EXPECT_EQ(f.state().WhoTurn, 1);
    EXPECT_EQ(control<QLabel>(main, "lblPlayer")->text(), "Bob");
    EXPECT_EQ(control<QLabel>(main, "lblStatus")->text(), "Roll the dice.");
  }
  // A plain full stop is no pass key.
  AppFixture f;
  // The same three 1s as in the loop above, so a pass would be possible here. The turn staying
  // with Ann is then due to the missing keypad modifier and not to a disabled button.
  startGame(f, kAnnAndBob);
  nextPersonRollShows(f, {1, 1, 1, 2, 3, 4});
  pressKey(f.mainWindow(), Qt::Key_R);
  pressKey(f.mainWindow(), Qt::Key_1);
  pressKey(f.mainWindow(), Qt::Key_Period);
  EXPECT_EQ(f.state().WhoTurn, 0);
}

// Undo reaches back to the start of the current roll, not of the turn. Ann keeps a 1 from the
// first roll, then a 1 and a 5 from the second, for 100 + 100 + 50 = 250. Backspace returns the
// last two together and leaves 100.
TEST(KeyboardMap, BackspaceTakesBackTheDiceOfTheCurrentRollAndASecondOneDoesNothing) {
  AppFixture f;
  startGame(f, kAnnAndBob);
  FrmMain& main = f.mainWindow();
  nextPersonRollShows(f, {1, 2, 3, 4, 6, 6});
  pressKey(main, Qt::Key_R);
  pressKey(main, Qt::Key_1);
  // Five faces, because one die is already set aside from the first roll.
  nextPersonRollShows(f, {1, 2, 3, 5, 6});
  pressKey(main, Qt::Key_R);
  pressKey(main, Qt::Key_1);
  pressKey(main, Qt::Key_5);
  ASSERT_EQ(f.state().TurnScore, 250);
  ASSERT_THAT(keptFaces(main), ElementsAre(1, 1, 5, 0, 0, 0));

  pressKey(main, Qt::Key_Backspace);
  EXPECT_THAT(keptFaces(main), ElementsAre(1, 0, 0, 0, 0, 0));
  EXPECT_EQ(f.state().TurnScore, 100);
  // The five dice of the second roll are in play again. The last place stays false for the 1 kept
  // from the first roll.
  EXPECT_THAT(inPlay(f.state()), ElementsAre(true, true, true, true, true, false));
  EXPECT_EQ(control<QLabel>(main, "lblStatus")->text(), "Select Dice. (Undo)");
  EXPECT_EQ(control<QLabel>(main, "lblTurnScore")->text(), "100");

  const std::string undone = describeGame(f);
  // With the current roll already whole, a second undo must not reach into the first roll and take
  // back its 1.
  pressKey(main, Qt::Key_Backspace);
  EXPECT_EQ(describeGame(f), undone);
}

TEST(KeyboardMap, EscapeDuringAGameAsksBeforeQuitting) {
  for (const MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
    SCOPED_TRACE(answer == MsgResult::Yes ? "Yes" : "No");
    AppFixture f;
    startGame(f, kAnnAndBob);
    FrmMain& main = f.mainWindow();
    nextPersonRollShows(f, {1, 2, 3, 4, 6, 6});
    pressKey(main, Qt::Key_R);
    const std::string before = describeGame(f);

    // Queued before Escape, because the question is asked and answered while the key is being
    // handled.
    f.prompts.answerNext(answer);
    pressKey(main, Qt::Key_Escape);
    ASSERT_EQ(f.prompts.shown.size(), 1u);
    EXPECT_EQ(f.prompts.shown[0].text, "Are you sure you want to quit the current game?");
    EXPECT_EQ(f.prompts.shown[0].title, "Quit?");
    EXPECT_EQ(f.prompts.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(f.prompts.shown[0].icon, MsgIcon::Question);
    // No has to leave the game untouched, down to the dice; Yes hides the window and sets
    // Quitting.
    if (answer == MsgResult::No) {
      EXPECT_TRUE(main.isVisible());
      EXPECT_FALSE(f.appState().Quitting);
      EXPECT_EQ(describeGame(f), before);
    } else {
      EXPECT_FALSE(main.isVisible());
      EXPECT_TRUE(f.appState().Quitting);
    }
  }
}

// The other window closes although the answer is No, so closing it does not depend on the game
// being given up.
TEST(KeyboardMap, EscapeClosesTheProgramsOtherWindowsEvenWhenTheGameGoesOn) {
  AppFixture f;
  startGame(f, kAnnAndBob);
  QWidget other;  // stands for any other window of the program
  other.setWindowTitle("Other");
  // It has to be visible first, or the check that Escape closed it would pass without proving
  // anything.
  other.show();
  f.prompts.answerNext(MsgResult::No);
  pressKey(f.mainWindow(), Qt::Key_Escape);
  EXPECT_FALSE(other.isVisible());
  EXPECT_TRUE(f.mainWindow().isVisible());
  EXPECT_EQ(f.state().WhoTurn, 0);
  // The scorepad is the board's: the game goes on with its scores in view.
  EXPECT_NE(libraryWindow("scorepad_win"), nullptr);
}

TEST(KeyboardMap, EscapeBetweenGamesEndsWithoutAQuestion) {
  AppFixture f;
  // No game has been started, so there is nothing to lose and the program ends at once.
  pressKey(f.mainWindow(), Qt::Key_Escape);
  EXPECT_THAT(f.prompts.shown, IsEmpty());
  EXPECT_TRUE(f.appState().Quitting);
  EXPECT_FALSE(f.mainWindow().isVisible());
}

TEST(KeyboardMap, F2AndCtrlShiftF2DuringAGameAskAndNoKeepsTheGame) {
  for (const Key& key :
       {Key{Qt::Key_F2, kPlain, "F2"}, Key{Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+F2"}}) {
    SCOPED_TRACE(key.name);
    AppFixture f;
    startGame(f, kAnnAndBob);
    FrmMain& main = f.mainWindow();
    nextPersonRollShows(f, {1, 2, 3, 4, 6, 6});
    pressKey(main, Qt::Key_R);
    pressKey(main, Qt::Key_1);
    const std::string before = describeGame(f);

    f.prompts.answerNext(MsgResult::No);
    // With no step scripted, finished() after the key confirms that refusing to quit did not go on
    // to a new game dialog.
    DialogScript dialogs;  // no dialog may show
    pressKey(main, key.key, key.modifiers);
    EXPECT_TRUE(dialogs.finished());
    EXPECT_THAT(titlesShown(f.prompts), ElementsAre("Quit?"));
    EXPECT_EQ(f.prompts.shown[0].text, "Are you sure you want to quit the current game?");
    EXPECT_EQ(describeGame(f), before);
    EXPECT_EQ(f.appState().DialogAnswer, DialogAnswer::None);
  }
}

// The settings are changed after the game has started, so the restart must use what is saved at
// that moment. Three players with new names and a target of 10000 cannot be mistaken for Ann and
// Bob's game.
TEST(KeyboardMap, ShiftF2RestartsWithTheSavedSetupWithoutAsking) {
  AppFixture f;
  startGame(f, kAnnAndBob);
  FrmMain& main = f.mainWindow();
  nextPersonRollShows(f, {1, 2, 3, 4, 6, 6});
  pressKey(main, Qt::Key_R);
  pressKey(main, Qt::Key_1);
  // The saved setup differs from the game in progress.
  const std::string sep = "\xC2\xA4";
  // Writes to the settings in the user data folder directly, not through the running program's
  // settings object.
  const auto write = [&](std::string_view key, const std::string& value) {
    writeSettingByHand(f.userData(), key, value);
  };
  write(keys::defNumPlayers, "3");
  // Each list has eight entries, each closed by the separator, the UTF-8 bytes of the currency
  // sign. With the player count at 3, the first three entries are the ones checked below; the rest
  // are fillers.
  write(keys::defPlayerNameString,
        "Red" + sep + "Blue" + sep + "Gold" + sep + "~" + sep + "~" + sep + "~" + sep + "~" + sep + "~" + sep);
  write(keys::defPlayerIsCompString,
        "False" + sep + "True" + sep + "True" + sep + "~" + sep + "~" + sep + "~" + sep + "~" + sep + "~" + sep);
  write(keys::defPlayerStyleString,
        "00" + sep + "5" + sep + "0" + sep + "33" + sep + "44" + sep + "55" + sep + "66" + sep + "77" + sep);
  write(keys::PlayToScore.key, "10000");

  DialogScript dialogs;  // the dialog plays at once: nothing waits
  // Nor is it shown: shown and hidden at once, it would keep the keyboard from the board.
  ShowCount shows(f.flow().newGameDialog());
  pressKey(main, Qt::Key_F2, Qt::ShiftModifier);
  EXPECT_TRUE(dialogs.finished());
  EXPECT_EQ(shows.shown, 0);
  EXPECT_THAT(f.prompts.shown, IsEmpty());
  const GameState& s = f.state();
  EXPECT_EQ(f.appState().DialogAnswer, DialogAnswer::None);
  ASSERT_EQ(s.NumPlayers, 3);
  EXPECT_EQ(s.Players[0].PlayerName, "Red");
  EXPECT_EQ(s.Players[1].PlayerName, "Blue");
  EXPECT_TRUE(s.Players[1].PlayerIsComputer);
  EXPECT_EQ(s.Players[1].PlayerStyle, static_cast<uint8_t>(ComputerStyle::Genius));
  EXPECT_EQ(s.Players[2].PlayerName, "Gold");
  EXPECT_EQ(s.PlayToScore, 10000);
  EXPECT_EQ(s.WhoTurn, 0);
  // The 1 set aside before the restart, worth 100, must be gone from both the turn score and the
  // kept tray.
  EXPECT_EQ(s.TurnScore, 0);
  EXPECT_THAT(keptFaces(main), ElementsAre(0, 0, 0, 0, 0, 0));
  EXPECT_TRUE(control<PipButton>(main, "cmdRoll")->isEnabled());
  EXPECT_FALSE(control<PipButton>(main, "cmdPassDice")->isEnabled());
  EXPECT_FALSE(control<PipButton>(main, "ARCmdNewGame")->isVisible());
  EXPECT_EQ(control<QLabel>(main, "lblPlayer")->text(), "Red");
  EXPECT_FALSE(f.flow().newGameDialog()->isVisible());
}

// Follows an abandoned game through Yes and then Cancel. The board must look empty and ignore the
// playing keys, while the state still counts as a game in progress for the next F2.
TEST(KeyboardMap, YesToQuitThenCancelLeavesNoDiceAndTheNextF2AsksAgain) {
  AppFixture f;
  f.settings().setNoHS(todayDayNumber());
  startGame(f, kAnnAndBob);
  FrmMain& main = f.mainWindow();
  nextPersonRollShows(f, {1, 1, 1, 2, 3, 4});
  pressKey(main, Qt::Key_R);
  pressKey(main, Qt::Key_1);
  // A second roll and its 5 set aside: the divider parts the kept dice, a
  // marker stands over the 1 still in play, and both Roll and Pass are enabled.
  nextPersonRollShows(f, {1, 2, 5});
  pressKey(main, Qt::Key_R);
  pressKey(main, Qt::Key_5);
  ASSERT_TRUE(control<QLabel>(main, "pctDivider")->isVisible());
  ASSERT_TRUE(markers(main)[0]->isVisible());
  ASSERT_TRUE(control<PipButton>(main, "cmdRoll")->isEnabled());
  ASSERT_TRUE(control<PipButton>(main, "cmdPassDice")->isEnabled());

  DialogScript dialogs;
  // The step runs while the dialog is open, inside the F2 key press, so these checks see the board
  // before Cancel has had an effect.
  dialogs.then<FrmNewGame>([&](FrmNewGame& d) {
    // Behind the dialog the board already has its no-game look.
    EXPECT_TRUE(control<PipButton>(main, "ARCmdNewGame")->isVisible());
    EXPECT_FALSE(control<PipButton>(main, "cmdRoll")->isVisible());
    click(control<PipButton>(d, "cmdCancel"));
  });
  f.prompts.answerNext(MsgResult::Yes);
  pressKey(main, Qt::Key_F2);
  EXPECT_TRUE(dialogs.finished());

  EXPECT_TRUE(control<PipButton>(main, "ARCmdNewGame")->isVisible());
  EXPECT_FALSE(control<PipButton>(main, "cmdRoll")->isVisible());
  EXPECT_FALSE(control<PipButton>(main, "cmdRoll")->isEnabled());
  EXPECT_FALSE(control<PipButton>(main, "cmdPassDice")->isVisible());
  // Face 0 is an empty place; both trays must be cleared, the dice in play as well as the kept
  // ones.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(control<DiceTray>(main, "picTray1")->die(i)->face(), 0);
    EXPECT_EQ(control<DiceTray>(main, "picTray2")->die(i)->face(), 0);
  }
  EXPECT_FALSE(control<DiceTray>(main, "picTray1")->isEnabled());
  EXPECT_FALSE(control<DiceTray>(main, "picTray2")->isEnabled());
  EXPECT_FALSE(control<QLabel>(main, "pctDivider")->isVisible());
  for (const QLabel* marker : markers(main)) EXPECT_FALSE(marker->isVisible());
  EXPECT_EQ(control<QLabel>(main, "lblStatus")->text(), "");
  EXPECT_EQ(control<QLabel>(main, "lblPlayer")->text(), "");
  EXPECT_EQ(control<QLabel>(main, "lblTurnScore")->text(), "");

  // No key plays on in the abandoned game behind the "New Game" button.
  const std::string abandoned = describeGame(f);
  // The keys are checked twice over: the description catches a changed game, the generator catches
  // a roll that was drawn.
  const uint32_t generator = f.dice.generator().state();
  for (Qt::Key key : {Qt::Key_P, Qt::Key_R, Qt::Key_1, Qt::Key_Backspace}) pressKey(main, key);
  EXPECT_EQ(describeGame(f), abandoned);
  EXPECT_EQ(f.dice.generator().state(), generator);
  // The turn stood at 1000 + 50 = 1050 when the game was abandoned, and none of it may reach Ann's
  // score.
  EXPECT_EQ(f.state().Players[0].PlayerScore, 0);

  // The game's row still holds the turn: the next F2 asks once more.
  EXPECT_EQ(f.state().WhoTurn, 0);
  f.prompts.answerNext(MsgResult::No);
  pressKey(main, Qt::Key_F2);
  EXPECT_THAT(titlesShown(f.prompts), ElementsAre("Quit?", "Quit?"));
  // Still finished after the second F2: the No kept the new game dialog from opening again.
  EXPECT_TRUE(dialogs.finished());
}

TEST(KeyboardMap, ANewGameAfterAbandoningTheLastRoundPutsTheStatusLineBack) {
  AppFixture f;
  f.settings().setNoHS(todayDayNumber());
  startGame(f, kAnnAndBob);
  FrmMain& main = f.mainWindow();
  // Set by hand to reach the last round in one turn: three 1s bring 4500 to 5500, past the 5000
  // needed to go out.
  f.state().Players[0].PlayerScore = 4500;
  nextPersonRollShows(f, {1, 1, 1, 2, 3, 4});
  pressKey(main, Qt::Key_R);
  pressKey(main, Qt::Key_1);
  pressKey(main, Qt::Key_P);
  ASSERT_TRUE(control<QLabel>(main, "lblLastRoll")->isVisible());
  // The last roll label moves the status line up by 180 twips, from 4620 to 4440. The new game
  // must undo that move as well as hide the label.
  ASSERT_EQ(control<QLabel>(main, "lblStatus")->y(), tw(4620 - 180));

  DialogScript dialogs;
  // The dialog is answered with Play, so this path goes straight from the abandoned last round
  // into a new game.
  dialogs.then<FrmNewGame>([&](FrmNewGame& d) { click(control<PipButton>(d, "cmdPlay")); });
  pressKey(main, Qt::Key_F2);  // "Quit?" answered Yes
  EXPECT_TRUE(dialogs.finished());
  EXPECT_FALSE(control<QLabel>(main, "lblLastRoll")->isVisible());
  EXPECT_EQ(control<QLabel>(main, "lblStatus")->y(), tw(4620));
  // If the player who went out were carried over, the new game would begin in its last round.
  EXPECT_EQ(f.state().WentOutPlayer, kNoPlayer);
  EXPECT_EQ(f.state().Players[0].PlayerScore, 0);
}

// Ann and Bob play a whole game to 5000 with the keyboard alone.
// Without a mouse: F1 opens the help, F10 and Alt+G the Game menu, Alt+H the
// Help menu, H shows and hides the coach (Alt+H does not).
TEST(KeyboardMap, TheMenusTheHelpAndTheCoachHaveKeys) {
  AppFixture f;
  startGame(f, kAnnAndBob);
  FrmMain& main = f.mainWindow();
  auto* gameMenu = control<QMenu>(main, "mnuGame");
  auto* helpMenu = control<QMenu>(main, "mnuHelpMe");
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // The menu this key must open; the loop takes the other one as the menu that must stay shut.
    QMenu* opens;
  } menuKeys[] = {{"F10", Qt::Key_F10, kPlain, gameMenu},
                  {"Alt+G", Qt::Key_G, Qt::AltModifier, gameMenu},
                  {"Alt+H", Qt::Key_H, Qt::AltModifier, helpMenu}};
  for (const auto& k : menuKeys) {
    SCOPED_TRACE(k.name);
    pressKey(main, k.key, k.modifiers);
    EXPECT_TRUE(k.opens->isVisible());
    EXPECT_FALSE((k.opens == gameMenu ? helpMenu : gameMenu)->isVisible());
    // Matters most for Alt+H, which shares its letter with the coach key.
    EXPECT_FALSE(f.mainWindow().sidePanels().coachShown());
    // F10 and Alt+G open the same menu. Left open, it would let Alt+G pass without doing anything,
    // and would then fail the Alt+H case, which expects it shut.
    k.opens->hide();
  }
  // One key both shows and hides the coach, so it is pressed twice.
  pressKey(main, Qt::Key_H);
  EXPECT_TRUE(f.mainWindow().sidePanels().coachShown());
  pressKey(main, Qt::Key_H);
  EXPECT_FALSE(f.mainWindow().sidePanels().coachShown());

  pressKey(main, Qt::Key_F1);
  HelpViewer& help = f.helpViewer();
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(help.browser()->source().fileName(), "Overview.htm");
  help.close();
}

// One continuous game, so each score builds on the one before. It mixes letter keys, plain digits
// and keypad keys, and covers a pass, a farkle, hot dice, going out, the last roll and the end of
// the program.
TEST(KeyboardMap, AWholeGamePlaysToItsLastRoundWithTheKeyboardAlone) {
  AppFixture f;
  f.settings().setNoHS(todayDayNumber());
  startGame(f, kAnnAndBob);
  FrmMain& main = f.mainWindow();
  // A reference, not a copy, so each check sees the state as the latest key left it.
  const GameState& s = f.state();

  // Ann: three 1s, then pass (P does nothing before there is something to bank).
  pressKey(main, Qt::Key_P);
  EXPECT_EQ(s.WhoTurn, 0);
  nextPersonRollShows(f, {1, 1, 1, 2, 3, 4});
  pressKey(main, Qt::Key_R);
  EXPECT_EQ(control<QLabel>(main, "lblStatus")->text(), "Select Dice.");
  pressKey(main, Qt::Key_1);
  EXPECT_EQ(control<QLabel>(main, "lblStatus")->text(), "Roll or pass the dice.");
  pressKey(main, Qt::Key_P);
  EXPECT_EQ(s.Players[0].PlayerScore, 1000);
  EXPECT_EQ(control<QLabel>(main, "lblPlayer")->text(), "Bob");

  // Bob farkles: the dice pass by themselves.
  nextPersonRollShows(f, {2, 3, 3, 4, 6, 6});
  pressKey(main, Qt::Key_R);
  // No pass key was pressed: the farkle alone ends Bob's turn with nothing and brings the dice
  // back to Ann.
  EXPECT_EQ(s.WhoTurn, 0);
  EXPECT_EQ(s.Players[1].PlayerScore, 0);
  EXPECT_EQ(control<QLabel>(main, "lblStatus")->text(), "Roll the dice.");

  // Ann: six 6s, hot dice, a 5, and she goes out with 5850.
  nextPersonRollShows(f, {6, 6, 6, 6, 6, 6});
  pressKey(main, Qt::Key_0, Qt::KeypadModifier);
  // One press takes all six 6s, worth 4800. With no die left in play Ann may not bank them, so the
  // P below must do nothing and she has to roll six fresh dice.
  pressKey(main, Qt::Key_6, Qt::KeypadModifier);
  EXPECT_EQ(control<QLabel>(main, "lblStatus")->text(), "All dice score - You must roll.");
  EXPECT_FALSE(control<PipButton>(main, "cmdPassDice")->isEnabled());
  pressKey(main, Qt::Key_P);
  EXPECT_EQ(s.WhoTurn, 0);
  nextPersonRollShows(f, {2, 3, 4, 5, 6, 6});
  pressKey(main, Qt::Key_R);
  pressKey(main, Qt::Key_5);
  // 4800 for the six 6s plus 50 for the 5. Added to the 1000 from her first turn, this gives the
  // 5850 she goes out with.
  EXPECT_EQ(s.TurnScore, 4850);
  pressKey(main, Qt::Key_Period, Qt::KeypadModifier);
  EXPECT_EQ(s.Players[0].PlayerScore, 5850);
  EXPECT_EQ(s.WentOutPlayer, 0);
  ASSERT_FALSE(f.prompts.shown.empty());
  EXPECT_EQ(f.prompts.shown.back().text,
            "Ann has gone out.  Everybody else gets one more roll to try and beat 5850 points.");
  EXPECT_TRUE(control<QLabel>(main, "lblLastRoll")->isVisible());
  // 5900 is 50 above Ann's 5850, so drawing level is not enough to win.
  EXPECT_EQ(control<QLabel>(main, "lblLastRoll")->text(), "(Last Roll - Need 5900 To Win)");
  EXPECT_EQ(control<QLabel>(main, "lblStatus")->y(), tw(4620 - 180));

  // Bob's last roll: six 1s, hot dice, a 1, and he passes with 8100.
  nextPersonRollShows(f, {1, 1, 1, 1, 1, 1});
  pressKey(main, Qt::Key_R);
  pressKey(main, Qt::Key_1);
  nextPersonRollShows(f, {1, 2, 3, 4, 6, 6});
  pressKey(main, Qt::Key_R);
  pressKey(main, Qt::Key_1);
  // Six 1s count 8000 and the single 1 adds 100.
  EXPECT_EQ(s.TurnScore, 8100);

  DialogScript dialogs;
  // Scripted before the pass, since Bob's last turn ends the game and the congratulations open
  // within that key press.
  dialogs.then<FrmCongrats>([&](FrmCongrats& d) {
    EXPECT_EQ(d.windowTitle(), "Congratulations Bob !!!");
    EXPECT_EQ(control<QLabel>(d, "lblWinner")->text(), "* Bob *");
    click(control<PipButton>(d, "cmdQuit"));
  });
  // Earlier messages, such as the one about Ann going out, are already in the list, so the count
  // is compared rather than expecting it to be empty.
  const size_t promptsBefore = f.prompts.shown.size();
  pressKey(main, Qt::Key_P);
  EXPECT_TRUE(dialogs.finished());
  EXPECT_EQ(s.WinnerIndex, 1);
  EXPECT_EQ(s.Players[1].PlayerScore, 8100);
  // "Quit" ends the program without asking.
  EXPECT_EQ(f.prompts.shown.size(), promptsBefore);
  EXPECT_TRUE(f.appState().Quitting);
  EXPECT_FALSE(main.isVisible());
  EXPECT_EQ(f.highScores().lstHSTS[0],
            "Bob\xC2\xA4"
            "8100");
  // This is Ann's best single turn, 4850, and not her final score of 5850.
  EXPECT_EQ(f.highScores().lstHSTS[1],
            "Ann\xC2\xA4"
            "4850");
  // The winning margin: 8100 - 5850 = 2250.
  EXPECT_EQ(f.highScores().lstBMoV[0],
            "Bob\xC2\xA4"
            "2250");
}

}  // namespace
}  // namespace tp::test
