// Every window of the game drawn offscreen as a player first sees it, saved as
// test-artifacts/pictures/<window>.png: the drawings a person compares when a
// window's controls change (the same position every time, no random dice).

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QImage>

#include "shell/frm_congrats.h"
#include "shell/frm_main.h"
#include "shell/frm_new_game.h"
#include "shell/frm_welcome.h"
#include "shell/options/frm_customize_sounds.h"
#include "shell/scores/frm_high_rollers.h"
#include "shell/scores/frm_view_hr_list_yn.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/dialog_script.h"
#include "support/library_windows.h"

namespace tp::test {
namespace {

void save(QWidget& window, const char* name) {
  const QString folder = QCoreApplication::applicationDirPath() + "/../test-artifacts/pictures";
  QDir().mkpath(folder);
  QImage picture = window.grab().toImage();
  EXPECT_FALSE(picture.isNull()) << name;
  EXPECT_TRUE(picture.save(folder + "/" + name + ".png")) << name;
}

// A turn in the middle: a roll to choose from, two dice kept, the markers over the scoring dice.
void showTurn(AppFixture& f) {
  BoardView& board = f.board();
  const int faces[6] = {1, 5, 3, 4, 6, 2};
  for (int i = 0; i < 6; ++i) board.showDie(i, faces[i]);
  board.showDie(10, 5);
  board.showDie(11, 1);
  board.setMarkerVisible(0, true);
  board.setMarkerVisible(1, true);
  board.setStatus("Roll, select, or pass the dice.");
  board.setPlayerName("Ann");
  board.setTurnScore(150);
}

TEST(WindowPictures, EveryWindowAsAPlayerFirstSeesIt) {
  AppFixture f;
  FrmMain& main = f.mainWindow();
  main.show();
  save(main, "main_no_game");
  showTurn(f);
  save(main, "main_turn");

  f.optionsPanel().cmdOptions_Click();
  save(main, "main_options");
  f.optionsPanel().ARCmdCancelOptions_Click();

  {
    DialogScript dialogs;
    dialogs.then<FrmNewGame>([&](FrmNewGame& d) {
      save(d, "new_game");
      d.cmdCancel_Click();
    });
    f.flow().mnuNewGame_Click();
    EXPECT_TRUE(dialogs.finished());
  }
  {
    DialogScript dialogs;
    dialogs.then<FrmHighRollers>([&](FrmHighRollers& d) {
      save(d, "high_rollers");
      d.accept();
    });
    main.cmdHighRollers_Click();
    EXPECT_TRUE(dialogs.finished());
  }
  {
    DialogScript dialogs;
    dialogs.then<FrmWelcome>([&](FrmWelcome& d) {
      save(d, "welcome");
      d.accept();
    });
    f.showWelcome();
    EXPECT_TRUE(dialogs.finished());
  }
  {
    FrmViewHRListYN prompt(main, f.settings(),
                           "Ann\xC2\xA4"
                           "3\xC2\xA4turn");
    prompt.Form_Load();
    prompt.show();
    save(prompt, "way_to_go");
  }
  {
    FrmCongrats congrats(main, "Ann", f.pacer, f.sounds());
    congrats.Form_Load();
    congrats.show();
    save(congrats, "congratulations");
  }
  {
    FrmCustomizeSounds sounds(&main, f.settings(), f.sounds(), f.prompts);
    sounds.Form_Load();
    sounds.show();
    save(sounds, "customize_sounds");
  }
  onWindow("about_win", [&](QWidget* window) {
    save(*window, "about");
    buttonOf(window, "Okay")->click();
  });
  control<QAction>(main, "mnuAbout")->trigger();
}

}  // namespace
}  // namespace tp::test
