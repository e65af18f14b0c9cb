/*
 * Opens each high score window over the main window as a local object: construct it, call
 * Form_Load() to fill it, then run it. Both calls block until the player closes the window, which
 * is destroyed on return.
 */
#include "shell/scores/high_score_windows.h"

#include "shell/scores/frm_high_rollers.h"
#include "shell/scores/frm_view_hr_list_yn.h"

namespace tp {

QtHighScoreWindows::QtHighScoreWindows(QWidget& mainWindow, GameSettings& settings, HighScores& scores,
                                       Prompts& prompts)
    : mainWindow_(mainWindow), settings_(settings), scores_(scores), prompts_(prompts) {}

bool QtHighScoreWindows::showViewPrompt(const std::string& nameSpotKind) {
  FrmViewHRListYN prompt(mainWindow_, settings_, nameSpotKind);
  prompt.Form_Load();
  return prompt.ask() == FrmViewHRListYN::Answer::Yes;
}

void QtHighScoreWindows::showHighRollers() {
  FrmHighRollers window(mainWindow_, scores_, prompts_);
  window.Form_Load();
  window.exec();
}

}  // namespace tp
