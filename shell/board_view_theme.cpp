// The board as the options panel sees it: its own controls held while the
// panel is open, and its theme.

#include <QImage>
#include <QLabel>

#include "shell/board_view.h"
#include "shell/clickable_label.h"
#include "shell/dice_tray.h"
#include "shell/die_view.h"
#include "shell/pip_button.h"
#include "shell/qt_text.h"
#include "shell/twips.h"

namespace tp {

// Holds the board's controls and swaps its background, dice pictures and row colours through the
// options panel's seam. Colours are read and written as one TrayColours value, so a caller can
// keep a copy and put it back. Every colour change goes through setTrayColours, which keeps the
// sample dice in step.
void BoardView::setWindowControlsEnabled(bool enabled) {
  for (QWidget* control :
       std::initializer_list<QWidget*>{cmdOptions, cmdExit, cmdHighRollers, lblMnuGame, lblMnuHelp}) {
    control->setEnabled(enabled);
  }
  if (!enabled) setEnabled(false);
}

GameButtonStates BoardView::gameButtons() const {
  // Asked relative to the board: isEnabled() would report false for all three while the board
  // itself is disabled.
  return {cmdRoll->isEnabledTo(this), cmdPassDice->isEnabledTo(this), ARCmdNewGame->isEnabledTo(this)};
}

void BoardView::setGameButtons(GameButtonStates states) {
  cmdRoll->setEnabled(states.roll);
  cmdPassDice->setEnabled(states.pass);
  ARCmdNewGame->setEnabled(states.newGame);
}

bool BoardView::showBackground(const std::string& file) { return setBackground(qs(file)); }

bool BoardView::loadDiceSet(const std::string& file) {
  if (!diceClip_.load(qs(file))) return false;
  // Cancels the pending read of the saved set, which would otherwise replace this one; a failed
  // load leaves it pending.
  diceSetPending_ = false;
  for (DiceTray* tray : {picTray1, picTray2}) {
    for (int i = 0; i < 6; ++i) tray->die(i)->update();
  }
  return true;
}

TrayColours BoardView::trayColours() const {
  TrayColours colours{picTray1->backColour(), picTray2->backColour(), {}};
  for (int i = 0; i < 6; ++i) {
    colours.dice[static_cast<size_t>(i)] = picTray1->die(i)->backColour();
    // The kept row follows the rolling row: its die 2 is entry 8 here, though its board place is
    // 12.
    colours.dice[static_cast<size_t>(i + 6)] = picTray2->die(i)->backColour();
  }
  return colours;
}

void BoardView::setTrayColours(const TrayColours& colours) {
  picTray1->setBackColour(colours.rolling);
  picTray2->setBackColour(colours.kept);
  for (int i = 0; i < 6; ++i) {
    picTray1->die(i)->setBackColour(colours.dice[static_cast<size_t>(i)]);
    picTray2->die(i)->setBackColour(colours.dice[static_cast<size_t>(i + 6)]);
  }
  // The sample covers the kept row, so it takes that row's colour.
  QPalette palette = picSampleDice->palette();
  palette.setColor(QPalette::Window, colours.kept);
  picSampleDice->setPalette(palette);
}

void BoardView::colourTrays(const QColor& colour) {
  TrayColours colours{colour, colour, {}};
  colours.dice.fill(colour);
  setTrayColours(colours);
}

void BoardView::setSampleDiceVisible(bool visible) {
  picSampleDice->setVisible(visible);
  if (visible) picSampleDice->raise();
}

}  // namespace tp
