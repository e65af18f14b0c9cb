// The main window's menus, buttons and keys, the new-game request and closing.

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include "diagnostics/trap.h"
#include "platform/pipcore_binding.h"
#include "shell/app.h"
#include "shell/clickable_label.h"
#include "shell/dice_tray.h"
#include "shell/die_view.h"
#include "shell/frm_main.h"
#include "shell/frm_new_game.h"
#include "shell/help_topics.h"
#include "shell/help_viewer.h"
#include "shell/pip_button.h"

namespace tp {

namespace {
namespace vk {
constexpr int Back = 8, Escape = 27, Key0 = 48, KeyP = 80, KeyR = 82, Numpad0 = 96, Decimal = 110, F2 = 113;
}
}  // namespace

int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
  const bool keypad = modifiers & Qt::KeypadModifier;
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return (keypad ? vk::Numpad0 : vk::Key0) + (qtKey - Qt::Key_0);
  switch (qtKey) {
    case Qt::Key_Escape: return vk::Escape;
    case Qt::Key_F2: return vk::F2;
    case Qt::Key_R: return vk::KeyR;
    case Qt::Key_P: return vk::KeyP;
    case Qt::Key_Backspace: return vk::Back;
    case Qt::Key_Period:
    case Qt::Key_Comma:
    case Qt::Key_Delete: return keypad ? vk::Decimal : 0;
    default: return 0;
  }
}

bool FrmMain::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Form_Activate();
  return QWidget::event(e);
}

void FrmMain::Form_Activate() {
  trapped("frmMain.Form_Activate", [&] {
    if (!app_.settings->ShowWelcome() || !app_.state.FirstActivate || !showWelcome) return;
    showWelcome();
    app_.state.FirstActivate = false;
  });
}

void FrmMain::keyReleaseEvent(QKeyEvent* event) {
  if (event->isAutoRepeat()) return;
  const int code = virtualKeyCode(event->key(), event->modifiers());
  if (code == 0) return QWidget::keyReleaseEvent(event);
  int shift = 0;
  if (event->modifiers() & Qt::ShiftModifier) shift |= 1;
  if (event->modifiers() & Qt::ControlModifier) shift |= 2;
  if (event->modifiers() & Qt::AltModifier) shift |= 4;
  Form_KeyUp(code, shift);
}

void FrmMain::Form_KeyUp(int KeyCode, int Shift) {
  trapped("frmMain.Form_KeyUp(KeyCode,Shift)", [&] {
    GameState& s = app_.state;
    Game& game = *app_.game;
    // The dice answer keys only while the rolling row takes clicks: never
    // during a computer player's turn.
    const bool diceListen = picTray1->isEnabled();
    if (KeyCode == vk::Escape) {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible()) window->close();
      }
      close();
    } else if (KeyCode == vk::F2) {
      if (Shift == 1) s.DialogAnswer = "RestartGame";
      mnuNewGame_Click();
    } else if ((KeyCode >= 49 && KeyCode <= 54) || (KeyCode >= 97 && KeyCode <= 102)) {
      const int face = KeyCode >= 97 ? KeyCode - 96 : KeyCode - 48;
      if (!diceListen) return;
      for (int p = 0; p < 6; ++p) {
        if (s.DiceInPlay[p] && s.DiceValue[p] == face) {
          game.Picture1_MouseUp(static_cast<int16_t>(p), 1, 0, 100, 100);
          return;
        }
      }
    } else if (KeyCode == vk::KeyR || KeyCode == vk::Numpad0) {
      if (cmdRoll->isEnabled()) game.cmdRoll_Click();
    } else if (KeyCode == vk::KeyP || KeyCode == vk::Decimal) {
      if (cmdPassDice->isEnabled()) game.cmdPassDice_Click();
    } else if (KeyCode == vk::Back) {
      if (!diceListen) return;
      for (int index = 10; index <= 15; ++index) game.Picture1_MouseUp(static_cast<int16_t>(index), 1, 0, 100, 100);
    }
  }, KeyCode, Shift);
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
  trapped("frmMain.mnuCheckUpdates_Click", [&] { app_.CheckForUpgrade(); });
}

void FrmMain::mnuHowToPlay_Click() {
  trapped("frmMain.mnuHowToPlay_Click", [&] {
    app_.helpViewer().HtmlHelp(this, app_.state.HelpFilePath, help::PlayingFarkle);
  });
}

void FrmMain::mnuGoHelp_Click() {
  trapped("frmMain.mnuGoHelp_Click", [&] {
    app_.helpViewer().HtmlHelp(this, app_.state.HelpFilePath, help::Overview);
  });
}

void FrmMain::mnuShowWelcome_Click() {
  trapped("frmMain.mnuShowWelcome_Click", [&] {
    if (showWelcome) showWelcome();
  });
}

void FrmMain::mnuAbout_Click() {
  trapped("frmMain.mnuAbout_Click", [&] {
    if (pipcore().ShowAboutWindow(app_.state.AppVersionText) == 1) pipcore().ShowCreditsWindow();
  });
}

void FrmMain::cmdHighRollers_Click() {
  trapped("frmMain.cmdHighRollers_Click", [&] { app_.showHighRollers(); });
}

void FrmMain::closeEvent(QCloseEvent* event) {
  if (Form_Unload()) event->ignore();
  else event->accept();
}

bool FrmMain::Form_Unload() {
  bool Cancel = false;
  trapped("frmMain.Form_Unload(Cancel)", [&] {
    GameState& s = app_.state;
    if (s.gameInProgress()) {
      beep();
      const MsgResult answer = app_.prompts.messageBox("Are you sure you want to quit the current game?",
                                                       MsgButtons::YesNo, MsgIcon::Question, "Quit?");
      if (answer != MsgResult::Yes) {
        Cancel = true;
        return;
      }
    }
    s.Quitting = true;
    app_.Outtahere();
  }, Cancel);
  return Cancel;
}

void FrmMain::showNoGame() {
  cmdRoll->hide();
  cmdPassDice->hide();
  // Hidden is not disabled: the P key would still pass in the abandoned game.
  // (Roll is disabled by the dialog's Cancel, or set by its Play.)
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

void FrmMain::mnuNewGame_Click() {
  trapped("frmMain.mnuNewGame_Click", [&] {
    GameState& s = app_.state;
    app_.pacer.pumpEvents();
    if (s.gameInProgress()) {
      beep();
      if (s.DialogAnswer != "RestartGame") {
        const MsgResult answer = app_.prompts.messageBox("Are you sure you want to quit the current game?",
                                                         MsgButtons::YesNo, MsgIcon::Question, "Quit?");
        if (answer != MsgResult::Yes) return;
      }
      showNoGame();
      // A computer turn suspended in a pause ends at its next check, as after
      // Play: after a Cancel it must not play on behind the "New Game" button.
      s.ComputerTurnDone = true;
    }
    showNewGameDialog();
  });
}

void FrmMain::ARCmdNewGame_Click() {
  trapped("frmMain.ARCmdNewGame_Click", [&] {
    app_.pacer.pumpEvents();
    app_.scorepad.close();
    showNewGameDialog();
  });
}

// Shows the new-game dialog modally. A computer player who moves first starts
// once the dialog has gone, so the dialog is never shown again from inside its own Play.
void FrmMain::showNewGameDialog() {
  if (!frmNewGame_) {
    frmNewGame_ = std::make_unique<FrmNewGame>(app_);
    frmNewGame_->Form_Load();
  }
  frmNewGame_->exec();
  const bool computerMovesFirst = frmNewGame_->takeComputerStart();
  if (frmNewGame_->unloaded()) frmNewGame_.reset();
  if (computerMovesFirst) app_.players->afterPlay();
}

}  // namespace tp
