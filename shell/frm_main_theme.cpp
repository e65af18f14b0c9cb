// The main window's side of the options panel: room for the panel on the
// left, its own controls held meanwhile, and the look of the board.

#include <QImage>
#include <QLabel>

#include "shell/coach_panel.h"
#include "shell/dice_tray.h"
#include "shell/die_view.h"
#include "shell/frm_main.h"
#include "shell/game_area.h"
#include "shell/pip_button.h"
#include "shell/qt_text.h"
#include "shell/twips.h"

namespace tp {

void FrmMain::showSidePanel(QWidget* panel, int widthTwips) {
  sidePanel_ = panel;
  sidePanelTwips_ = widthTwips;
  const int width = tw(widthTwips);
  // The board stays where it stood on the screen: the window grows to the left.
  const QPoint at = pos();
  setFixedSize(this->width() + width, height());
  move(at.x() - width, at.y());
  for (QWidget* right : std::initializer_list<QWidget*>{picGameTray, coachPanel}) {
    if (right) right->move(right->x() + width, 0);
  }
  panel->setParent(this);
  panel->setGeometry(0, 0, width, picGameTray->height());
  panel->show();
  // Near the screen's left edge, the window moves right instead of off the screen.
  keepOnScreen();
  // Whoever opened it, by key or click, is in the panel now: the keyboard goes to its first control.
  for (QWidget* control = panel->nextInFocusChain(); control && control != panel;
       control = control->nextInFocusChain()) {
    if (panel->isAncestorOf(control) && (control->focusPolicy() & Qt::TabFocus) && control->isEnabled() &&
        control->isVisibleTo(panel)) {
      control->setFocus(Qt::TabFocusReason);
      break;
    }
  }
}

void FrmMain::hideSidePanel() {
  const int width = tw(sidePanelTwips_);
  sidePanelTwips_ = 0;
  if (sidePanel_) sidePanel_->hide();
  sidePanel_ = nullptr;
  const QPoint at = pos();
  for (QWidget* right : std::initializer_list<QWidget*>{picGameTray, coachPanel}) {
    if (right) right->move(right->x() - width, 0);
  }
  setFixedSize(this->width() - width, height());
  move(at.x() + width, at.y());
  keepOnScreen();
  picGameTray->setEnabled(true);
}

void FrmMain::setWindowControlsEnabled(bool enabled) {
  for (QWidget* control :
       std::initializer_list<QWidget*>{cmdOptions, cmdExit, cmdHighRollers, lblMnuGame, lblMnuHelp}) {
    control->setEnabled(enabled);
  }
  if (!enabled) picGameTray->setEnabled(false);
}

// isEnabledTo gives each button's own state as if the tray were enabled. While the options panel
// has the tray disabled, plain isEnabled would report false for all three.
GameButtonStates FrmMain::gameButtons() const {
  return {cmdRoll->isEnabledTo(picGameTray), cmdPassDice->isEnabledTo(picGameTray),
          ARCmdNewGame->isEnabledTo(picGameTray)};
}

void FrmMain::setGameButtons(GameButtonStates states) {
  cmdRoll->setEnabled(states.roll);
  cmdPassDice->setEnabled(states.pass);
  ARCmdNewGame->setEnabled(states.newGame);
}

bool FrmMain::showBackground(const std::string& file) { return picGameTray->setBackground(qs(file)); }

bool FrmMain::loadDiceSet(const std::string& file) {
  // On failure the dice are not repainted and diceSetPending_ keeps its value.
  if (!DiceClip_.load(qs(file))) return false;
  diceSetPending_ = false;
  for (DiceTray* tray : {picTray1, picTray2}) {
    for (int i = 0; i < 6; ++i) tray->die(i)->update();
  }
  return true;
}

// The twelve dice colours lie in one array: 0 to 5 for the rolling tray, 6 to 11 for the kept
// tray, so index 8 is die 2 of picTray2. setTrayColours reads them back in the same order.
TrayColours FrmMain::trayColours() const {
  TrayColours colours{picTray1->backColour(), picTray2->backColour(), {}};
  for (int i = 0; i < 6; ++i) {
    colours.dice[static_cast<size_t>(i)] = picTray1->die(i)->backColour();
    colours.dice[static_cast<size_t>(i + 6)] = picTray2->die(i)->backColour();
  }
  return colours;
}

void FrmMain::setTrayColours(const TrayColours& colours) {
  picTray1->setBackColour(colours.rolling);
  picTray2->setBackColour(colours.kept);
  for (int i = 0; i < 6; ++i) {
    picTray1->die(i)->setBackColour(colours.dice[static_cast<size_t>(i)]);
    picTray2->die(i)->setBackColour(colours.dice[static_cast<size_t>(i + 6)]);
  }
  // The sample dice take the kept tray's colour.
  QPalette palette = picSampleDice->palette();
  palette.setColor(QPalette::Window, colours.kept);
  picSampleDice->setPalette(palette);
}

void FrmMain::colourTrays(const QColor& colour) {
  TrayColours colours{colour, colour, {}};
  colours.dice.fill(colour);
  setTrayColours(colours);
}

void FrmMain::setSampleDiceVisible(bool visible) {
  picSampleDice->setVisible(visible);
  if (visible) picSampleDice->raise();
}

}  // namespace tp
