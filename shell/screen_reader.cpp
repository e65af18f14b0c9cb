#include "shell/screen_reader.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include "shell/dice_tray.h"
#include "shell/die_view.h"
#include "shell/frm_main.h"
#include "shell/game_area.h"
#include "shell/pip_button.h"

namespace tp {

namespace {
constexpr int kKeptRowFirst = 10;
const char* const kFaceWords[] = {"one", "two", "three", "four", "five", "six"};
}  // namespace

QString dieAccessibleName(int index, int face) {
  const bool kept = index >= kKeptRowFirst;
  const int place = (kept ? index - kKeptRowFirst : index) + 1;
  const QString die = (kept ? QStringLiteral("Kept die %1: ") : QStringLiteral("Die %1: ")).arg(place);
  if (face < 1 || face > 6) return die + "no die";
  return die + kFaceWords[face - 1] + (kept ? ", kept" : ", in play");
}

QString turnScoreAccessibleName(const QString& score) { return "Score this turn: " + score; }

QString playerAccessibleName(const QString& player) { return "Current player: " + player; }

void describeMainWindow(FrmMain& w) {
  w.setAccessibleName("Tumblepip");
  w.setAccessibleDescription("The dice board");
  w.picGameTray->setAccessibleName("Board");
  w.picTray1->setAccessibleName("Rolling dice");
  w.picTray1->setAccessibleDescription("The dice of this roll; click a scoring die or press its number to set it aside");
  w.picTray2->setAccessibleName("Dice set aside");
  w.picTray2->setAccessibleDescription("The dice set aside this turn");
  for (DiceTray* tray : {w.picTray1, w.picTray2}) {
    for (int slot = 0; slot < 6; ++slot) {
      DieView* die = tray->die(slot);
      die->setAccessibleName(dieAccessibleName(die->index(), die->face()));
      die->setAccessibleDescription(tray == w.picTray1 ? "Click to set this die aside" : "Set aside this turn");
    }
  }
  for (QLabel* marker : w.picMarker) {
    marker->setAccessibleName("Scores");
    marker->setAccessibleDescription("The die below scores");
  }
  w.pctDivider->setAccessibleName("Divider");
  w.pctDivider->setAccessibleDescription("Dice to the left were set aside before the last roll");

  const struct {
    QWidget* control;
    const char* description;
  } described[] = {
      {w.lblMnuGame, "Opens the Game menu: new game, options, exit"},
      {w.lblMnuHelp, "Opens the Help menu: how to play, help, welcome window, updates, about"},
      {w.cmdRoll, "Rolls the dice in play (R)"},
      {w.cmdPassDice, "Banks this turn's score and passes the dice (P)"},
      {w.ARCmdNewGame, "Starts a new game (F2)"},
      {w.cmdOptions, "Dice set, background, text colour and sounds"},
      {w.cmdHighRollers, "The best turns and the biggest wins"},
      {w.cmdExit, "Quits Tumblepip (Esc)"},
      {w.lblStatus, "Status line"},
      {w.lblLastRoll, "The last roll"},
      {w.lblPlayer, "Whose turn it is"},
      {w.lblTurnScore, "Points of this turn so far"},
  };
  for (const auto& [control, description] : described) control->setAccessibleDescription(description);
  // Named by their captions, the status line by its text; these two carry their caption too.
  w.lblPlayer->setAccessibleName(playerAccessibleName(w.lblPlayer->text()));
  w.lblTurnScore->setAccessibleName(turnScoreAccessibleName(w.lblTurnScore->text()));
  w.mnuGame->setAccessibleName("Game");
  w.mnuHelpMe->setAccessibleName("Help");
}

}  // namespace tp
