// The main window's menus, buttons and keys, the new-game request and closing.

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include "diagnostics/trap.h"
#include "pipcore/scorepad_window.h"
#include "platform/pipcore_binding.h"
#include "shell/app.h"
#include "shell/clickable_label.h"
#include "shell/dice_tray.h"
#include "shell/die_view.h"
#include "shell/frm_main.h"
#include "shell/game_flow.h"
#include "shell/help_topics.h"
#include "shell/help_viewer.h"
#include "shell/key_codes.h"
#include "shell/pip_button.h"
#include "shell/scores/high_score_windows.h"
#include "shell/update_prompts.h"

namespace tp {

bool FrmMain::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    // Raised with the window, the scorepad stays in view even where it has to lie over it.
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == kScorepadWindowClass && window->isVisible()) window->raise();
    }
    Form_Activate();
  }
  // Keys still down when the window loses the keyboard are let go elsewhere.
  if (e->type() == QEvent::WindowDeactivate) keysDown_.clear();
  return QWidget::event(e);
}

bool FrmMain::focusNextPrevChild(bool next) {
  const QWidget* from = focusWidget();
  if (from && from != this && (!from->isVisible() || !from->isEnabled())) {
    setFocus(Qt::OtherFocusReason);
    return true;
  }
  return QWidget::focusNextPrevChild(next);
}

void FrmMain::Form_Activate() {
  trapped("frmMain.Form_Activate", [&] {
    if (!app_.settings->ShowWelcome() || !app_.appState.FirstActivate || !showWelcome) return;
    showWelcome();
    app_.appState.FirstActivate = false;
  });
}

namespace {
// One key, whatever it types at the moment: its place, or its Qt key when it has none.
quint32 keyIdentity(const QKeyEvent& event) {
  const quint32 place = keyPlace(event);
  return place != 0 ? place : static_cast<quint32>(event.key());
}

}  // namespace

void FrmMain::keyPressEvent(QKeyEvent* event) {
  if (!event->isAutoRepeat()) keysDown_[keyIdentity(*event)] = event->modifiers();
  QWidget::keyPressEvent(event);
}

// The keyboard map acts when a key is let go, with the modifiers held when it
// was pressed: Shift+F2 restarts whichever of the two keys is released first.
void FrmMain::keyReleaseEvent(QKeyEvent* event) {
  if (event->isAutoRepeat()) return;
  const auto down = keysDown_.find(keyIdentity(*event));
  if (down == keysDown_.end()) return QWidget::keyReleaseEvent(event);
  const Qt::KeyboardModifiers modifiers = down->second;
  keysDown_.erase(down);
  const int code = virtualKeyCode(event->key(), modifiers, keyPlace(*event));
  if (code == 0) return QWidget::keyReleaseEvent(event);
  Form_KeyUp(code, shiftCode(modifiers));
}

void FrmMain::Form_KeyUp(int KeyCode, int Shift) {
  trapped(
      "frmMain.Form_KeyUp(KeyCode,Shift)",
      [&] {
        if (KeyCode == vk::Escape && app_.appState.OptionsOpen) {
          // The panel is what the player is in: Escape leaves it as its Cancel does, not the game.
          if (cancelOptions) cancelOptions();
        } else if (KeyCode == vk::Escape) {
          // The scorepad belongs to the board: after "No" the game goes on with its scores in view.
          for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != this && window->isVisible() && window->objectName() != kScorepadWindowClass) window->close();
          }
          close();
        } else if (KeyCode == vk::F2) {
          // While the options panel is open its own controls are the only actions.
          if (app_.appState.OptionsOpen) return;
          if (Shift == shift::Shift)
            app_.flow->restartWithSavedSetup();
          else
            app_.flow->mnuNewGame_Click();
        } else if (KeyCode >= vk::Key1 && KeyCode <= vk::Key6) {
          personInput().digit(KeyCode - vk::Key0);
        } else if (KeyCode >= vk::Numpad1 && KeyCode <= vk::Numpad6) {
          personInput().digit(KeyCode - vk::Numpad0);
        } else if (KeyCode == vk::KeyR || KeyCode == vk::Numpad0) {
          personInput().roll();
        } else if (KeyCode == vk::KeyP || KeyCode == vk::Decimal) {
          personInput().pass();
        } else if (KeyCode == vk::F1) {
          mnuGoHelp_Click();
        } else if (KeyCode == vk::F10 || (KeyCode == vk::KeyG && Shift == shift::Alt)) {
          // Not while the options panel holds the menus.
          if (lblMnuGame->isEnabled()) lblMnuGame_Click();
        } else if (KeyCode == vk::KeyH && Shift == shift::Alt) {
          if (lblMnuHelp->isEnabled()) lblMnuHelp_Click();
        } else if (KeyCode == vk::KeyH && (Shift & (shift::Ctrl | shift::Alt)) == 0) {
          mnuCoach_Click();
        } else if (KeyCode == vk::Back) {
          personInput().undo();
        }
      },
      KeyCode, Shift);
}

void FrmMain::popUpMenu(QMenu* menu, QLabel* label) {
  menu->popup(label->parentWidget()->mapToGlobal(QPoint(label->x(), label->y() + label->height())));
}

void FrmMain::lblMnuGame_Click() {
  trapped("frmMain.lblMnuGame_Click", [&] { popUpMenu(mnuGame, lblMnuGame); });
}

void FrmMain::lblMnuHelp_Click() {
  trapped("frmMain.lblMnuHelp_Click", [&] { popUpMenu(mnuHelpMe, lblMnuHelp); });
}

void FrmMain::cmdExit_Click() {
  trapped("frmMain.cmdExit_Click", [&] { close(); });
}

void FrmMain::mnuExit_Click() {
  trapped("frmMain.mnuExit_Click", [&] { close(); });
}

void FrmMain::mnuCheckUpdates_Click() {
  trapped("frmMain.mnuCheckUpdates_Click", [&] { app_.updates->CheckForUpgrade(); });
}

void FrmMain::mnuHowToPlay_Click() {
  trapped("frmMain.mnuHowToPlay_Click", [&] { app_.help->HtmlHelp(this, help::PlayingFarkle); });
}

void FrmMain::mnuGoHelp_Click() {
  trapped("frmMain.mnuGoHelp_Click", [&] { app_.help->HtmlHelp(this, help::Overview); });
}

void FrmMain::mnuShowWelcome_Click() {
  trapped("frmMain.mnuShowWelcome_Click", [&] {
    if (showWelcome) showWelcome();
  });
}

void FrmMain::mnuAbout_Click() {
  trapped("frmMain.mnuAbout_Click", [&] {
    if (pipcore().ShowAboutWindow(app_.appState.AppVersionText) == 1) pipcore().ShowCreditsWindow();
  });
}

void FrmMain::cmdHighRollers_Click() {
  trapped("frmMain.cmdHighRollers_Click", [&] { app_.highScoreWindows->showHighRollers(); });
}

void FrmMain::closeEvent(QCloseEvent* event) {
  if (Form_Unload())
    event->ignore();
  else
    event->accept();
}

bool FrmMain::Form_Unload() {
  bool Cancel = false;
  trapped(
      "frmMain.Form_Unload(Cancel)",
      [&] {
        if (!app_.flow->quitGameConfirmed()) {
          Cancel = true;
          return;
        }
        app_.appState.Quitting = true;
        app_.Outtahere();
      },
      Cancel);
  return Cancel;
}

void FrmMain::showNoGame() {
  cmdRoll->hide();
  cmdPassDice->hide();
  // Hidden is not disabled: the P key would still pass in the abandoned game.
  // (Roll is disabled when the dialog is cancelled, or set by its Play.)
  cmdPassDice->setEnabled(false);
  ARCmdNewGame->show();
  lblStatus->setText("");
  lblPlayer->setText("");
  lblTurnScore->setText("");
  pctDivider->hide();
  for (int i = 0; i < 6; ++i) {
    clearDie(i);
    clearDie(10 + i);
    picMarker[static_cast<size_t>(i)]->hide();
  }
  picTray1->setEnabled(false);
  picTray2->setEnabled(false);
}

void FrmMain::showGameLook() {
  ARCmdNewGame->hide();
  cmdRoll->show();
  cmdPassDice->show();
  picTray1->setEnabled(true);
  picTray2->setEnabled(true);
  for (int p = 0; p < 6; ++p) {
    setMarkerVisible(p, false);
    clearDie(p);
    clearDie(p + 10);
  }
  setLastRollVisible(false);
  // A game abandoned in its last round left the status line raised.
  resetStatusLine();
}

void FrmMain::showGameOver() {
  lblPlayer->setText(" ");
  lblLastRoll->hide();
  resetStatusLine();
  takeKeyboard();
}

void FrmMain::showNewGameButton() {
  ARCmdNewGame->show();
  cmdRoll->hide();
  cmdPassDice->hide();
}

void FrmMain::takeKeyboard() {
  activateWindow();
  setFocus();
}

}  // namespace tp
