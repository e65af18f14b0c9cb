// The coach panel: off by default and toggled by the Game menu and H,
// remembered; its advice for a seeded roll is the solver's (with two players
// the exact chance to win of each choice, with more an estimate of the chance
// to win now); it follows set-aside and undo; and a coached player stays out
// of the high score lists.

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/solver/advice.h"
#include "game/solver/most_points.h"
#include "platform/paths.h"
#include "settings/setting_keys.h"
#include "shell/coach_panel.h"
#include "shell/frm_main.h"
#include "shell/game_area.h"
#include "shell/game_flow.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/gui_driver.h"
#include "support/settings_file.h"

namespace tp::test {
namespace {

using ::testing::HasSubstr;

// Drives the main window by keys and menu actions and reads the coach panel's advice and shown
// text. Where a roll matters, its faces are fixed before R is pressed, and pending events are
// processed before the advice is read. Expected turn scores come from calling the solver directly,
// while chances and wording are compared with fixed text. The two setups lead to two forms of
// advice: two players get a chance to win for each choice, three get average turn scores with one
// estimated chance.
const GameSetup kAnnAndBob{{{"Ann", false, 0}, {"Bob", false, 0}}};
const GameSetup kAnnBobAndCy{{{"Ann", false, 0}, {"Bob", false, 0}, {"Cy", true, 0}}};

// One decimal, as the panel writes it; comparing text avoids comparing the solver's doubles with
// rounded figures.
std::string worthOf(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

TEST(Coach, IsOffByDefaultAndHShowsAndHidesItRememberingTheChoice) {
  AppFixture f;
  FrmMain& main = f.mainWindow();
  EXPECT_FALSE(f.mainWindow().sidePanels().coachShown());
  EXPECT_EQ(control<QAction>(main, "mnuCoach")->text().toStdString(), "&Coach  (H)");
  EXPECT_FALSE(control<QAction>(main, "mnuCoach")->isChecked());
  // The entry comes directly after Options in the menu.
  EXPECT_EQ(control<QMenu>(main, "mnuGame")->actions().indexOf(control<QAction>(main, "mnuCoach")),
            control<QMenu>(main, "mnuGame")->actions().indexOf(control<QAction>(main, "mnuOptions")) + 1);
  // Kept so that hiding the panel can be checked to give back exactly the width that showing it
  // added.
  const int narrow = main.width();

  pressKey(main, Qt::Key_H);
  EXPECT_FALSE(control<CoachPanel>(main, "coachPanel")->isHidden());
  EXPECT_TRUE(control<QAction>(main, "mnuCoach")->isChecked());
  EXPECT_GT(main.width(), narrow);
  // In Qt, right() is the last pixel inside a rectangle: a tray at x 0 and 400 wide has right()
  // 399, so a panel touching it starts at 400.
  EXPECT_EQ(control<CoachPanel>(main, "coachPanel")->x(),
            control<GameArea>(main, "picGameTray")->geometry().right() + 1);
  // The choice is in the settings file as soon as the key is handled, without waiting for the
  // program to close.
  EXPECT_THAT(f.settingsText(), HasSubstr("ShowCoach=True"));
  EXPECT_EQ(control<CoachPanel>(main, "coachPanel")->advice().note, "No game in progress.");

  // Hides through the menu what the key showed, so both must work on the same state.
  control<QAction>(main, "mnuCoach")->trigger();
  EXPECT_TRUE(control<CoachPanel>(main, "coachPanel")->isHidden());
  EXPECT_EQ(main.width(), narrow);
  EXPECT_THAT(f.settingsText(), HasSubstr("ShowCoach=False"));
}

TEST(Coach, ShownAtStartWhenTheSettingsSaySo) {
  // The callback prepares the data folder, then writes the one setting into it, so the window
  // comes up with the coach already switched on.
  AppFixture f([](const TempFolder& data) {
    const std::string folder = data.path() + "/Tumblepip";
    prepareUserDataFolder(folder, shippedDataFolder());
    writeSettingByHand(folder, keys::ShowCoach.key, "True");
  });
  EXPECT_FALSE(control<CoachPanel>(f.mainWindow(), "coachPanel")->isHidden());
  EXPECT_TRUE(control<QAction>(f.mainWindow(), "mnuCoach")->isChecked());
}

TEST(Coach, ListsTheSolversChoicesForASeededRollAndFollowsSetAsideAndUndo) {
  AppFixture f;
  FrmMain& main = f.mainWindow();
  startGame(f, kAnnBobAndCy);
  // The 1 and the three 2s score, which leaves three choices: the 1, the three 2s, or all four
  // dice.
  nextPersonRollShows(f, {1, 2, 2, 2, 3, 4});
  pressKey(main, Qt::Key_R);
  pressKey(main, Qt::Key_H);
  QApplication::processEvents();

  // Ann has not broken in: she may bank from 500 on.
  const std::vector<solver::Choice> solved = solver::rankChoices(solver::MostPoints(500), solver::viewOf(f.game()));
  const CoachAdvice& advice = control<CoachPanel>(main, "coachPanel")->advice();
  EXPECT_EQ(advice.heading, "Average turn score");
  ASSERT_EQ(advice.rows.size(), 3u);
  // Both sizes are asserted because the loop indexes both lists.
  ASSERT_EQ(solved.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(advice.rows[i].worth, worthOf(solved[i].value));
    // The rows keep the solver's ranking, so the best mark belongs to the first and to no other.
    EXPECT_EQ(advice.rows[i].best, i == 0);
  }
  EXPECT_EQ(advice.rows[0].keep, "1");
  EXPECT_EQ(advice.rows[0].then, "roll 5");
  // Five dice score nothing when they show no 1, no 5 and no three alike: 600 of the 7776 rolls,
  // or 7.7%.
  EXPECT_EQ(advice.rows[0].farkle, "7.7%");
  EXPECT_THAT(advice.verdict, HasSubstr("Keep 1 and roll 5 dice"));
  EXPECT_THAT(advice.verdict, HasSubstr("banking is not allowed yet"));
  // Three players: no exact chance to win, an estimate of it.
  EXPECT_TRUE(advice.rows[0].win.empty());
  // The figure comes from simulated games, so the wording is checked and not the number.
  EXPECT_THAT(advice.chance, HasSubstr("Your chance to win now: about "));
  EXPECT_THAT(advice.chance, HasSubstr("simulated games"));
  const std::string shown = control<CoachPanel>(main, "coachPanel")->shownText().toStdString();
  EXPECT_THAT(shown, HasSubstr("\u2714 1"));
  EXPECT_THAT(shown, HasSubstr(worthOf(solved[0].value)));

  pressKey(main, Qt::Key_1);
  QApplication::processEvents();
  ASSERT_FALSE(control<CoachPanel>(main, "coachPanel")->advice().rows.empty());
  // With the 1 already set aside, the best plan is still the same, now told from the new position:
  // keep nothing more and roll the five dice left.
  EXPECT_EQ(control<CoachPanel>(main, "coachPanel")->advice().rows[0].keep, "nothing more");
  EXPECT_EQ(control<CoachPanel>(main, "coachPanel")->advice().rows[0].then, "roll 5");

  pressKey(main, Qt::Key_Backspace);
  QApplication::processEvents();
  // Undo brings back the full set of choices, not just the earlier best one.
  EXPECT_EQ(control<CoachPanel>(main, "coachPanel")->advice().rows.size(), 3u);
  EXPECT_EQ(control<CoachPanel>(main, "coachPanel")->advice().rows[0].keep, "1");
}

// At 4500 against 4900, 4-4-4-5-5-6: all five scorers are the most points
// but go out at 5000 and leave Bob a last turn needing 150.
TEST(Coach, WithTwoPlayersShowsEachChoicesChanceToWinBesideItsPointsAndMarksTheOneThatWinsMostOften) {
  AppFixture f;
  FrmMain& main = f.mainWindow();
  startGame(f, kAnnAndBob);
  // The scores are set before the roll and before the coach opens, so the advice is worked out for
  // this position.
  f.state().Players[0].PlayerScore = 4500;
  f.state().Players[1].PlayerScore = 4900;
  nextPersonRollShows(f, {4, 4, 4, 5, 5, 6});
  pressKey(main, Qt::Key_R);
  pressKey(main, Qt::Key_H);
  QApplication::processEvents();

  const CoachAdvice& advice = control<CoachPanel>(main, "coachPanel")->advice();
  EXPECT_EQ(advice.heading, "Chance to win, and the average turn score");
  EXPECT_EQ(advice.chance, "Your chance to win now: 45.7%.");
  // Five ways to keep scorers: 5, 5 5, 4 4 4, 4 4 4 5 and 4 4 4 5 5.
  ASSERT_EQ(advice.rows.size(), 5u);
  EXPECT_EQ(advice.rows[0].keep, "4 4 4 5");
  EXPECT_EQ(advice.rows[0].then, "bank");
  EXPECT_EQ(advice.rows[0].win, "45.7%");
  EXPECT_TRUE(advice.rows[0].best);
  // Ann already has points, so no minimum for banking applies, unlike the 500 used for a player
  // who has not broken in.
  const solver::MostPoints points(0);
  // Keeping 4 4 4 5 gives 400 + 50 = 450 and leaves two dice. Banking it puts Ann at 4950, ahead
  // of Bob's 4900 but short of 5000.
  EXPECT_EQ(advice.rows[0].worth, worthOf(points.standValue(2, 450)));
  const auto allFive =
      std::find_if(advice.rows.begin(), advice.rows.end(), [](const CoachRow& r) { return r.keep == "4 4 4 5 5"; });
  // Found by its dice because its place in the ranking is not fixed here; the assert guards the
  // reads below.
  ASSERT_NE(allFive, advice.rows.end());
  EXPECT_FALSE(allFive->best);
  EXPECT_EQ(allFive->then, "roll 1") << "rolling the last die wins more often than going out at 5000";
  // Below the 45.7% of the first row, so the mark follows the chance to win and not the points
  // kept.
  EXPECT_EQ(allFive->win, "39.2%");
  EXPECT_THAT(advice.verdict, HasSubstr("Keep 4 4 4 5 and bank 450: wins 45.7%"));
  const std::string shown = control<CoachPanel>(main, "coachPanel")->shownText().toStdString();
  EXPECT_THAT(shown, HasSubstr("Wins"));
  EXPECT_THAT(shown, HasSubstr("\u2714 4 4 4 5"));
  EXPECT_THAT(shown, HasSubstr("45.7%"));
}

TEST(Coach, APlayerItAdvisedStaysOutOfTheHighScoreListsAndIsToldOnce) {
  AppFixture f;
  FrmMain& main = f.mainWindow();
  startGame(f, kAnnAndBob);
  EXPECT_FALSE(f.state().CoachHelped[0]);
  // Counted from here, so prompts shown while the game was starting do not matter.
  const size_t promptsBefore = f.prompts.shown.size();

  pressKey(main, Qt::Key_H);
  ASSERT_EQ(f.prompts.shown.size(), promptsBefore + 1);
  EXPECT_EQ(f.prompts.shown.back().title, "Coach");
  EXPECT_THAT(f.prompts.shown.back().text, HasSubstr("High Rollers"));
  // Only the player whose turn it is gets marked; Bob has had no advice and can still enter the
  // lists.
  EXPECT_TRUE(f.state().CoachHelped[0]);
  EXPECT_FALSE(f.state().CoachHelped[1]);

  // The first press hides the panel and the second shows it again to the same player, which must
  // not repeat the message.
  pressKey(main, Qt::Key_H);
  pressKey(main, Qt::Key_H);
  EXPECT_EQ(f.prompts.shown.size(), promptsBefore + 1) << "told once";

  const auto listBefore = f.highScores().lstHSTS;
  // A low score could miss the list by itself; with 99950, an unchanged list points to the coach's
  // mark.
  f.flow().UpdateHSTS("Ann", 99950);
  EXPECT_EQ(f.highScores().lstHSTS, listBefore);
}

TEST(Coach, SitsOutAComputerPlayersTurn) {
  AppFixture f;
  FrmMain& main = f.mainWindow();
  startGame(f, kAnnAndBob);
  f.state().Players[0].PlayerIsComputer = true;  // as if Ann's seat were a computer player's
  pressKey(main, Qt::Key_H);
  EXPECT_EQ(control<CoachPanel>(main, "coachPanel")->advice().note, "The coach sits out the computer players' turns.");
  EXPECT_TRUE(control<CoachPanel>(main, "coachPanel")->advice().rows.empty());
  // Opening the panel does not mark a player by itself: no advice was given, so no help is
  // recorded.
  EXPECT_FALSE(f.state().CoachHelped[0]);
}

}  // namespace
}  // namespace tp::test
