// The new-game dialog: its rows, the player-count and computer-box rules, Play
// and Cancel, the saved setup in the settings file, and damaged saved setups.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "settings/setting_keys.h"
#include "shell/frm_main.h"
#include "shell/frm_new_game.h"
#include "shell/game_flow.h"
#include "shell/pip_button.h"
#include "shell/twips.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/dialog_script.h"
#include "support/error_capture.h"
#include "support/gui_driver.h"
#include "support/ini_lines.h"
#include "support/settings_file.h"

namespace tp::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Opens the new-game dialog from the main window, works its controls and checks three results:
// what the rows show, what reaches the game state, and which lines land in the settings file. A
// setup is saved as lists with one field per row, so many tests write or expect such lists and
// then open the dialog again to see them restored. Play copies the setup into the game and hides
// the dialog, while Cancel discards the dialog and starts nothing. The damaged setups skip the
// main window and call the dialog's load and activate steps directly.
const std::string kSep = "\xC2\xA4";  // "¤"

// Puts a separator after each field, the last one included: {"a", "b"} becomes "a¤b¤". Lists
// stored without the closing separator have to be spelled out by hand.
std::string rowList(std::initializer_list<const char*> fields) {
  std::string text;
  for (const char* f : fields) text += std::string(f) + kSep;
  return text;
}

// Rows count from 0. The text is read whether or not the row is visible or enabled.
std::string name(const FrmNewGame& d, int row) {
  return controlAt<QLineEdit>(d, "TxtPlayerName", static_cast<size_t>(row))->text().toStdString();
}
// Also works on a hidden list, which lets the tests check the style kept behind a row that belongs
// to a human player.
std::string style(const FrmNewGame& d, int row) {
  return controlAt<QComboBox>(d, "cboStyle", static_cast<size_t>(row))->currentText().toStdString();
}
// What a row of the dialog shows: hidden rows show nothing.
bool rowShown(const FrmNewGame& d, int row) {
  // Qt reports a control as visible only while its window is shown too, so this answer means
  // something only while the dialog is open.
  return controlAt<QLineEdit>(d, "TxtPlayerName", static_cast<size_t>(row))->isVisible();
}

// Opens the dialog with the main window's "New Game" button and runs `inDialog` in it.
void withDialog(AppFixture& f, const std::function<void(FrmNewGame&)>& inDialog) {
  // The handler is queued before the click, because the dialog is answered while the click is
  // still being handled. Each handler passed in ends by pressing Play or Cancel. Play hides the
  // "New Game" button, so tests that open the dialog twice leave it with Cancel the first time.
  DialogScript dialogs;
  dialogs.then<FrmNewGame>(inDialog);
  click(control<PipButton>(f.mainWindow(), "ARCmdNewGame"));
  EXPECT_TRUE(dialogs.finished());
}

TEST(NewGameDialog, FirstRunOffersPlayer1AgainstTheComputerAndStoresTheRowListDefaults) {
  AppFixture f;
  withDialog(f, [&](FrmNewGame& d) {
    EXPECT_EQ(d.windowTitle(), " Start New Game - Tumblepip");
    EXPECT_TRUE(controlAt<QRadioButton>(d, "optNumPlayers", 0)->isChecked());
    EXPECT_TRUE(controlAt<QRadioButton>(d, "optPlayTo", 0)->isChecked());
    EXPECT_TRUE(controlAt<QRadioButton>(d, "optBreakIn", 0)->isChecked());
    EXPECT_EQ(name(d, 0), "Player1");
    EXPECT_TRUE(controlAt<QLineEdit>(d, "TxtPlayerName", 0)->isEnabled());
    EXPECT_FALSE(controlAt<QCheckBox>(d, "chkComputer", 0)->isChecked());
    EXPECT_FALSE(controlAt<QComboBox>(d, "cboStyle", 0)->isVisible());
    EXPECT_EQ(name(d, 1), "Computer");
    EXPECT_FALSE(controlAt<QLineEdit>(d, "TxtPlayerName", 1)->isEnabled());
    EXPECT_TRUE(controlAt<QCheckBox>(d, "chkComputer", 1)->isChecked());
    EXPECT_FALSE(controlAt<QCheckBox>(d, "chkComputer", 1)->isEnabled());
    EXPECT_TRUE(controlAt<QComboBox>(d, "cboStyle", 1)->isVisible());
    EXPECT_TRUE(controlAt<QComboBox>(d, "cboStyle", 1)->isEnabled());
    EXPECT_EQ(style(d, 1), "Normal");
    for (int row = 2; row < 8; ++row) EXPECT_FALSE(rowShown(d, row)) << "row " << row;
    EXPECT_EQ(d.focusWidget(), control<PipButton>(d, "cmdPlay"));
    // 1550 twips below the main window's top edge.
    EXPECT_EQ(d.y(), f.mainWindow().y() + tw(1550));
    click(control<PipButton>(d, "cmdCancel"));
  });
  // The dialog was cancelled, so the lists found here were written by opening it and not by a
  // save.
  const std::string ini = f.settingsText();
  // The default names end without a separator, unlike the two lists below, so rowList cannot build
  // this line.
  EXPECT_THAT(keyLines(ini, "defPlayerNameString"),
              ElementsAre("defPlayerNameString=Player1" + kSep + "Player2" + kSep + "Player3" + kSep + "Player4" +
                          kSep + "Player5" + kSep + "Player6" + kSep + "Player7" + kSep + "Player8"));
  EXPECT_THAT(keyLines(ini, "defPlayerIsCompString"),
              ElementsAre("defPlayerIsCompString=" +
                          rowList({"False", "True", "True", "True", "True", "True", "True", "True"})));
  // The key is looked up with a capital S but stands in the file with a small one, so the search
  // has to ignore case.
  EXPECT_THAT(keyLines(ini, "defPlayerStyleString"),
              ElementsAre("defPlayerstyleString=" + rowList({"00", "0", "22", "33", "44", "55", "66", "77"})));
  // The player count's default is not written back.
  EXPECT_THAT(keyLines(ini, "defNumPlayers"), ::testing::IsEmpty());
}

TEST(NewGameDialog, ChoosingAPlayerCountResetsEveryRowAndSizesTheDialog) {
  AppFixture f;
  // Dialog height in twips by the option chosen, before the 60 twips added.
  struct Case {
    int option;
    int twips;
  };
  // Each row beyond the second adds 360 twips, for example 3435 + 360 = 3795 for three players.
  // Option 0 comes last because it is already chosen when the dialog opens; at the end it also
  // checks the step from eight rows back to two.
  const Case cases[] = {{1, 3435}, {2, 3795}, {3, 4155}, {4, 4515}, {5, 4875}, {6, 5235}, {7, 5595}, {0, 3435}};
  withDialog(f, [&](FrmNewGame& d) {
    for (const Case& c : cases) {
      SCOPED_TRACE("option " + std::to_string(c.option));
      // Something typed and ticked before the count changes.
      typeName(controlAt<QLineEdit>(d, "TxtPlayerName", 0), "Zed");
      // A click toggles the box, so it is clicked only when clear. Otherwise the row could already
      // look reset before the count changes.
      if (!controlAt<QCheckBox>(d, "chkComputer", 0)->isChecked()) click(controlAt<QCheckBox>(d, "chkComputer", 0));
      click(controlAt<QRadioButton>(d, "optNumPlayers", static_cast<size_t>(c.option)));

      // With option 0 the count is 1 while the dialog is open; the second player is added only
      // when Play starts the game.
      EXPECT_EQ(f.state().NumPlayers, c.option + 1);
      EXPECT_EQ(d.height(), tw(c.twips + 60));
      // One player still needs two rows, the second being the computer opponent.
      const int rows = c.option == 0 ? 2 : c.option + 1;
      for (int row = 0; row < 8; ++row) {
        const auto r = static_cast<size_t>(row);
        EXPECT_EQ(rowShown(d, row), row < rows) << "row " << row;
        EXPECT_EQ(controlAt<QCheckBox>(d, "chkComputer", r)->isVisible(), row < rows) << "row " << row;
        // Only visibility is checked for hidden rows; what they contain is left open.
        if (row >= rows) continue;
        // Only the opponent's row in a one-player setup is ticked and locked. In larger setups
        // each shown row goes back to a human player with an editable name.
        const bool opponent = c.option == 0 && row == 1;
        EXPECT_EQ(name(d, row), opponent ? "Computer" : "Player" + std::to_string(row + 1));
        EXPECT_EQ(controlAt<QCheckBox>(d, "chkComputer", r)->isChecked(), opponent) << "row " << row;
        EXPECT_EQ(controlAt<QCheckBox>(d, "chkComputer", r)->isEnabled(), !opponent) << "row " << row;
        EXPECT_EQ(controlAt<QLineEdit>(d, "TxtPlayerName", r)->isEnabled(), !opponent) << "row " << row;
        EXPECT_EQ(controlAt<QComboBox>(d, "cboStyle", r)->isVisible(), opponent) << "row " << row;
        EXPECT_EQ(style(d, row), "Normal");
      }
    }
    click(control<PipButton>(d, "cmdCancel"));
  });
}

TEST(NewGameDialog, TickingAComputerBoxShowsItsStyleListAndClearingHidesIt) {
  AppFixture f;
  withDialog(f, [&](FrmNewGame& d) {
    // Option 2 means three players, so row 2 is the last row shown.
    click(controlAt<QRadioButton>(d, "optNumPlayers", 2));
    click(controlAt<QCheckBox>(d, "chkComputer", 2));
    EXPECT_TRUE(controlAt<QComboBox>(d, "cboStyle", 2)->isVisible());
    EXPECT_TRUE(controlAt<QComboBox>(d, "cboStyle", 2)->isEnabled());
    // Ticking row 2 must leave the style lists of other rows alone.
    EXPECT_FALSE(controlAt<QComboBox>(d, "cboStyle", 1)->isVisible());
    click(controlAt<QCheckBox>(d, "chkComputer", 2));
    EXPECT_FALSE(controlAt<QComboBox>(d, "cboStyle", 2)->isVisible());
    EXPECT_FALSE(controlAt<QComboBox>(d, "cboStyle", 2)->isEnabled());
    click(control<PipButton>(d, "cmdCancel"));
  });
}

TEST(NewGameDialog, ANameBoxSelectsItsWholeTextWhenItGainsTheFocus) {
  AppFixture f;
  withDialog(f, [&](FrmNewGame& d) {
    QLineEdit* box = controlAt<QLineEdit>(d, "TxtPlayerName", 0);
    // Clears any earlier selection, so the one found below must come from the click that gives the
    // box the focus.
    box->deselect();
    click(box);
    // Lets events still waiting after the click run before the selection is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), "Player1");
    click(control<PipButton>(d, "cmdCancel"));
  });
}

TEST(NewGameDialog, PlayAcceptsEmptyAndRepeatedNames) {
  AppFixture f;
  withDialog(f, [&](FrmNewGame& d) {
    // The dialog neither rejects nor replaces these names: the empty one and both copies of "A"
    // must reach the game state unchanged.
    fillNewGameDialog(d, {{{"", false, 0}, {"A", false, 0}, {"A", false, 0}}});
    click(control<PipButton>(d, "cmdPlay"));
  });
  const GameState& s = f.state();
  ASSERT_EQ(s.NumPlayers, 3);
  EXPECT_EQ(s.Players[0].PlayerName, "");
  EXPECT_EQ(s.Players[1].PlayerName, "A");
  EXPECT_EQ(s.Players[2].PlayerName, "A");
  EXPECT_EQ(s.WhoTurn, 0);
}

// The longest names the boxes take show whole beside "Current Player:", inside the board.
TEST(NewGameDialog, TheLongestNamesShowWholeOnTheBoard) {
  AppFixture f;
  withDialog(f, [&](FrmNewGame& d) {
    // Both names use up the 14 characters a box accepts. The second is made of wide letters, so it
    // tests the width as well as the count.
    fillNewGameDialog(d, {{{"Anna Longernam", false, 0}, {"WWWWWWWWWWWWWW", false, 0}}});
    EXPECT_EQ(controlAt<QLineEdit>(d, "TxtPlayerName", 0)->text(), "Anna Longernam");
    click(control<PipButton>(d, "cmdPlay"));
  });
  FrmMain& main = f.mainWindow();
  const auto* name = control<QLabel>(main, "lblPlayer");
  const auto* board = control<QWidget>(main, "picGameTray");
  for (const char* player : {"Anna Longernam", "WWWWWWWWWWWWWW"}) {
    SCOPED_TRACE(player);
    // Set directly on the board, so the second name can be measured without playing on to that
    // player's turn.
    f.board().setPlayerName(player);
    EXPECT_EQ(name->text(), player);
    EXPECT_LE(QFontMetrics(name->font()).horizontalAdvance(name->text()), name->width());
    // right() is the last column inside the label, hence the comparison with width - 1.
    EXPECT_LE(name->geometry().right(), board->width() - 1);
    // Keeps the name from being made to fit by shrinking the font below 8 points.
    EXPECT_GE(name->font().pointSizeF(), 8.0);
  }
}

TEST(NewGameDialog, PlayWithOnePlayerStartsATwoPlayerGameAgainstTheComputer) {
  AppFixture f;
  withDialog(f, [&](FrmNewGame& d) {
    typeName(controlAt<QLineEdit>(d, "TxtPlayerName", 0), "Ann");
    // Position 3 in the list is the Simple style, which is checked in the game state below.
    chooseStyle(controlAt<QComboBox>(d, "cboStyle", 1), 3);
    click(control<PipButton>(d, "cmdPlay"));
  });
  const GameState& s = f.state();
  FrmMain& main = f.mainWindow();
  // The setup was for one player, yet the game has two seats: the computer opponent counts as a
  // player once the game starts.
  ASSERT_EQ(s.NumPlayers, 2);
  EXPECT_EQ(s.Players[0].PlayerName, "Ann");
  EXPECT_FALSE(s.Players[0].PlayerIsComputer);
  EXPECT_EQ(s.Players[1].PlayerName, "Computer");
  EXPECT_TRUE(s.Players[1].PlayerIsComputer);
  EXPECT_EQ(s.Players[1].PlayerStyle, static_cast<uint8_t>(ComputerStyle::Simple));
  EXPECT_EQ(s.WhoTurn, 0);
  EXPECT_EQ(s.PlayToScore, 5000);
  EXPECT_EQ(s.BreakInScore, 500);
  EXPECT_FALSE(control<PipButton>(main, "ARCmdNewGame")->isVisible());
  EXPECT_TRUE(control<PipButton>(main, "cmdRoll")->isVisible());
  EXPECT_TRUE(control<PipButton>(main, "cmdRoll")->isEnabled());
  EXPECT_TRUE(control<PipButton>(main, "cmdPassDice")->isVisible());
  // There is nothing to pass before the first roll, so the button is shown but disabled.
  EXPECT_FALSE(control<PipButton>(main, "cmdPassDice")->isEnabled());
  EXPECT_EQ(control<QLabel>(main, "lblStatus")->text(), "Roll the dice.");
  EXPECT_EQ(control<QLabel>(main, "lblPlayer")->text(), "Ann");
  EXPECT_EQ(control<QLabel>(main, "lblTurnScore")->text(), "0");
  // The dialog stays loaded, hidden, for a "Same Game".
  ASSERT_NE(f.flow().newGameDialog(), nullptr);
  EXPECT_FALSE(f.flow().newGameDialog()->isVisible());
}

TEST(NewGameDialog, AllComputerSeatsAreQuestionedAndNoLeavesEverythingAsItWas) {
  AppFixture f;
  FrmMain& main = f.mainWindow();
  DialogScript dialogs;
  dialogs.then<FrmNewGame>([&](FrmNewGame& d) {
    click(controlAt<QRadioButton>(d, "optNumPlayers", 1));
    click(controlAt<QCheckBox>(d, "chkComputer", 0));
    click(controlAt<QCheckBox>(d, "chkComputer", 1));
    // The answer has to be queued before Play is clicked, since the question is asked during that
    // click.
    f.prompts.answerNext(MsgResult::No);
    click(control<PipButton>(d, "cmdPlay"));
    ASSERT_EQ(f.prompts.shown.size(), 1u);
    EXPECT_EQ(f.prompts.shown[0].text, "All players are set to Computer control, is this really what you want?");
    EXPECT_EQ(f.prompts.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(f.prompts.shown[0].icon, MsgIcon::None);
  });
  // Answering No leaves the dialog open, so the script meets it a second time. The tick made by
  // the first handler must still be there.
  dialogs.then<FrmNewGame>([&](FrmNewGame& d) {
    // Still open and waiting, nothing started.
    EXPECT_EQ(f.state().WhoTurn, kNoPlayer);
    EXPECT_TRUE(control<PipButton>(main, "ARCmdNewGame")->isVisible());
    EXPECT_FALSE(control<PipButton>(main, "cmdRoll")->isVisible());
    EXPECT_TRUE(controlAt<QCheckBox>(d, "chkComputer", 0)->isChecked());
    click(control<PipButton>(d, "cmdCancel"));
  });
  click(control<PipButton>(main, "ARCmdNewGame"));
  EXPECT_TRUE(dialogs.finished());
}

TEST(NewGameDialog, CancelLeavesTheMainWindowWaitingForANewGame) {
  AppFixture f;
  FrmMain& main = f.mainWindow();
  withDialog(f, [&](FrmNewGame& d) { click(control<PipButton>(d, "cmdCancel")); });
  // Cancel drops the dialog altogether, whereas Play keeps it loaded but hidden.
  EXPECT_EQ(f.flow().newGameDialog(), nullptr);
  EXPECT_TRUE(control<PipButton>(main, "ARCmdNewGame")->isVisible());
  EXPECT_FALSE(control<PipButton>(main, "cmdRoll")->isEnabled());
  EXPECT_EQ(f.state().WhoTurn, kNoPlayer);
}

TEST(NewGameDialog, SavedSetupIsStoredAsRowListsAndRestoredWhenTheDialogOpensAgain) {
  AppFixture f;
  // Three players with a mix of human and computer seats, and both score options away from their
  // defaults, so a restored value cannot be mistaken for a default.
  const GameSetup redBlueGold{
      {{"Red", false, 0}, {"Blue", true, 5}, {"Gold", true, 0}}, false, /*playTo10000=*/true, /*breakIn1000=*/true};
  withDialog(f, [&](FrmNewGame& d) {
    fillNewGameDialog(d, redBlueGold);
    const QString caption = control<PipButton>(d, "cmdSetDefault")->text();
    click(control<PipButton>(d, "cmdSetDefault"));
    // Compares only the caption before and after the click; it must end up as it began.
    EXPECT_EQ(control<PipButton>(d, "cmdSetDefault")->text(), caption);
    EXPECT_TRUE(d.isVisible());  // saving keeps the dialog open
    click(control<PipButton>(d, "cmdCancel"));
  });
  // One save asks the pacer for two pauses of 400. A further pause anywhere in the dialog would
  // fail this check.
  EXPECT_THAT(f.pacer.pauses, ElementsAre(400, 400));

  const std::string ini = f.settingsText();
  EXPECT_THAT(keyLines(ini, "defNumPlayers"), ElementsAre("defNumPlayers=3"));
  // Rows beyond the player count are stored as "~" in the names and computer flags, so each list
  // still has eight fields.
  EXPECT_THAT(keyLines(ini, "defPlayerNameString"),
              ElementsAre("defPlayerNameString=" + rowList({"Red", "Blue", "Gold", "~", "~", "~", "~", "~"})));
  EXPECT_THAT(keyLines(ini, "defPlayerIsCompString"),
              ElementsAre("defPlayerIsCompString=" + rowList({"False", "True", "True", "~", "~", "~", "~", "~"})));
  // The key keeps the spelling it was first written with.
  EXPECT_THAT(keyLines(ini, "defPlayerStyleString"),
              ElementsAre("defPlayerstyleString=" + rowList({"00", "5", "0", "33", "44", "55", "66", "77"})));
  EXPECT_THAT(keyLines(ini, "defPlayToScore"), ElementsAre("defPlayToScore=10000"));
  EXPECT_THAT(keyLines(ini, "defBreakInScore"), ElementsAre("defBreakInScore=1000"));

  withDialog(f, [&](FrmNewGame& d) {
    EXPECT_TRUE(controlAt<QRadioButton>(d, "optNumPlayers", 2)->isChecked());
    EXPECT_TRUE(controlAt<QRadioButton>(d, "optPlayTo", 1)->isChecked());
    EXPECT_TRUE(controlAt<QRadioButton>(d, "optBreakIn", 1)->isChecked());
    EXPECT_EQ(name(d, 0), "Red");
    EXPECT_EQ(name(d, 1), "Blue");
    EXPECT_EQ(name(d, 2), "Gold");
    EXPECT_FALSE(controlAt<QCheckBox>(d, "chkComputer", 0)->isChecked());
    EXPECT_TRUE(controlAt<QCheckBox>(d, "chkComputer", 1)->isChecked());
    EXPECT_TRUE(controlAt<QCheckBox>(d, "chkComputer", 2)->isChecked());
    EXPECT_FALSE(controlAt<QComboBox>(d, "cboStyle", 0)->isVisible());
    EXPECT_EQ(style(d, 1), "Genius");
    EXPECT_EQ(style(d, 2), "Normal");
    for (int row = 3; row < 8; ++row) EXPECT_FALSE(rowShown(d, row)) << "row " << row;
    // Plays the restored setup without touching it, so the values below come from the settings
    // file by way of the dialog.
    click(control<PipButton>(d, "cmdPlay"));
  });
  const GameState& s = f.state();
  ASSERT_EQ(s.NumPlayers, 3);
  EXPECT_EQ(s.PlayToScore, 10000);
  EXPECT_EQ(s.BreakInScore, 1000);
  EXPECT_EQ(s.Players[1].PlayerStyle, static_cast<uint8_t>(ComputerStyle::Genius));
  EXPECT_EQ(s.Players[2].PlayerStyle, static_cast<uint8_t>(ComputerStyle::Normal));
}

TEST(NewGameDialog, OnePlayerSetupStoresTheOpponentsStyleInPlaceOfRowOne) {
  AppFixture f;
  withDialog(f, [&](FrmNewGame& d) {
    // The opponent's name is left empty here because that row is fixed to "Computer" in a
    // one-player setup.
    fillNewGameDialog(d, {{{"Ann", false, 0}, {"", true, 2}}, /*onePlayer=*/true});
    click(control<PipButton>(d, "cmdSetDefault"));
    click(control<PipButton>(d, "cmdCancel"));
  });
  const std::string ini = f.settingsText();
  EXPECT_THAT(keyLines(ini, "defNumPlayers"), ElementsAre("defNumPlayers=1"));
  // Only Ann's name is stored. The opponent's row is saved as "~", and the dialog supplies
  // "Computer" again when it reopens.
  EXPECT_THAT(keyLines(ini, "defPlayerNameString"),
              ElementsAre("defPlayerNameString=" + rowList({"Ann", "~", "~", "~", "~", "~", "~", "~"})));
  // The opponent's style 2 goes into the second field, where a larger setup keeps the style of its
  // second player.
  EXPECT_THAT(keyLines(ini, "defPlayerStyleString"),
              ElementsAre("defPlayerstyleString=" + rowList({"00", "2", "22", "33", "44", "55", "66", "77"})));

  withDialog(f, [&](FrmNewGame& d) {
    EXPECT_TRUE(controlAt<QRadioButton>(d, "optNumPlayers", 0)->isChecked());
    EXPECT_EQ(name(d, 0), "Ann");
    EXPECT_EQ(name(d, 1), "Computer");
    EXPECT_EQ(style(d, 1), "Fearless");
    click(control<PipButton>(d, "cmdCancel"));
  });
}

TEST(NewGameDialog, ExpertIsTheEighthStyleAndItsSetupSavesAndRestores) {
  AppFixture f;
  withDialog(f, [&](FrmNewGame& d) {
    // Stops here if the list is shorter, because the entries at positions 6 and 7 are read next.
    ASSERT_EQ(controlAt<QComboBox>(d, "cboStyle", 1)->count(), 8);
    EXPECT_EQ(controlAt<QComboBox>(d, "cboStyle", 1)->itemText(6).toStdString(), "Moron");
    EXPECT_EQ(controlAt<QComboBox>(d, "cboStyle", 1)->itemText(7).toStdString(), "Expert");
    fillNewGameDialog(d, {{{"Ann", false, 0}, {"", true, 7}}, /*onePlayer=*/true});
    click(control<PipButton>(d, "cmdSetDefault"));
    click(control<PipButton>(d, "cmdCancel"));
  });
  EXPECT_THAT(keyLines(f.settingsText(), "defPlayerStyleString"),
              ElementsAre("defPlayerstyleString=" + rowList({"00", "7", "22", "33", "44", "55", "66", "77"})));
  withDialog(f, [&](FrmNewGame& d) {
    EXPECT_EQ(style(d, 1), "Expert");
    click(control<PipButton>(d, "cmdPlay"));
  });
  EXPECT_EQ(f.state().Players[1].PlayerStyle, static_cast<uint8_t>(ComputerStyle::Expert));
}

TEST(NewGameDialog, APlayerCountThatIsNotANumberCountsAsOne) {
  AppFixture f;
  // The settings are written before the dialog opens, since it reads them while opening.
  writeSettingByHand(f.userData(), keys::defNumPlayers, "many");
  writeSettingByHand(f.userData(), keys::defPlayerNameString, rowList({"Ann", "Bob", "Cy", "~", "~", "~", "~", "~"}));
  writeSettingByHand(f.userData(), keys::defPlayerIsCompString,
                     rowList({"False", "True", "True", "~", "~", "~", "~", "~"}));
  // As a one-player setup, only Ann and the second style field are used: "6" gives Moron, while
  // Bob, Cy and the "4" have no effect.
  writeSettingByHand(f.userData(), keys::defPlayerStyleString, rowList({"00", "6", "4", "33", "44", "55", "66", "77"}));
  withDialog(f, [&](FrmNewGame& d) {
    EXPECT_TRUE(controlAt<QRadioButton>(d, "optNumPlayers", 0)->isChecked());
    EXPECT_EQ(name(d, 0), "Ann");
    EXPECT_EQ(name(d, 1), "Computer");
    EXPECT_EQ(style(d, 1), "Moron");
    EXPECT_FALSE(rowShown(d, 2));
    click(control<PipButton>(d, "cmdCancel"));
  });
}

TEST(NewGameDialog, DamagedSavedSetupEndsInTheErrorRoutineOfActivation) {
  // One saved setup, given as the raw text of its four settings; "what" names the damage in a
  // failure message.
  struct Case {
    const char* what;
    std::string count, names, computers, styles;
  };
  // Usable lists for three players. Most cases swap in one damaged value, so a failure points at
  // that value. Style positions run from 0 to 7, which puts 8 and -1 just outside, and the short
  // lists hold two fields where three are needed.
  const std::string names3 = rowList({"Ann", "Bob", "Cy", "~", "~", "~", "~", "~"});
  const std::string comps3 = rowList({"False", "True", "True", "~", "~", "~", "~", "~"});
  const std::string styles3 = rowList({"00", "1", "2", "33", "44", "55", "66", "77"});
  const Case cases[] = {
      {"no players", "0", names3, comps3, styles3},
      {"nine players", "9", names3, comps3, styles3},
      {"style position 8", "3", names3, comps3, rowList({"00", "8", "2", "33", "44", "55", "66", "77"})},
      {"negative style position", "3", names3, comps3, rowList({"00", "1", "-1", "33", "44", "55", "66", "77"})},
      {"style not a number", "3", names3, comps3, rowList({"00", "x", "2", "33", "44", "55", "66", "77"})},
      {"too few names", "3", "Ann" + kSep + "Bob", comps3, styles3},
      {"too few computer flags", "3", names3, "False" + kSep + "True", styles3},
      {"too few styles", "3", names3, comps3, "00" + kSep + "1"},
      {"one player without the opponent's style", "1", names3, comps3, "00"},
  };
  AppFixture f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All four settings are written again for each case, because the cases share one fixture and
    // would otherwise inherit the damage of the case before.
    writeSettingByHand(f.userData(), keys::defNumPlayers, c.count);
    writeSettingByHand(f.userData(), keys::defPlayerNameString, c.names);
    writeSettingByHand(f.userData(), keys::defPlayerIsCompString, c.computers);
    writeSettingByHand(f.userData(), keys::defPlayerStyleString, c.styles);
    // Built directly, without the main window's button, so that the two steps can be called one by
    // one.
    FrmNewGame dialog(f.mainWindow(), f.state(), f.settings(), f.prompts, f.pacer);
    // Has to come before Form_Activate, and stays outside the capture so that the report covers
    // activation alone.
    dialog.Form_Load();
    CapturedErrors errors;
    const std::string report = errors.reportOf([&] { dialog.Form_Activate(); });
    // The stack must begin with Form_Activate, which shows that the error was reported by that
    // routine and not by one it calls.
    EXPECT_THAT(report, HasSubstr("  Call Stack: frmNewGame.Form_Activate(")) << report;
  }
}

TEST(NewGameDialog, NameBoxesRefuseTheListSeparatorAndLineBreaks) {
  AppFixture f;
  withDialog(f, [&](FrmNewGame& d) {
    QLineEdit* box = controlAt<QLineEdit>(d, "TxtPlayerName", 0);
    // The literal is split because a hex escape takes in all the hex digits that follow, so the
    // "b" would otherwise become part of \xA4.
    typeName(box,
             "Ro\xC2\xA4"
             "b");
    // Only the separator is dropped and the letters around it stay. Inside a stored name it would
    // split one field into two and shift the rows after it.
    EXPECT_EQ(box->text().toStdString(), "Rob");

    // Pasted text with line breaks or the separator does not get in.
    for (const QString& pasted : {QString("Tom\nJo"), QString("Tom\rJo"), QString::fromUtf8("Tom\xC2\xA4Jo")}) {
      QGuiApplication::clipboard()->setText(pasted);
      // Selects the whole text first, so that the paste replaces it instead of adding to it.
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
      // Accepts either outcome, the paste refused as a whole or taken without the unwanted
      // characters, as long as none of them ends up in the box.
      EXPECT_FALSE(box->text().contains(QChar(0xA4)) || box->text().contains('\n') || box->text().contains('\r'))
          << box->text().toStdString();
    }
    // At most 14 characters.
    typeName(box, "Abcdefghijklmnopqrst");
    // Twenty letters are typed and the box stops after the fourteenth, "n".
    EXPECT_EQ(box->text().toStdString(), "Abcdefghijklmn");
    click(control<PipButton>(d, "cmdCancel"));
  });
}

}  // namespace
}  // namespace tp::test
