// The coach panel: off by default and toggled by the Game menu and H,
// remembered; its advice for a seeded roll is the solver's; it follows
// set-aside and undo; and a coached player stays out of the high score lists.

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/solver/advice.h"
#include "game/solver/most_points.h"
#include "platform/paths.h"
#include "settings/ini_info.h"
#include "settings/setting_keys.h"
#include "shell/coach_panel.h"
#include "shell/frm_main.h"
#include "shell/game_area.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/gui_driver.h"

namespace tp::test {
namespace {

using ::testing::HasSubstr;

const GameSetup kAnnAndBob{{{"Ann", false, 0}, {"Bob", false, 0}}};

std::string worthOf(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

TEST(Coach, IsOffByDefaultAndHShowsAndHidesItRememberingTheChoice) {
  AppFixture f;
  FrmMain& main = *f.app->frmMain;
  EXPECT_FALSE(main.coachShown());
  EXPECT_EQ(control<QAction>(main, "mnuCoach")->text().toStdString(), "&Coach  (H)");
  EXPECT_FALSE(control<QAction>(main, "mnuCoach")->isChecked());
  EXPECT_EQ(control<QMenu>(main, "mnuGame")->actions().indexOf(control<QAction>(main, "mnuCoach")),
            control<QMenu>(main, "mnuGame")->actions().indexOf(control<QAction>(main, "mnuOptions")) + 1);
  const int narrow = main.width();

  pressKey(main, Qt::Key_H);
  EXPECT_FALSE(control<CoachPanel>(main, "coachPanel")->isHidden());
  EXPECT_TRUE(control<QAction>(main, "mnuCoach")->isChecked());
  EXPECT_GT(main.width(), narrow);
  EXPECT_EQ(control<CoachPanel>(main, "coachPanel")->x(),
            control<GameArea>(main, "picGameTray")->geometry().right() + 1);
  EXPECT_THAT(f.settingsText(), HasSubstr("ShowCoach=True"));
  EXPECT_EQ(control<CoachPanel>(main, "coachPanel")->advice().note, "No game in progress.");

  control<QAction>(main, "mnuCoach")->trigger();
  EXPECT_TRUE(control<CoachPanel>(main, "coachPanel")->isHidden());
  EXPECT_EQ(main.width(), narrow);
  EXPECT_THAT(f.settingsText(), HasSubstr("ShowCoach=False"));
}

TEST(Coach, ShownAtStartWhenTheSettingsSaySo) {
  AppFixture f([](const TempFolder& data) {
    const std::string folder = data.path() + "/Tumblepip";
    prepareUserDataFolder(folder, shippedDataFolder());
    IniInfo(IniInfo::settingsFileIn(folder)).WriteInfoValue(keys::ShowCoach.key, "True");
  });
  EXPECT_FALSE(control<CoachPanel>(*f.app->frmMain, "coachPanel")->isHidden());
  EXPECT_TRUE(control<QAction>(*f.app->frmMain, "mnuCoach")->isChecked());
}

TEST(Coach, ListsTheSolversChoicesForASeededRollAndFollowsSetAsideAndUndo) {
  AppFixture f;
  FrmMain& main = *f.app->frmMain;
  startGame(f, kAnnAndBob);
  nextPersonRollShows(f, {1, 2, 2, 2, 3, 4});
  pressKey(main, Qt::Key_R);
  pressKey(main, Qt::Key_H);
  QApplication::processEvents();

  // Ann has not broken in: she may bank from 500 on.
  const std::vector<solver::Choice> solved = solver::rankChoices(solver::MostPoints(500), solver::viewOf(*f.app->game));
  const CoachAdvice& advice = control<CoachPanel>(main, "coachPanel")->advice();
  EXPECT_EQ(advice.heading, "Average turn score");
  ASSERT_EQ(advice.rows.size(), 3u);
  ASSERT_EQ(solved.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(advice.rows[i].worth, worthOf(solved[i].value));
    EXPECT_EQ(advice.rows[i].best, i == 0);
  }
  EXPECT_EQ(advice.rows[0].keep, "1");
  EXPECT_EQ(advice.rows[0].then, "roll 5");
  EXPECT_EQ(advice.rows[0].farkle, "7.7%");
  EXPECT_THAT(advice.verdict, HasSubstr("Keep 1 and roll 5 dice"));
  EXPECT_THAT(advice.verdict, HasSubstr("banking is not allowed yet"));
  const std::string shown = control<CoachPanel>(main, "coachPanel")->shownText().toStdString();
  EXPECT_THAT(shown, HasSubstr("\u2714 1"));
  EXPECT_THAT(shown, HasSubstr(worthOf(solved[0].value)));

  pressKey(main, Qt::Key_1);
  QApplication::processEvents();
  ASSERT_FALSE(control<CoachPanel>(main, "coachPanel")->advice().rows.empty());
  EXPECT_EQ(control<CoachPanel>(main, "coachPanel")->advice().rows[0].keep, "nothing more");
  EXPECT_EQ(control<CoachPanel>(main, "coachPanel")->advice().rows[0].then, "roll 5");

  pressKey(main, Qt::Key_Backspace);
  QApplication::processEvents();
  EXPECT_EQ(control<CoachPanel>(main, "coachPanel")->advice().rows.size(), 3u);
  EXPECT_EQ(control<CoachPanel>(main, "coachPanel")->advice().rows[0].keep, "1");
}

TEST(Coach, APlayerItAdvisedStaysOutOfTheHighScoreListsAndIsToldOnce) {
  AppFixture f;
  FrmMain& main = *f.app->frmMain;
  startGame(f, kAnnAndBob);
  EXPECT_FALSE(f.app->state.CoachHelped[0]);
  const size_t promptsBefore = f.prompts.shown.size();

  pressKey(main, Qt::Key_H);
  ASSERT_EQ(f.prompts.shown.size(), promptsBefore + 1);
  EXPECT_EQ(f.prompts.shown.back().title, "Coach");
  EXPECT_THAT(f.prompts.shown.back().text, HasSubstr("High Rollers"));
  EXPECT_TRUE(f.app->state.CoachHelped[0]);
  EXPECT_FALSE(f.app->state.CoachHelped[1]);

  pressKey(main, Qt::Key_H);
  pressKey(main, Qt::Key_H);
  EXPECT_EQ(f.prompts.shown.size(), promptsBefore + 1) << "told once";

  const auto listBefore = f.app->highScores->lstHSTS;
  f.app->UpdateHSTS("Ann", 99950);
  EXPECT_EQ(f.app->highScores->lstHSTS, listBefore);
}

TEST(Coach, SitsOutAComputerPlayersTurn) {
  AppFixture f;
  FrmMain& main = *f.app->frmMain;
  startGame(f, kAnnAndBob);
  f.app->state.Players[0].PlayerIsComputer = true;  // as if Ann's seat were a computer player's
  pressKey(main, Qt::Key_H);
  EXPECT_EQ(control<CoachPanel>(main, "coachPanel")->advice().note, "The coach sits out the computer players' turns.");
  EXPECT_TRUE(control<CoachPanel>(main, "coachPanel")->advice().rows.empty());
  EXPECT_FALSE(f.app->state.CoachHelped[0]);
}

}  // namespace
}  // namespace tp::test
