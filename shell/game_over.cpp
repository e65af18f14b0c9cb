// The end of a game: the winner, the margin offered to the list, the
// congratulations window, and what the player chose next.

#include <QLabel>

#include "diagnostics/trap.h"
#include "game/new_game.h"
#include "game/winner.h"
#include "shell/app.h"
#include "shell/dialog_answer.h"
#include "shell/frm_congrats.h"
#include "shell/frm_main.h"
#include "shell/pip_button.h"

namespace tp {

// Offers the winning margin and shows the congratulations from the callback given to finishGame,
// then puts the board's controls to rest and lets the answer in the shared app state decide
// between a new game and closing.
void FrmMain::GameOver() {
  trapped("frmMain.GameOver", [&] {
    GameState& s = app_.state;
    finishGame(s, [&] {
      app_.pacer.pause(500);
      const PlayerRow& winner = s.Players[s.WinnerIndex];
      // Only a person's win counts, and only when the coach did not help the winner's own seat;
      // help given to another seat does not matter.
      if (!winner.PlayerIsComputer && !s.CoachHelped[s.WinnerIndex])
        app_.highScores->UpdateBMoV(winner.PlayerName, winningMargin(s));
      FrmCongrats congrats(app_);
      congrats.Form_Load();
      congrats.exec();
    });

    cmdRoll->setEnabled(false);
    cmdPassDice->setEnabled(false);
    app_.scorepad.setActivePlayer(kNoPlayer);
    app_.game->sts(" ");
    lblPlayer->setText(" ");
    lblLastRoll->hide();
    resetStatusLine();
    activateWindow();
    setFocus();

    // A reference, so clear() below empties the shared answer itself.
    std::string& choice = app_.appState.DialogAnswer;
    if (choice == answer::SameGame) {
      // The answer is still set during this call; the other two branches clear it first.
      mnuNewGame_Click();
    } else if (choice == answer::DifferentGame) {
      ARCmdNewGame->show();
      cmdRoll->hide();
      cmdPassDice->hide();
      choice.clear();
      mnuNewGame_Click();
    } else if (choice == answer::Quit) {
      choice.clear();
      close();
    }
  });
}

}  // namespace tp
