/*
 * Plays a run of games by answering the window's modal dialogs through one-shot handlers. The
 * first handler fills in and starts the new game, then hands over to the congratulations handler,
 * which counts the game and re-arms itself until the last one. Both share the local counter by
 * reference, so they must not run after this function returns.
 */
#include "window_games.h"

#include <QCoreApplication>
#include <QDialog>

#include "shell/app.h"
#include "shell/frm_congrats.h"
#include "shell/frm_main.h"
#include "shell/frm_new_game.h"
#include "shell/pip_button.h"
#include "support/controls.h"
#include "support/gui_driver.h"

namespace tp::bench {

long playWindowGames(test::AppFixture& f, long games, const std::function<void(long game)>& gameOver) {
  long played = 0;
  std::function<void(QDialog*)> onCongrats = [&](QDialog* dialog) {
    auto* congrats = qobject_cast<FrmCongrats*>(dialog);
    if (!congrats) return;
    if (gameOver) gameOver(played);
    ++played;
    // Armed before the click, since the next game may reach its end inside that click.
    if (played < games) test::AppFixture::onNextModal(onCongrats);
    test::click(played < games ? control<PipButton>(*congrats, "cmdSameGame")
                               : control<PipButton>(*congrats, "cmdQuit"));
  };
  test::AppFixture::onNextModal([&](QDialog* dialog) {
    auto* newGame = qobject_cast<FrmNewGame*>(dialog);
    if (!newGame) return;
    test::fillNewGameDialog(*newGame, {{{"Ann", true, 0}, {"Bo", true, 1}, {"Cy", true, 5}}});
    test::AppFixture::onNextModal(onCongrats);
    test::click(control<PipButton>(*newGame, "cmdPlay"));
  });
  test::click(control<PipButton>(f.mainWindow(), "ARCmdNewGame"));
  // Games that follow through the event loop rather than inside the click end here.
  for (long idle = 0; played < games && idle < 1000; ++idle) {
    // A finished game restarts the idle count; a long stall ends the wait, and the result may then
    // be below `games`.
    const long before = played;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    if (played != before) idle = 0;
  }
  return played;
}

}  // namespace tp::bench
