// The History window over a real journal: the list newest first with no
// game, one game and ten thousand; a seeded game's turn-by-turn log and its
// race chart's points against what was tallied while it was played; export
// as a game file that tumblepip-sim --replay checks; and a finished game
// watched again on the main window's board, showing the recorded faces.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QAreaSeries>
#include <QChart>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <map>
#include <memory>

#include "history/game_file.h"
#include "journal/journal.h"
#include "scores/day_number.h"
#include "shell/charts/race_chart_view.h"
#include "shell/dice_tray.h"
#include "shell/die_view.h"
#include "shell/frm_congrats.h"
#include "shell/history/board_replay.h"
#include "shell/history/frm_history.h"
#include "shell/history/game_list_model.h"
#include "shell/history/game_log_model.h"
#include "shell/main_menus.h"
#include "support/app_fixture.h"
#include "support/cloned_games.h"
#include "support/controls.h"
#include "support/dialog_script.h"
#include "support/gui_driver.h"
#include "support/scripted_prompts.h"
#include "support/sim_run.h"
#include "support/tallied_games.h"
#include "support/temp_folder.h"

namespace tp::test {
namespace {

using ::testing::HasSubstr;

// In milliseconds, the unit of startedAt and endedAt.
constexpr int64_t kFirstStart = 1780000000000;  // 2026-05-28

// Gives each test an empty journal in its own temporary folder. The tests store their games first
// and then call open(), because the window makes its list and chooses a game as it opens; the
// accessors below read the window that open() made last and must not be used before it.
class HistoryWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    journal = journal::Journal::open(journal::Journal::fileIn(folder.path()), prompts);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the journal
    // without checking it.
    ASSERT_TRUE(journal);
  }
  void TearDown() override {
    window.reset();  // before the journal its queries read
    owner.reset();
  }
  int64_t store(TalliedGame& g, int64_t startedAt) {
    // The times are written into the caller's own game, so what the test compares with later is
    // what was stored. Each game lasts fifteen minutes, and the journal's id for it is returned.
    g.recorded.startedAt = startedAt;
    g.recorded.endedAt = startedAt + 900000;
    return journal->store(g.recorded);
  }
  FrmHistory& open() {
    // The owner is replaced before the window is. A test that opens a second time therefore resets
    // window first, while the widget it was built on still exists.
    owner = std::make_unique<QWidget>();
    window = std::make_unique<FrmHistory>(*owner, *journal, prompts);
    return *window;
  }
  QTableView& games() const { return *control<QTableView>(*window, "lstGames"); }
  // Holds as long as the view uses the model directly. With a proxy model in between the cast
  // would give null, and this and logModel() would have to go through the proxy.
  GameListModel& listModel() const { return *dynamic_cast<GameListModel*>(games().model()); }
  const GameLogModel& logModel() const {
    return *dynamic_cast<const GameLogModel*>(control<QTableView>(*window, "lstLog")->model());
  }
  QString cell(const QAbstractItemModel& model, int row, int column) const {
    return model.data(model.index(row, column)).toString();
  }

  // Members are destroyed from the last to the first, so the journal goes before the folder that
  // holds its file.
  TempFolder folder;
  ScriptedPrompts prompts;
  std::unique_ptr<journal::Journal> journal;
  std::unique_ptr<QWidget> owner;
  std::unique_ptr<FrmHistory> window;
};

// Tests below count on more than the players of this game: it needs a winner, a round in which
// someone went out, and more than ten rolls that are not farkles. Check those before choosing
// another default seed.
TalliedGame seededGame(uint32_t seed = 7) {
  return playMixedGame(seed, {{false, ComputerStyle::Normal}, {true, ComputerStyle::Expert}, {false}});
}

TEST_F(HistoryWindow, ListsNoGameOneGameAndTenThousandNewestFirst) {
  {
    FrmHistory& w = open();
    EXPECT_EQ(games().model()->rowCount(), 0);
    EXPECT_FALSE(control<QLabel>(w, "lblNoGames")->isHidden());
    EXPECT_FALSE(control<QPushButton>(w, "cmdReplay")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(w, "cmdExport")->isEnabled());
    // Expected wording goes through the same tr() context as the window's, so the comparison also
    // holds when a translation is loaded.
    EXPECT_EQ(control<RaceChartView>(w, "chtRace")->accessibleDescription(), RaceChartView::tr("No game chosen."));
    // Closed inside the block, so that the next open() starts with no window and the reference w
    // ends with it.
    window.reset();
  }
  TalliedGame first = seededGame();
  const int64_t id = store(first, kFirstStart);
  {
    FrmHistory& w = open();
    ASSERT_EQ(games().model()->rowCount(), 1);
    EXPECT_TRUE(control<QLabel>(w, "lblNoGames")->isHidden());
    EXPECT_EQ(w.chosenGame(), id);  // the newest is chosen at once
    EXPECT_EQ(cell(listModel(), 0, GameListModel::Players),
              QString::fromUtf8(first.recorded.setup.players[0].PlayerName + ", " +
                                first.recorded.setup.players[1].PlayerName + ", " +
                                first.recorded.setup.players[2].PlayerName));
    // Numbers are shown in the player's locale: 5000 reads 5,000 in American English.
    EXPECT_EQ(cell(listModel(), 0, GameListModel::Target), QLocale().toString(5000));
    EXPECT_EQ(cell(listModel(), 0, GameListModel::Winner),
              QString::fromStdString(first.recorded.setup.players[first.recorded.end->winner].PlayerName));
    EXPECT_EQ(cell(listModel(), 0, GameListModel::Length), QLocale().toString(first.rounds));
    QStringList finals;
    for (const int32_t score : first.recorded.end->finalScores) finals << QLocale().toString(score);
    // Final scores stand in seat order, like the names, not sorted by rank.
    EXPECT_EQ(cell(listModel(), 0, GameListModel::Scores), finals.join(QStringLiteral(" \u00b7 ")));
    EXPECT_TRUE(control<QPushButton>(w, "cmdReplay")->isEnabled());
    window.reset();
  }
  // Brings the journal to 9999 games with the original counted; the newest game below makes the
  // ten thousand that the row count expects.
  cloneGame(*journal, id, 9999);
  TalliedGame newest = seededGame(8);
  // Twenty thousand hours after the first game, later than the clones, which puts it in row 0. The
  // LL matters: the product, 72,000,000,000, does not fit in 32 bits.
  const int64_t newestId = store(newest, kFirstStart + 20000LL * 3600000);
  FrmHistory& w = open();
  GameListModel& model = listModel();
  ASSERT_EQ(model.rowCount(), 10000);
  EXPECT_EQ(w.chosenGame(), newestId);
  EXPECT_EQ(model.gameAt(0)->id, newestId);
  EXPECT_EQ(model.gameAt(9999)->id, id);  // the first game stored, at the end
  // Each row is compared with the one below it, so 9998 is the highest that can be asked for. The
  // comparison is strict: two games with the same start time would fail it.
  for (const int row : {0, 1, 99, 100, 101, 5000, 9998}) {
    EXPECT_GT(model.gameAt(row)->startedAt, model.gameAt(row + 1)->startedAt) << row;
  }
  // Scrolled to the end and back by the keyboard, as a player would.
  w.show();
  games().setFocus();
  // Moving the current row by keyboard also moves the choice, which is why chosenGame() is now the
  // oldest game.
  QTest::keyClick(&games(), Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(games().currentIndex().row(), 9999);
  EXPECT_EQ(w.chosenGame(), id);
  EXPECT_EQ(games().verticalScrollBar()->value(), games().verticalScrollBar()->maximum());
  QTest::keyClick(&games(), Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(w.chosenGame(), newestId);
  EXPECT_TRUE(w.choose(newestId));
}

TEST_F(HistoryWindow, ShowsASeededGameTurnByTurn) {
  TalliedGame g = seededGame();
  store(g, kFirstStart);
  open();
  const GameLogModel& log = logModel();
  // One row for each turn in the order of play, so a row number is also an index into the tallied
  // turns.
  ASSERT_EQ(static_cast<size_t>(log.rowCount()), g.turns.size());
  const auto& players = g.recorded.setup.players;
  // Runs through the recorded actions once for the whole log and is not set back between rows:
  // each row takes up where the one before stopped.
  size_t action = 0;
  for (int row = 0; row < log.rowCount(); ++row) {
    const TalliedTurn& turn = g.turns[static_cast<size_t>(row)];
    SCOPED_TRACE(row);
    EXPECT_EQ(cell(log, row, GameLogModel::Player), QString::fromStdString(players[turn.seat].PlayerName));
    const QString result = cell(log, row, GameLogModel::Result);
    // Takes the first word of the translated pattern, "Farkle," in English. The number of points
    // lost is not compared.
    if (turn.farkled) {
      EXPECT_TRUE(result.startsWith(GameLogModel::tr("Farkle, %1 lost").section(' ', 0, 0))) << result.toStdString();
    } else {
      EXPECT_TRUE(result.startsWith(GameLogModel::tr("Banked %1").arg(QLocale().toString(turn.banked))))
          << result.toStdString();
    }
    // Each row lists the standing of all seats after that turn, not just of the one who played.
    for (size_t seat = 0; seat < players.size(); ++seat) {
      EXPECT_THAT(cell(log, row, GameLogModel::Scores).toStdString(),
                  HasSubstr(players[seat].PlayerName + " " + QLocale().toString(turn.scores[seat]).toStdString()));
    }
    // Every roll of the turn, in order, with its faces.
    QString rolls = cell(log, row, GameLogModel::Rolls);
    // A turn has no end mark here; it is over when an action of another seat comes. That needs
    // consecutive turns to belong to different seats.
    for (; action < g.recorded.actions.size() && (g.recorded.actions[action].seat == turn.seat); ++action) {
      const journal::RecordedAction& a = g.recorded.actions[action];
      if (a.kind != journal::ActionKind::Roll) continue;
      QString faces;
      // The record keeps faces as bare digits, the log spaces them: "134" is looked up as "1 3 4".
      for (const char c : a.faces) faces += (faces.isEmpty() ? "" : " ") + QString(QChar(c));
      const qsizetype at = rolls.indexOf(GameLogModel::tr("rolled %1").arg(faces));
      ASSERT_GE(at, 0) << rolls.toStdString() << " lacks " << faces.toStdString();
      // Drops the text up to just past the start of the match, so the next roll has to be found
      // further on. This is what checks the order, and it keeps two equal rolls from both matching
      // the same place.
      rolls = rolls.mid(at + 1);
    }
  }
}

TEST_F(HistoryWindow, DrawsTheRaceOfASeededGame) {
  TalliedGame g = seededGame();
  store(g, kFirstStart);
  FrmHistory& w = open();
  QChart* chart = control<RaceChartView>(w, "chtRace")->chart();
  // What the tally says: each seat's score after each of its turns, held where it did not play.
  const size_t seats = g.recorded.setup.players.size();
  // One point more than there are rounds: point 0 is the start, where everyone has nothing.
  std::vector<std::vector<int32_t>> expected(seats, std::vector<int32_t>(static_cast<size_t>(g.rounds) + 1, 0));
  for (const TalliedTurn& turn : g.turns) {
    // Each turn fills its seat's score from its own round to the end, and later turns overwrite
    // the tail. A seat with 500 after round 2 and 900 after round 4 gets 500 at 2 and 3, and 900
    // from 4 on.
    for (size_t r = static_cast<size_t>(turn.round); r <= static_cast<size_t>(g.rounds); ++r) {
      expected[turn.seat][r] = turn.scores[turn.seat];
    }
  }
  std::map<QString, QLineSeries*> lines;
  QLineSeries* target = nullptr;
  QAreaSeries* shade = nullptr;
  // The area is told by its type, the target line by the first word of its name, and whatever is
  // left is taken for a player. A player whose name began with the word Target would be sorted
  // wrongly, so the seeded names must not.
  for (QAbstractSeries* series : chart->series()) {
    if (auto* area = qobject_cast<QAreaSeries*>(series))
      shade = area;
    else if (series->name().startsWith(RaceChartView::tr("Target %1").section(' ', 0, 0)))
      target = qobject_cast<QLineSeries*>(series);
    else
      lines[series->name()] = qobject_cast<QLineSeries*>(series);
  }
  ASSERT_EQ(lines.size(), seats);
  for (size_t seat = 0; seat < seats; ++seat) {
    QLineSeries* line = lines[QString::fromStdString(g.recorded.setup.players[seat].PlayerName)];
    // Looking up an absent name in the map adds a null entry, so a line under a wrong name stops
    // here and is not dereferenced.
    ASSERT_TRUE(line) << seat;
    const QList<QPointF> points = line->points();
    ASSERT_EQ(static_cast<size_t>(points.size()), expected[seat].size());
    for (qsizetype r = 0; r < points.size(); ++r) {
      EXPECT_EQ(points[r], QPointF(static_cast<qreal>(r), expected[seat][static_cast<size_t>(r)])) << seat << " " << r;
    }
  }
  ASSERT_TRUE(target);
  EXPECT_EQ(target->at(0).y(), 5000);
  EXPECT_EQ(target->at(1), QPointF(g.rounds, 5000));
  ASSERT_TRUE(g.wentOutRound);
  ASSERT_TRUE(shade);
  // A point at x is the standing after round x, so round x itself lies between x - 1 and x. If
  // someone went out in round 9, the shade starts at 8 and covers that round too.
  EXPECT_EQ(shade->upperSeries()->at(0).x(), *g.wentOutRound - 1);
  EXPECT_EQ(shade->upperSeries()->at(1).x(), g.rounds);
  // Said in words too, with the final scores in the player's numbers.
  const QString said = control<RaceChartView>(w, "chtRace")->accessibleDescription();
  for (size_t seat = 0; seat < seats; ++seat) {
    EXPECT_THAT(said.toStdString(), HasSubstr(QLocale().toString(g.recorded.end->finalScores[seat]).toStdString()));
  }
}

TEST_F(HistoryWindow, ExportsAGameFileThatTheLabReplays) {
  TalliedGame g = seededGame();
  store(g, kFirstStart);
  FrmHistory& w = open();
  const std::string path = folder.path() + "/game.json";
  QString suggested;
  // Stands in for the save dialog and must be set before the click. It hands back a fixed path and
  // keeps the suggested name for the check below.
  w.setSavePathAsker([&](QWidget&, const QString& s) {
    suggested = s;
    return QString::fromStdString(path);
  });
  control<QPushButton>(w, "cmdExport")->click();
  EXPECT_THAT(suggested.toStdString(), HasSubstr("tumblepip-game-"));
  EXPECT_TRUE(prompts.shown.empty());
  // Read back by the game's own loader first, then by the separate simulator, which plays the file
  // through and compares.
  const journal::RecordedGame loaded = history::loadGameFile(path);
  EXPECT_EQ(loaded.actions.size(), g.recorded.actions.size());
  const Outcome replayed = runSim("--replay '" + path + "'");
  EXPECT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_THAT(replayed.out, HasSubstr("as recorded"));

  // A folder in the way: told, nothing written.
  EXPECT_FALSE(w.exportChosen(QString::fromStdString(folder.path() + "/none/game.json")));
  // The successful export showed nothing, so this one message belongs to the failed one, and it
  // names the path that could not be written.
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_THAT(prompts.shown[0].text, HasSubstr("none/game.json"));
}

TEST_F(HistoryWindow, AsksForAReplayAtTheChosenSpeed) {
  TalliedGame g = seededGame();
  const int64_t id = store(g, kFirstStart);
  FrmHistory& w = open();
  control<QComboBox>(w, "cboSpeed")->setCurrentIndex(speed::Fast);
  std::optional<FrmHistory::ReplayRequest> asked;
  // Queued before ask(), which waits for the player: the click comes once ask() is handling
  // events. Placed after it, the click would never be reached.
  QTimer::singleShot(0, &w, [&] { control<QPushButton>(w, "cmdReplay")->click(); });
  asked = w.ask();
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->game, id);
  EXPECT_EQ(asked->speed, speed::Fast);
}

// The scores shown, as a scorepad is told them.
class SeenScorepad final : public Scorepad {
 public:
  void setGameInfo(int32_t, int32_t, int32_t) override {}
  void setPlayer(int32_t, const std::string&, int32_t) override {}
  // Keeps the latest score of each seat, under the same index as the seat in a recorded action, so
  // the two can be compared directly.
  void setPlayerScore(int32_t index, int32_t score) override { scores[index] = score; }
  void setActivePlayer(int32_t index) override { active = index; }
  void show() override { shown = true; }
  void close() override { shown = false; }
  std::map<int32_t, int32_t> scores;
  int32_t active = kNoPlayer;
  bool shown = false;
};

// On the program's own board.
TEST(BoardReplayTest, ShowsTheRecordedFacesRollByRollAndLeavesTheBoardClean) {
  AppFixture f;
  TalliedGame g = seededGame();
  const QString title = f.mainWindow().windowTitle();
  SeenScorepad pad;
  // The fixture's one board fills two of the replay's parts, and the pad above takes the place of
  // the program's scorepad so that the scores can be read.
  BoardReplay replay({f.mainWindow(), f.board(), f.board(), pad, f.pacer, f.sounds(), f.dice, f.prompts, f.state()});
  ASSERT_TRUE(replay.start(g.recorded, f.settings().playOptions(), speed::Ridiculous));
  EXPECT_NE(f.mainWindow().windowTitle(), title);
  const FrmMain& main = f.mainWindow();
  // Reads the six dice of the first tray into a string such as "2455", the form in which faces are
  // recorded. A face of 0 is a die that shows nothing and is left out.
  const auto rollingRow = [&] {
    std::string faces;
    for (int k = 0; k < 6; ++k) {
      const int face = control<DiceTray>(main, "picTray1")->die(k)->face();
      if (face) faces += static_cast<char>('0' + face);
    }
    return faces;
  };
  size_t rolls = 0;
  while (replay.running()) {
    // One step plays an action and what the rules make of it (a roll and its farkle).
    const size_t next = replay.played();
    // The action is looked up by the count taken before step(), because step() moves that count
    // on.
    const journal::RecordedAction& a = g.recorded.actions[next];
    // A farkle's roll is cleared in the same step, once its pause is over.
    const bool farkle =
        next + 1 < g.recorded.actions.size() && g.recorded.actions[next + 1].kind == journal::ActionKind::Farkle;
    const bool more = replay.step();
    // A roll followed by a farkle is left out of the comparison: by the time step() returns, its
    // dice are off the tray.
    if (a.kind == journal::ActionKind::Roll && !farkle) {
      ++rolls;
      EXPECT_EQ(rollingRow(), a.faces) << a.number;
    }
    // The action's total is the player's whole score once the points are banked, which is what the
    // pad shows.
    if (a.kind == journal::ActionKind::Bank) EXPECT_EQ(pad.scores[a.seat], a.total);
    if (!more) break;
  }
  // Makes sure that the loop really compared faces; one that ended early would otherwise pass.
  EXPECT_GT(rolls, 10u);
  EXPECT_FALSE(replay.running());  // its last action ended it
  ASSERT_FALSE(f.prompts.shown.empty());
  EXPECT_EQ(f.prompts.shown.back().text, BoardReplay::tr("The replay is over.").toStdString());
  EXPECT_EQ(f.mainWindow().windowTitle(), title);
  EXPECT_EQ(rollingRow(), "");
  EXPECT_FALSE(pad.shown);
  EXPECT_EQ(f.state().WhoTurn, kNoPlayer);  // the program's own game never moved

  // Escape ends a replay midway, and the board is clean again.
  ASSERT_TRUE(replay.start(g.recorded, f.settings().playOptions(), speed::Normal));
  // Five steps are well inside the game, which has more than ten rolls, so the replay is still
  // running when Escape arrives.
  for (int i = 0; i < 5; ++i) replay.step();
  QTest::keyClick(&f.mainWindow(), Qt::Key_Escape);
  EXPECT_FALSE(replay.running());
  EXPECT_EQ(rollingRow(), "");
}

// The program's ways in: the Game menu's entry and F4 on the main window,
// and F4 in the congratulations window, whose replay starts once it has gone.
TEST(HistoryInTheProgram, OpensFromTheMenuF4AndTheCongratulationsWindow) {
  AppFixture f;
  // Start-up is completed before the journal is asked for, since the test stores its game straight
  // into it.
  f.finishStartUp();
  ASSERT_TRUE(f.journal());
  TalliedGame g = seededGame();
  g.recorded.startedAt = kFirstStart;
  g.recorded.endedAt = kFirstStart + 900000;
  const int64_t id = f.journal()->store(g.recorded);
  FrmMain& main = f.mainWindow();

  int opened = 0;
  // Shared by the two ways in from the main window, F4 and the menu. Both must open with the
  // stored game chosen.
  const auto closeHistory = [&](FrmHistory& d) {
    ++opened;
    EXPECT_EQ(d.chosenGame(), id);
    click(control<QPushButton>(d, "cmdClose"));
  };
  {
    DialogScript dialogs;
    dialogs.then<FrmHistory>(closeHistory);
    pressKey(main, Qt::Key_F4);
    EXPECT_TRUE(dialogs.finished());
  }
  {
    DialogScript dialogs;
    dialogs.then<FrmHistory>(closeHistory);
    QAction* entry = main.findChild<QAction*>("mnuHistory");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->text(), MainMenus::tr("&History...  (F4)"));
    entry->trigger();
    EXPECT_TRUE(dialogs.finished());
  }
  EXPECT_EQ(opened, 2);

  // The game just finished: F4 over the congratulations, then a replay asked for there.
  startGame(f, {{{"Ann", false, 0}, {"Bob", false, 0}}});
  // Stays in force to the end of the test, so GameOver() below goes on to the congratulations
  // without a window this script does not expect.
  f.settings().setNoHS(todayDayNumber());  // no high score offer before the congratulations
  {
    // While a game is being played, no replay covers it.
    DialogScript during;
    // During a game Replay is disabled and carries a description that gives the reason to a screen
    // reader, while Export, which leaves the board alone, stays available.
    during.then<FrmHistory>([&](FrmHistory& d) {
      EXPECT_FALSE(control<QPushButton>(d, "cmdReplay")->isEnabled());
      EXPECT_FALSE(control<QPushButton>(d, "cmdReplay")->accessibleDescription().isEmpty());
      EXPECT_TRUE(control<QPushButton>(d, "cmdExport")->isEnabled());
      click(control<QPushButton>(d, "cmdClose"));
    });
    pressKey(main, Qt::Key_F4);
    EXPECT_TRUE(during.finished());
  }
  DialogScript dialogs;
  dialogs.then<FrmCongrats>([&](FrmCongrats& d) {
    EXPECT_TRUE(control<QLabel>(d, "lblHistoryHint")->isVisible());
    EXPECT_EQ(control<QLabel>(d, "lblHistoryHint")->text(), FrmCongrats::tr("F4: this game in the History"));
    // Pressed once this step of the script is over, so that the next one watches for the History.
    QTimer::singleShot(0, &d, [&d] { QTest::keyClick(&d, Qt::Key_F4); });
  });
  // Follows the congratulations step because F4 is sent from a timer there, once that step has
  // returned.
  dialogs.then<FrmHistory>([&](FrmHistory& d) {
    ++opened;
    control<QComboBox>(d, "cboSpeed")->setCurrentIndex(speed::Ridiculous);
    click(control<QPushButton>(d, "cmdReplay"));
  });
  GameState& s = f.state();
  // The end of a game is set up by hand: Ann, in seat 0, has gone out with 5200 against 3000, so
  // GameOver() can run without a game being played through.
  s.Players[0].PlayerScore = 5200;
  s.Players[1].PlayerScore = 3000;
  s.WentOutPlayer = 0;
  s.WhoTurn = 0;
  f.flow().GameOver();
  EXPECT_TRUE(dialogs.finished());
  // Two windows from the main window and one from the congratulations. The one opened during the
  // game has a step of its own that does not count.
  EXPECT_EQ(opened, 3);
  // The congratulations window left without a choice; the replay begins once it has gone.
  for (int i = 0; i < 100 && !main.windowTitle().contains(BoardReplay::tr("Replay")); ++i) QTest::qWait(10);
  // The wait above checks the title every ten milliseconds for about a second at most, because the
  // replay starts only after GameOver() has returned and events are handled again.
  EXPECT_TRUE(main.windowTitle().contains(BoardReplay::tr("Replay"))) << main.windowTitle().toStdString();
  pressKey(main, Qt::Key_Escape);
  EXPECT_FALSE(main.windowTitle().contains(BoardReplay::tr("Replay")));
  // Neither the finished game nor the replay leaves anyone on turn.
  EXPECT_EQ(s.WhoTurn, kNoPlayer);
}

}  // namespace
}  // namespace tp::test
