/*
 * Works the windows through simulated mouse and key events, so the controls' own handlers run as
 * they do for a player. startGame queues the filling of the dialog before it clicks the button
 * that opens it. The roll helpers seed the game's die generator instead, and describeGame reads
 * both the state and the widgets.
 */
#include "support/gui_driver.h"
#include "support/controls.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <sstream>

#include "shell/dice_tray.h"
#include "shell/die_view.h"
#include "shell/frm_main.h"
#include "shell/frm_new_game.h"
#include "shell/pip_button.h"
#include "support/app_fixture.h"
#include "support/dialog_script.h"
#include "support/dice_script.h"

namespace tp::test {

void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

void pressKey(FrmMain& main, Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(&main, key, modifiers); }

// Typing replaces the selected text, but typing nothing would leave the old name in place, so an
// empty name needs Backspace.
void typeName(QLineEdit* box, const std::string& text) {
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  if (text.empty())
    QTest::keyClick(box, Qt::Key_Backspace);
  else
    QTest::keyClicks(box, QString::fromStdString(text));
}

// Home makes the result independent of the entry selected before; position 3 then ends on the
// fourth entry.
void chooseStyle(QComboBox* list, int position) {
  QTest::keyClick(list, Qt::Key_Home);
  for (int i = 0; i < position; ++i) QTest::keyClick(list, Qt::Key_Down);
}

void fillNewGameDialog(FrmNewGame& d, const GameSetup& setup) {
  const int rows = static_cast<int>(setup.seats.size());
  // The row of options counts from 0, so three seats click optNumPlayers2, while onePlayer clicks
  // optNumPlayers0 however many seats are given.
  click(controlAt<QRadioButton>(d, "optNumPlayers", static_cast<size_t>(setup.onePlayer ? 0 : rows - 1)));
  for (int i = 0; i < rows; ++i) {
    const auto row = static_cast<size_t>(i);
    const SeatSetup& seat = setup.seats[row];
    // The fixed opponent's name and computer box are left alone.
    if (setup.onePlayer && i == 1) {
      chooseStyle(controlAt<QComboBox>(d, "cboStyle", row), seat.style);
      continue;
    }
    typeName(controlAt<QLineEdit>(d, "TxtPlayerName", row), seat.name);
    // A click toggles the box, so it is clicked only when it differs from the wanted value. This
    // comes before the style, which is chosen for computer seats alone.
    if (controlAt<QCheckBox>(d, "chkComputer", row)->isChecked() != seat.computer)
      click(controlAt<QCheckBox>(d, "chkComputer", row));
    if (seat.computer) chooseStyle(controlAt<QComboBox>(d, "cboStyle", row), seat.style);
  }
  click(controlAt<QRadioButton>(d, "optPlayTo", setup.playTo10000 ? 1 : 0));
  click(controlAt<QRadioButton>(d, "optBreakIn", setup.breakIn1000 ? 1 : 0));
}

void startGame(AppFixture& f, const GameSetup& setup) {
  DialogScript dialogs;
  dialogs.then<FrmNewGame>([&](FrmNewGame& d) {
    fillNewGameDialog(d, setup);
    click(control<PipButton>(d, "cmdPlay"));
  });
  // This click returns only after the dialog has closed, so the script above has to be in place
  // first.
  click(control<PipButton>(f.mainWindow(), "ARCmdNewGame"));
  EXPECT_TRUE(dialogs.finished());
}

// Visibility and enabled flags print as 0 or 1, a star marks a die in play, and a computer player
// of style 3 with no points reads "Cy(c3)=0".
std::string describeGame(AppFixture& f) {
  const GameState& s = f.state();
  const FrmMain& m = f.mainWindow();
  std::ostringstream out;
  out << "players " << int(s.NumPlayers) << ":";
  for (int i = 0; i < s.NumPlayers; ++i) {
    const PlayerRow& p = s.Players[static_cast<size_t>(i)];
    out << " " << p.PlayerName << (p.PlayerIsComputer ? "(c" + std::to_string(p.PlayerStyle) + ")" : "") << "="
        << p.PlayerScore;
  }
  out << "\nto " << s.PlayToScore << "/" << s.BreakInScore << " turn " << int(s.WhoTurn) << " score " << s.TurnScore
      << " phase " << static_cast<int>(s.TurnPhase) << " out " << int(s.WentOutPlayer) << " ended " << s.GameEnded
      << "\nrolling row:";
  for (int i = 0; i < 6; ++i) {
    out << " " << control<DiceTray>(m, "picTray1")->die(i)->face() << (s.DiceInPlay[static_cast<size_t>(i)] ? "*" : "");
  }
  out << "\nkept row:";
  for (int i = 0; i < 6; ++i) out << " " << control<DiceTray>(m, "picTray2")->die(i)->face();
  out << "\nroll " << control<PipButton>(m, "cmdRoll")->isVisible() << control<PipButton>(m, "cmdRoll")->isEnabled()
      << " pass " << control<PipButton>(m, "cmdPassDice")->isVisible()
      << control<PipButton>(m, "cmdPassDice")->isEnabled() << " new game "
      << control<PipButton>(m, "ARCmdNewGame")->isVisible() << " trays "
      << control<DiceTray>(m, "picTray1")->isEnabled() << control<DiceTray>(m, "picTray2")->isEnabled() << "\nstatus '"
      << control<QLabel>(m, "lblStatus")->text().toStdString() << "' player '"
      << control<QLabel>(m, "lblPlayer")->text().toStdString() << "' turn score '"
      << control<QLabel>(m, "lblTurnScore")->text().toStdString() << "' last roll "
      << control<QLabel>(m, "lblLastRoll")->isVisible() << " '"
      << control<QLabel>(m, "lblLastRoll")->text().toStdString() << "'";
  return out.str();
}

void nextPersonRollShows(AppFixture& f, const std::vector<int>& faces) {
  // Six dice take 5 frames of 6 draws, so the seed lies 30 draws before the wanted faces. Call
  // this right before the roll, because any other draw in between shifts the result. An empty list
  // or more than six faces throws.
  f.dice.generator().seed(stateForFaces(faces, personRollDraws(static_cast<int>(faces.size()))));
}

void nextQuickRollShows(AppFixture& f, const std::vector<int>& faces) {
  // Without an animation the first draw is already a final face, so nothing is stepped back.
  f.dice.generator().seed(stateForFaces(faces, 0));
}

}  // namespace tp::test
