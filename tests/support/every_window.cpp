/*
 * Opens each window in turn, hands it to the visitor while it is visible, and closes it before
 * going on. Dialogs that block their opener are visited from inside their modal loop through a
 * DialogScript. Three others are built here and shown without blocking, and the library windows go
 * through onWindow. The main window is visited without a game first, because the turn set up after
 * that stays for the rest of the walk.
 */
#include "support/every_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <utility>

#include "shell/board_view.h"
#include "shell/frm_congrats.h"
#include "shell/frm_main.h"
#include "shell/frm_new_game.h"
#include "shell/frm_welcome.h"
#include "shell/history/frm_history.h"
#include "shell/options/frm_customize_sounds.h"
#include "shell/scores/frm_high_rollers.h"
#include "shell/scores/frm_view_hr_list_yn.h"
#include "shell/statistics/frm_statistics.h"
#include "support/controls.h"
#include "support/dialog_script.h"
#include "support/gui_driver.h"
#include "support/library_windows.h"

namespace tp::test {
namespace {

using Visit = std::function<void(const QString& title, QWidget& window)>;

// A modal dialog of type T, opened by `open` and closed by `close` once visited.
template <class T>
void visitDialog(const Visit& visit, const QString& title, const std::function<void()>& open,
                 const std::function<void(T&)>& close) {
  // The script must be alive before open() is called, as that call returns only when the dialog
  // has closed. A dialog that never appears fails the test under its title.
  DialogScript dialogs;
  dialogs.then<T>([&](T& d) {
    visit(title, d);
    close(d);
  });
  open();
  EXPECT_TRUE(dialogs.finished()) << title.toStdString();
}

// A turn in the middle: a roll to choose from, a die kept, the markers over the scoring dice.
void showTurn(AppFixture& f) {
  startGame(f, {{{"Ann", false, 0}, {"Cy", true, 3}}});
  BoardView& board = f.board();
  // The faces are put on the board directly rather than rolled, so the picture does not depend on
  // the dice. Markers 0 and 1 stand over the 1 and the 5.
  const int faces[6] = {1, 5, 3, 4, 6, 2};
  for (int i = 0; i < 6; ++i) board.showDie(i, faces[i]);
  board.showDie(10, 5);
  board.setMarkerVisible(0, true);
  board.setMarkerVisible(1, true);
  board.setStatus("Roll, select, or pass the dice.");
  board.setTurnScore(150);
}

}  // namespace

void visitEveryWindow(AppFixture& f, const Visit& visit) {
  FrmMain& main = f.mainWindow();
  main.show();
  visit("Main window, no game", main);
  for (const auto& [title, name] : {std::pair{"Game menu", "mnuGame"}, std::pair{"Help menu", "mnuHelpMe"}}) {
    auto* menu = control<QMenu>(main, name);
    // popup() returns at once, where exec() would block until the menu closed.
    menu->popup(main.geometry().topLeft());
    visit(title, *menu);
    menu->hide();
  }

  showTurn(f);
  visit("Main window, a turn in play", main);
  // Without an open scorepad this visit is skipped and nothing fails.
  if (QWidget* pad = libraryWindow("scorepad_win")) visit("Scorepad", *pad);

  f.optionsPanel().cmdOptions_Click();
  visit("Main window, the options panel open", main);
  f.optionsPanel().ARCmdCancelOptions_Click();

  visitDialog<FrmNewGame>(
      visit, "New game dialog", [&] { f.flow().mnuNewGame_Click(); }, [](FrmNewGame& d) { d.cmdCancel_Click(); });
  visitDialog<FrmHighRollers>(
      visit, "High Rollers", [&] { main.cmdHighRollers_Click(); }, [](FrmHighRollers& d) { d.accept(); });
  visitDialog<FrmWelcome>(
      visit, "Welcome window", [&] { f.showWelcome(); }, [](FrmWelcome& d) { d.accept(); });
  {
    // The literal is split because a hex escape takes in every hex digit after it, and the 3 would
    // become part of the escape. Form_Load is called by hand before show(), here and in the next
    // two blocks, and the end of the block destroys the window.
    FrmViewHRListYN prompt(main, f.settings(),
                           "Ann\xC2\xA4"
                           "3\xC2\xA4turn");
    prompt.Form_Load();
    prompt.show();
    visit("Way to go prompt", prompt);
  }
  {
    FrmCongrats congrats(main, "Ann", f.pacer, f.sounds());
    congrats.Form_Load();
    congrats.show();
    visit("Congratulations", congrats);
  }
  {
    FrmCustomizeSounds sounds(&main, f.settings(), f.sounds(), f.prompts);
    sounds.Form_Load();
    sounds.show();
    visit("Customize Sounds", sounds);
  }
  visitDialog<FrmStatistics>(
      visit, "Statistics", [&] { control<QAction>(main, "mnuStatistics")->trigger(); },
      [](FrmStatistics& d) { d.reject(); });
  visitDialog<FrmHistory>(
      visit, "History", [&] { control<QAction>(main, "mnuHistory")->trigger(); }, [](FrmHistory& d) { d.reject(); });
  // Both handlers are set up before the menu action at the end opens the About window.
  onWindow("about_win", [&](QWidget* window) {
    visit("About", *window);
    buttonOf(window, "Credits")->click();
  });
  onWindow("credits_win", [&](QWidget* window) {
    visit("Credits", *window);
    buttonOf(window, "Okay")->click();
  });
  control<QAction>(main, "mnuAbout")->trigger();
}

}  // namespace tp::test
