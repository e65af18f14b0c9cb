// Every game played in the window is journaled, and a game left unfinished is
// resumed at the next start: the journal's files are taken as they stand in
// the middle of a game (as a kill or a power cut leaves them), the game is
// started again on them, and after "Resume the game in progress?" Yes the
// board, the scorepad and the position are those of the moment they were taken.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <filesystem>

#include "journal/journal.h"
#include "journal/replay.h"
#include "journal/sqlite.h"
#include "pipcore/scorepad_window.h"
#include "scores/day_number.h"
#include "shell/dice_tray.h"
#include "shell/die_view.h"
#include "shell/frm_congrats.h"
#include "shell/frm_main.h"
#include "shell/frm_new_game.h"
#include "shell/game_flow.h"
#include "shell/pip_button.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/dialog_script.h"
#include "support/gui_driver.h"
#include "support/position.h"

namespace tp::test {
namespace {

using ::testing::HasSubstr;

constexpr const char* kJournalFiles[] = {"journal.sqlite", "journal.sqlite-wal"};

QWidget* scorepadWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == kScorepadWindowClass && window->isVisible()) return window;
  return nullptr;
}

// What a player saw, and the journal's files, at the moment the game was "killed".
struct Killed {
  TempFolder files;
  std::string described;
  QImage board;
  QImage scorepad;
  GameState state;
  int64_t game = 0;
  size_t actions = 0;
};

void keepAsKilled(AppFixture& f, Killed& k) {
  for (const char* name : kJournalFiles) {
    if (std::filesystem::exists(f.dataFile(name))) k.files.write(name, readFile(f.dataFile(name)));
  }
  k.described = describeGame(f);
  k.board = f.mainWindow().grab().toImage();
  if (QWidget* pad = scorepadWindow()) k.scorepad = pad->grab().toImage();
  k.state = f.state();
  k.game = f.journal()->unfinishedGame().value_or(0);
  k.actions = f.journal()->load(k.game).actions.size();
}

// The next start finds the journal as the kill left it.
std::function<void(const TempFolder&)> journalOf(const Killed& k) {
  return [&k](const TempFolder& data) {
    std::filesystem::create_directories(data.path() + "/Tumblepip");
    for (const char* name : kJournalFiles) {
      if (std::filesystem::exists(k.files.file(name))) data.write(std::string("Tumblepip/") + name, k.files.read(name));
    }
  };
}

void roll(AppFixture& f, const std::vector<int>& faces) {
  nextPersonRollShows(f, faces);
  pressKey(f.mainWindow(), Qt::Key_R);
}
DieView* rolling(AppFixture& f, int slot) { return control<DiceTray>(f.mainWindow(), "picTray1")->die(slot); }
DieView* kept(AppFixture& f, int slot) { return control<DiceTray>(f.mainWindow(), "picTray2")->die(slot); }

// One more action where the board offers it: a roll, else a scoring die set aside.
void playOn(AppFixture& f) {
  if (control<PipButton>(f.mainWindow(), "cmdRoll")->isEnabled()) return roll(f, {2, 2, 3, 3, 4, 6});
  for (int i = 0; i < 6; ++i) {
    const int face = rolling(f, i)->face();
    if (face == 1 || face == 5) return click(rolling(f, i));
  }
  FAIL() << "nothing to play on with";
}

// Six ones (8000, the dice all score), then a one: the turn banks 8100, past the target.
void winningTurn(AppFixture& f) {
  roll(f, {1, 1, 1, 1, 1, 1});
  click(rolling(f, 0));
  roll(f, {1, 2, 3, 4, 6, 6});
  click(rolling(f, 0));
  pressKey(f.mainWindow(), Qt::Key_P);
}

const GameSetup kAnnAndBob{{{"Ann", false, 0}, {"Bob", false, 0}}};

// A new game, with today's high score question answered: no prompt waits in a turn.
void newGame(AppFixture& f, const GameSetup& setup) {
  f.finishStartUp();
  f.settings().setNoHS(todayDayNumber());
  startGame(f, setup);
}

void expectAsKilled(AppFixture& again, const Killed& k) {
  ASSERT_EQ(again.prompts.shown.size(), 1u);
  EXPECT_EQ(again.prompts.shown[0].text, "Resume the game in progress?");
  EXPECT_EQ(again.prompts.shown[0].title, "Tumblepip");
  EXPECT_EQ(again.prompts.shown[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(positionDifference(k.state, again.state()), "");
  EXPECT_EQ(describeGame(again), k.described);
  EXPECT_TRUE(again.mainWindow().grab().toImage() == k.board) << "the board as it was";
  ASSERT_NE(scorepadWindow(), nullptr);
  EXPECT_TRUE(scorepadWindow()->grab().toImage() == k.scorepad) << "the scorepad as it was";
  EXPECT_EQ(again.welcomeRequests, 0) << "no welcome over a resumed game";
}

// The whole game as the journal now holds it replays to the board's position.
void expectJournalHoldsTheGame(AppFixture& f, int64_t game) {
  const journal::RecordedGame recorded = f.journal()->load(game);
  const journal::ReplayOutcome replayed = journal::replay(recorded, f.settings().playOptions());
  ASSERT_TRUE(replayed.matched()) << replayed.problem;
  EXPECT_TRUE(replayed.tail.empty());
  EXPECT_EQ(positionDifference(replayed.state, f.state()), "");
}

struct Point {
  const char* name;
  std::function<void(AppFixture&)> play;
};

class ResumeAt : public ::testing::TestWithParam<Point> {};

TEST_P(ResumeAt, YesShowsTheBoardAndScorepadAsTheyWereAndThePlayGoesOn) {
  Killed k;
  {
    AppFixture f;
    newGame(f, kAnnAndBob);
    GetParam().play(f);
    keepAsKilled(f, k);
  }
  ASSERT_NE(k.game, 0);
  AppFixture again(journalOf(k));
  again.finishStartUp();
  expectAsKilled(again, k);

  // The recorder goes on with the game: the next actions are journaled after the old ones.
  playOn(again);
  expectJournalHoldsTheGame(again, k.game);
  EXPECT_GT(again.journal()->load(k.game).actions.size(), k.actions);
}

INSTANTIATE_TEST_SUITE_P(Points, ResumeAt,
                         ::testing::Values(Point{"AfterARoll",
                                                 [](AppFixture& f) {
                                                   roll(f, {1, 2, 3, 4, 6, 6});
                                                 }},
                                           Point{"AfterASetAside",
                                                 [](AppFixture& f) {
                                                   roll(f, {1, 5, 2, 3, 4, 6});
                                                   click(rolling(f, 0));
                                                 }},
                                           Point{"AfterAnUndo",
                                                 [](AppFixture& f) {
                                                   roll(f, {1, 5, 2, 3, 4, 6});
                                                   click(rolling(f, 0));
                                                   click(rolling(f, 1));
                                                   click(kept(f, 1));
                                                 }},
                                           Point{"InTheNextPlayersTurn",
                                                 [](AppFixture& f) {
                                                   roll(f, {1, 1, 1, 2, 3, 4});
                                                   click(rolling(f, 0));
                                                   pressKey(f.mainWindow(), Qt::Key_P);
                                                   ASSERT_EQ(f.state().WhoTurn, 1);
                                                   roll(f, {5, 2, 2, 3, 4, 6});
                                                 }},
                                           Point{"DuringTheLastRound",
                                                 [](AppFixture& f) {
                                                   winningTurn(f);
                                                   ASSERT_NE(f.state().WentOutPlayer, kNoPlayer);
                                                   roll(f, {1, 2, 3, 4, 6, 6});
                                                 }}),
                         [](const ::testing::TestParamInfo<Point>& point) { return std::string(point.param.name); });

TEST(Resume, DuringAComputerTurnTheTurnGoesOnFromWhereItStood) {
  Killed k;
  {
    AppFixture f;
    newGame(f, GameSetup{{{"Ann", false, 0}, {"Cal", true, 0}}});
    // Taken in one of the computer player's pauses, once it has set dice aside.
    bool taken = false;
    f.pacer.onPause = [&] {
      const GameState& s = f.state();
      // (The computer turn runs inside Ann's pass: the rules are "moving" throughout.)
      if (taken || !s.gameInProgress() || !f.game().currentIsComputer() || s.TurnScore == 0) return;
      taken = true;
      keepAsKilled(f, k);
    };
    roll(f, {1, 1, 1, 2, 3, 4});
    click(rolling(f, 0));
    nextPersonRollShows(f, {1, 1, 1, 5, 2, 3});  // Cal's first roll scores
    pressKey(f.mainWindow(), Qt::Key_P);
    f.pacer.onPause = {};
    ASSERT_TRUE(taken);
  }
  AppFixture again(journalOf(k));
  again.finishStartUp();
  ASSERT_EQ(again.prompts.shown.size(), 1u);
  EXPECT_EQ(again.prompts.shown[0].text, "Resume the game in progress?");
  // Cal's turn went on from its recorded actions to a pass (or Cal's win).
  const journal::RecordedGame recorded = again.journal()->load(k.game);
  ASSERT_GT(recorded.actions.size(), k.actions);
  expectJournalHoldsTheGame(again, k.game);
  const GameState& s = again.state();
  if (s.gameInProgress()) {
    EXPECT_EQ(s.WhoTurn, 0) << "back to Ann";
  }
}

TEST(Resume, NoKeepsTheGameAbandonedAndTheWelcomeFollows) {
  Killed k;
  {
    AppFixture f;
    newGame(f, kAnnAndBob);
    roll(f, {1, 2, 3, 4, 6, 6});
    keepAsKilled(f, k);
  }
  AppFixture again(journalOf(k));
  again.prompts.answerNext(MsgResult::No);
  again.finishStartUp();
  ASSERT_EQ(again.prompts.shown.size(), 1u);
  EXPECT_FALSE(again.state().gameInProgress());
  EXPECT_TRUE(control<PipButton>(again.mainWindow(), "ARCmdNewGame")->isVisible());
  EXPECT_EQ(again.journal()->unfinishedGame(), std::nullopt);
  EXPECT_EQ(again.journal()->load(k.game).status, journal::GameStatus::Abandoned);
  EXPECT_EQ(again.welcomeRequests, 1);
}

TEST(Resume, AGameThatNoLongerReplaysIsToldAndNoBoardIsShown) {
  Killed k;
  {
    AppFixture f;
    newGame(f, kAnnAndBob);
    roll(f, {1, 5, 2, 3, 4, 6});
    click(rolling(f, 0));
    keepAsKilled(f, k);
  }
  {
    // The roll's 1 becomes a 2, which scores nothing where Ann set it aside.
    journal::Database db(k.files.file("journal.sqlite"));
    db.execute("UPDATE actions SET faces = '225346' WHERE kind = 'roll'");
  }
  std::filesystem::remove(k.files.file("journal.sqlite-wal"));
  AppFixture again(journalOf(k));
  again.finishStartUp();
  ASSERT_EQ(again.prompts.shown.size(), 2u);
  EXPECT_EQ(again.prompts.shown[0].text, "Resume the game in progress?");
  EXPECT_THAT(again.prompts.shown[1].text, HasSubstr("cannot be resumed"));
  EXPECT_THAT(again.prompts.shown[1].text, HasSubstr("Ann"));
  EXPECT_FALSE(again.state().gameInProgress());
  EXPECT_TRUE(control<PipButton>(again.mainWindow(), "ARCmdNewGame")->isVisible());
  for (int i = 0; i < 6; ++i) EXPECT_EQ(rolling(again, i)->face(), 0) << "no wrong board";
  EXPECT_EQ(again.journal()->load(k.game).status, journal::GameStatus::Abandoned);
  EXPECT_EQ(again.welcomeRequests, 1);
}

TEST(Recording, QuittingForANewGameKeepsItAbandonedClosingTheWindowLeavesItUnfinished) {
  AppFixture f;
  newGame(f, kAnnAndBob);
  roll(f, {1, 2, 3, 4, 6, 6});
  const int64_t first = f.journal()->unfinishedGame().value();
  DialogScript dialogs;
  dialogs.then<FrmNewGame>([](FrmNewGame& d) { click(control<PipButton>(d, "cmdCancel")); });
  f.flow().mnuNewGame_Click();  // "Quit?" Yes
  EXPECT_TRUE(dialogs.finished());
  EXPECT_EQ(f.journal()->load(first).status, journal::GameStatus::Abandoned);
  EXPECT_EQ(f.journal()->unfinishedGame(), std::nullopt);

  startGame(f, kAnnAndBob);
  roll(f, {1, 2, 3, 4, 6, 6});
  const int64_t second = f.journal()->unfinishedGame().value();
  EXPECT_NE(second, first);
  f.mainWindow().close();  // "Quit?" Yes
  EXPECT_FALSE(f.mainWindow().isVisible());
  EXPECT_EQ(f.journal()->unfinishedGame(), second) << "offered again at the next start";
}

TEST(Recording, AGameToItsEndIsKeptFinishedAndReplaysToItsRecordedEnd) {
  AppFixture f;
  newGame(f, kAnnAndBob);
  const int64_t game = f.journal()->unfinishedGame().value();
  DialogScript dialogs;
  dialogs.then<FrmCongrats>([](FrmCongrats& d) { click(control<PipButton>(d, "cmdDifferentGame")); });
  dialogs.then<FrmNewGame>([](FrmNewGame& d) { click(control<PipButton>(d, "cmdCancel")); });
  winningTurn(f);
  roll(f, {2, 2, 3, 3, 4, 6});  // Bob's last turn farkles
  EXPECT_TRUE(dialogs.finished()) << "the congratulations";
  ASSERT_FALSE(f.state().gameInProgress());
  const journal::RecordedGame recorded = f.journal()->load(game);
  EXPECT_EQ(recorded.status, journal::GameStatus::Finished);
  ASSERT_TRUE(recorded.end);
  EXPECT_EQ(recorded.end->winner, f.state().WinnerIndex);
  const journal::ReplayOutcome replayed = journal::replay(recorded);
  ASSERT_TRUE(replayed.matched()) << replayed.problem;
  EXPECT_EQ(journal::checkEnd(recorded, replayed), "");
}

}  // namespace
}  // namespace tp::test
