// The Statistics window over a real journal: the figures it shows are the
// ones tallied while the seeded games were played, its filters choose the
// games they name, "Reset Statistics" asks and keeps every game, and it
// opens on an empty journal, on one game and on ten thousand.

#include <gtest/gtest.h>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QAreaSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTableView>
#include <QTimer>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "history/estimates.h"
#include "history/game_list.h"
#include "journal/journal.h"
#include "journal/sqlite.h"
#include "platform/calendar.h"
#include "shell/frm_main.h"
#include "shell/statistics/frm_statistics.h"
#include "shell/statistics/statistics_models.h"
#include "support/app_fixture.h"
#include "support/gui_driver.h"
#include "support/scripted_prompts.h"
#include "support/tallied_games.h"
#include "support/temp_folder.h"
#include "support/time_zone.h"

namespace tp {
namespace {

using test::MixedSeat;
using test::TalliedGame;

// Milliseconds: 24 * 60 * 60 * 1000 = 86,400,000. All times in these tests are in this unit.
constexpr int64_t kDay = 86400000;
// Gives noon of the day, twelve hours from either midnight, so that a game falls clearly within
// its calendar day.
int64_t utc(int year, int month, int day) { return daysFromCivil({year, month, day}) * kDay + 12 * 3600000; }
// The moment the window takes for the present. The seeded dates are chosen around it, so the
// period filters give the same answer whenever the tests run.
const int64_t kNow = utc(2026, 7, 15);

// The style means nothing for a person: the tally below counts people as kind 0 whatever it says.
MixedSeat person() { return {false, ComputerStyle::Normal}; }
MixedSeat computer(ComputerStyle style) { return {true, style}; }

// The names are those of the people only, in the order of their seats; computer seats take none.
struct Seeded {
  uint32_t seed;
  std::vector<MixedSeat> seats;
  std::vector<std::string> names;
  int32_t target, breakIn;
  int64_t startedAt;
};

// Four games: Ann and Bo against computer players and each other, at three settings and in three periods.
const std::vector<Seeded>& seeded() {
  using enum ComputerStyle;
  // Seen from kNow, the games of 10 and 14 July lie within the last 30 days, the one of 1 March
  // only within this year, and the one of 20 November 2025 in neither.
  static const std::vector<Seeded> games = {
      {3, {person(), computer(Normal)}, {"Ann"}, 5000, 500, utc(2026, 7, 10)},
      {4, {person(), person(), computer(Expert)}, {"Ann", "Bo"}, 10000, 1000, utc(2026, 3, 1)},
      {5, {computer(Cautious), person()}, {"Bo"}, 5000, 500, utc(2025, 11, 20)},
      {6, {person(), person()}, {"Bo", "Ann"}, 5000, 1000, utc(2026, 7, 14)},
  };
  return games;
}

TalliedGame play(const Seeded& spec) {
  TalliedGame g = test::playMixedGame(spec.seed, spec.seats, spec.target, spec.breakIn);
  size_t name = 0;
  // The name index moves on only at a person. In the third game the computer sits first, so "Bo"
  // goes to the second seat. With fewer names than people, at() throws instead of reading past the
  // end.
  for (PlayerRow& p : g.recorded.setup.players)
    if (!p.PlayerIsComputer) p.PlayerName = spec.names.at(name++);
  g.recorded.startedAt = spec.startedAt;
  // Every game is made to last 25 minutes, so its end follows from the date given and not from
  // when the test was run.
  g.recorded.endedAt = spec.startedAt + 25 * 60000;
  return g;
}

// One row's figures as the test works them out from the tallies.
struct Tally {
  int64_t games = 0, wins = 0, turns = 0, farkles = 0, banked = 0, hotDice = 0, bankedTurns = 0;
  int32_t bestTurn = 0;
  std::map<int, int64_t> against;  // opponent kind: games
};

using Tallies = std::map<std::string, Tally>;

// Keyed as the window shows the players: people by name, computers by style.
Tallies tally(const std::vector<TalliedGame>& games) {
  Tallies out;
  for (const TalliedGame& g : games) {
    const auto& players = g.recorded.setup.players;
    for (size_t seat = 0; seat < players.size(); ++seat) {
      const bool computer = players[seat].PlayerIsComputer;
      const ComputerStyle style = static_cast<ComputerStyle>(players[seat].PlayerStyle);
      // One seat can feed two rows. A computer counts under its shown style name alone, a person
      // under their own name and, from the next line, in the row for all people as well.
      std::vector<std::string> keys{computer ? shownPlayerName(history::Player::computer(style)).toStdString()
                                             : players[seat].PlayerName};
      // "All people" counts seats, not games: a game between Ann and Bo adds two. The four seeded
      // games have 1 + 2 + 1 + 2 people, which gives the 6 that the reset test expects.
      if (!computer) keys.push_back("All people");
      for (const std::string& key : keys) {
        Tally& t = out[key];
        const test::SeatTally& s = g.seats[seat];
        ++t.games;
        t.wins += g.recorded.end->winner == seat;
        t.turns += s.turns;
        t.farkles += s.farkles;
        t.banked += s.banked;
        t.hotDice += s.hotDice;
        t.bankedTurns += static_cast<int64_t>(s.bankedTurns.size());
        t.bestTurn = std::max(t.bestTurn, s.bestTurn);
        // A set, so that two opponents of the same kind make one game against that kind. In the
        // second game Ann faces Bo and an Expert, which counts once for people and once for
        // Expert.
        std::set<int> kinds;
        for (size_t o = 0; o < players.size(); ++o)
          if (o != seat) kinds.insert(players[o].PlayerIsComputer ? players[o].PlayerStyle : 0);
        for (const int kind : kinds) ++t.against[kind];
      }
    }
  }
  return out;
}

class StatisticsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the journal
    // without checking it again.
    journal = journal::Journal::open(journal::Journal::fileIn(folder.path()), prompts);
    ASSERT_TRUE(journal);
  }
  // The window goes first, while the journal and the prompts it was given are still there.
  void TearDown() override { window.reset(); }

  // Keeps every game with its tallies beside storing it, so the expected figures can be worked out
  // later from the same games. A window that is already open does not get them by this call: the
  // test refreshes it.
  void store(const std::vector<Seeded>& specs) {
    for (const Seeded& spec : specs) {
      games.push_back(play(spec));
      journal->store(games.back().recorded);
    }
  }
  void open() {
    // The clock is passed in as a function, here one that always answers kNow.
    window = std::make_unique<FrmStatistics>(nullptr, *journal, prompts, [] { return kNow; });
  }

  template <typename T>
  T* control(const char* name) const {
    // Looks for both type and object name, so a control that has the name but another type counts
    // as missing.
    T* found = window->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QAbstractItemModel& table() const { return *control<QTableView>("grdPlayers")->model(); }
  int rowOf(const std::string& player) const {
    for (int row = 0; row < table().rowCount(); ++row)
      if (table().index(row, PlayerFiguresModel::Player).data().toString().toStdString() == player) return row;
    // Minus one gives an invalid index, which has no data. A figure of a player who is not listed
    // then reads as 0 and a cell as empty text, so tests that expect nothing should check the row
    // itself.
    return -1;
  }
  QVariant figure(const std::string& player, int column) const {
    // The bare value behind a cell, for exact comparison; cell() gives the text the player reads,
    // such as "7,500" for 7500.
    return table().index(rowOf(player), column).data(kFigureRole);
  }
  QString cell(const std::string& player, int column) const {
    return table().index(rowOf(player), column).data().toString();
  }
  std::vector<std::string> players() const {
    std::vector<std::string> out;
    for (int row = 0; row < table().rowCount(); ++row)
      out.push_back(table().index(row, PlayerFiguresModel::Player).data().toString().toStdString());
    return out;
  }
  void choose(const std::string& player) {
    auto* view = control<QTableView>("grdPlayers");
    // Making a cell current is what chooses the player: the table of opponents and both charts
    // then follow.
    view->setCurrentIndex(view->model()->index(rowOf(player), 0));
  }
  void pick(const char* box, int index) { control<QComboBox>(box)->setCurrentIndex(index); }
  QChart& chart(const char* name) const { return *control<QChartView>(name)->chart(); }

  // Declared first, so the zone is set before the journal or the window exists and put back after
  // both are gone. Local days are then the same as the days given to utc().
  test::ScopedTimeZone utcZone{"UTC"};
  test::TempFolder folder;
  test::ScriptedPrompts prompts;
  std::unique_ptr<journal::Journal> journal;
  std::vector<TalliedGame> games;
  std::unique_ptr<FrmStatistics> window;
};

// "33 % (6–79 %)", worked out here from Wilson's interval.
std::string rateText(int64_t wins, int64_t games) {
  const Estimate e = proportion(wins, games);
  // The rate and both bounds are rounded to whole percents, each on its own.
  const auto pc = [](double v) { return QString::number(std::lround(v * 100)); };
  return QString("%1 % (%2\u2013%3 %)").arg(pc(e.value), pc(e.low), pc(e.high)).toStdString();
}

TEST_F(StatisticsWindow, ShowsTheFiguresTalliedWhileTheGamesWerePlayed) {
  store(seeded());
  open();
  const Tallies expected = tally(games);
  // The order matters here: people by name, then the row for all of them, then the computer
  // styles. Only players with a game are listed.
  EXPECT_EQ(players(), (std::vector<std::string>{"Ann", "Bo", "All people", "Normal (computer)", "Cautious (computer)",
                                                 "Expert (computer)"}));
  for (const auto& [who, t] : expected) {
    SCOPED_TRACE(who);
    using C = PlayerFiguresModel;
    EXPECT_EQ(figure(who, C::Games).toLongLong(), t.games);
    EXPECT_EQ(figure(who, C::Wins).toLongLong(), t.wins);
    // The division is sound because a tally exists only for a player with at least one game.
    EXPECT_NEAR(figure(who, C::WinRate).toDouble(), static_cast<double>(t.wins) / t.games, 1e-9);
    EXPECT_NEAR(figure(who, C::PointsPerTurn).toDouble(), static_cast<double>(t.banked) / t.turns, 1e-9);
    EXPECT_NEAR(figure(who, C::FarkleRate).toDouble(), static_cast<double>(t.farkles) / t.turns, 1e-9);
    EXPECT_EQ(figure(who, C::BestTurn).toInt(), t.bestTurn);
    EXPECT_NEAR(figure(who, C::HotDicePerGame).toDouble(), static_cast<double>(t.hotDice) / t.games, 1e-9);
    EXPECT_EQ(cell(who, C::Games).toStdString(), std::to_string(t.games));
    EXPECT_EQ(cell(who, C::WinRate).toStdString(), rateText(t.wins, t.games));
  }
  // A player without a win has no margin and no comeback: a dash, said as "none".
  for (const auto& [who, t] : expected) {
    if (t.wins != 0) continue;
    const QModelIndex margin = table().index(rowOf(who), PlayerFiguresModel::BiggestWinMargin);
    // An invalid value, not 0: a margin of nought would claim a win that never happened.
    EXPECT_FALSE(margin.data(kFigureRole).isValid()) << who;
    EXPECT_EQ(margin.data(Qt::AccessibleTextRole).toString(), "none") << who;
  }

  // The chosen player's games against each kind of opponent, and both charts.
  choose("Ann");
  const Tally& ann = expected.at("Ann");
  QAbstractItemModel& against = *control<QTableView>("grdAgainst")->model();
  // Ann meets Bo twice, and Normal and Expert once each. These rows therefore add up to four
  // although she played three games.
  ASSERT_EQ(against.rowCount(), static_cast<int>(ann.against.size()));
  int row = 0;
  // The map runs through the kinds in rising order, so the rows must come in that order too, with
  // people, kind 0, at the top.
  for (const auto& [kind, played] : ann.against) {
    EXPECT_EQ(against.index(row, AgainstModel::Opponent).data(kFigureRole).toInt(), kind);
    EXPECT_EQ(against.index(row, AgainstModel::Games).data(kFigureRole).toLongLong(), played);
    ++row;
  }
  // value(0) gives null when the chart has no series, so an empty chart fails at the next line and
  // does not crash the test.
  auto* bars = qobject_cast<QStackedBarSeries*>(chart("chtBankedTurns").series().value(0));
  ASSERT_NE(bars, nullptr);
  // The sum over all bins is compared, so the check holds however the turns are divided into bins.
  // The first set holds the farkles alone, the second the turns that banked points.
  EXPECT_EQ(bars->barSets()[0]->sum(), static_cast<double>(ann.farkles));
  EXPECT_EQ(bars->barSets()[1]->sum(), static_cast<double>(ann.bankedTurns));
  EXPECT_TRUE(chart("chtBankedTurns").title().contains("Ann"));
  // The line is the chart's second series, at index 1.
  auto* rate = qobject_cast<QLineSeries*>(chart("chtWinRate").series().value(1));
  ASSERT_NE(rate, nullptr);
  // The last point covers all games so far, so it must equal the overall rate. Starting with 100.0
  // makes the whole sum floating point; wins / games on their own would be cut to a whole number.
  EXPECT_NEAR(rate->points().back().y(), 100.0 * ann.wins / ann.games, 1e-9);
  // A screen reader hears the bars that are there, the farkles apart.
  const QString bankedTold = control<QChartView>("chtBankedTurns")->accessibleDescription();
  EXPECT_TRUE(bankedTold.contains(QString("Farkled: Farkle: %1; Banked: ").arg(ann.farkles)))
      << bankedTold.toStdString();
  EXPECT_EQ(control<QComboBox>("cboTarget")->accessibleName(), "Target");
  EXPECT_EQ(control<QComboBox>("cboPeriod")->accessibleName(), "Period");
  const QString told = control<QChartView>("chtWinRate")->accessibleDescription();
  EXPECT_TRUE(told.startsWith("Win rate of Ann over time.")) << told.toStdString();
}

TEST_F(StatisticsWindow, TheFiltersCountTheGamesTheyName) {
  store(seeded());
  open();
  struct Case {
    int target, breakIn, period;
    std::vector<std::string> players;
    int64_t annGames;
  };
  // Indexes of the boxes: target every/5000/10000, break-in every/500/1000, period all/this year/last 30 days.
  for (const Case& c : {
           // How the cases follow from the seeds: only the second game goes to 10000; the second
           // and fourth have a break-in of 1000; all but the third fall in 2026. The last case is
           // empty because the only game to 10000 was played in March, outside the 30 days.
           Case{2, 0, 0, {"Ann", "Bo", "All people", "Expert (computer)"}, 1},
           Case{1, 1, 0, {"Ann", "Bo", "All people", "Normal (computer)", "Cautious (computer)"}, 1},
           Case{0, 2, 0, {"Ann", "Bo", "All people", "Expert (computer)"}, 2},
           Case{0, 0, 1, {"Ann", "Bo", "All people", "Normal (computer)", "Expert (computer)"}, 3},
           Case{0, 0, 2, {"Ann", "Bo", "All people", "Normal (computer)"}, 2},
           Case{2, 0, 2, {}, 0},
       }) {
    SCOPED_TRACE(testing::Message() << c.target << "/" << c.breakIn << "/" << c.period);
    // Each case sets all three boxes, so nothing is left over from the case before.
    pick("cboTarget", c.target);
    pick("cboBreakIn", c.breakIn);
    pick("cboPeriod", c.period);
    EXPECT_EQ(players(), c.players);
    // Without games Ann has no row to read a figure from.
    if (c.annGames > 0) {
      EXPECT_EQ(figure("Ann", PlayerFiguresModel::Games).toLongLong(), c.annGames);
    }
    const auto* shown = control<QLabel>("lblShown");
    // The window has not been shown in this test, so the label is asked whether it would be
    // visible in it. The notice must appear exactly when the table is empty.
    EXPECT_EQ(shown->isVisibleTo(window.get()), c.players.empty());
    if (c.players.empty()) {
      EXPECT_EQ(shown->text(), "No finished game matches these filters.");
    }
  }
}

TEST_F(StatisticsWindow, ResetAsksFirstAndKeepsEveryGame) {
  store(seeded());
  open();
  // The answer has to be waiting before the click, since the question is asked and answered while
  // the click is handled.
  prompts.answerNext(MsgResult::No);
  control<QPushButton>("cmdReset")->click();
  ASSERT_EQ(prompts.shown.size(), 1U);
  EXPECT_EQ(prompts.shown[0].title, "Reset Statistics?");
  EXPECT_EQ(prompts.shown[0].buttons, MsgButtons::YesNo);
  // Still all six seats: answering No changes nothing.
  EXPECT_EQ(figure("All people", PlayerFiguresModel::Games).toLongLong(), 6);

  prompts.answerNext(MsgResult::Yes);
  control<QPushButton>("cmdReset")->click();
  EXPECT_EQ(table().rowCount(), 0);
  // With nothing left to count there is nothing to reset, so the button is off, as it is on an
  // empty journal.
  EXPECT_FALSE(control<QPushButton>("cmdReset")->isEnabled());
  // The reset only changes what the statistics count. The journal and the list of games still hold
  // all four.
  EXPECT_EQ(journal->finishedGames().size(), 4U);
  EXPECT_EQ(history::GameList(*journal).count(), 4);

  // A game finished after the reset counts, alone.
  store({{7, {person(), computer(ComputerStyle::Genius)}, {"Cy"}, 5000, 500, utc(2026, 7, 15)}});
  // The new game went straight into the journal, so the open window has to be told to read it
  // again.
  window->refresh();
  EXPECT_EQ(players(), (std::vector<std::string>{"Cy", "All people", "Genius (computer)"}));
}

TEST_F(StatisticsWindow, OpensOnAnEmptyJournal) {
  open();
  EXPECT_EQ(table().rowCount(), 0);
  // Not the text shown when filters leave nothing over: here there is no game that another filter
  // could bring back.
  EXPECT_EQ(control<QLabel>("lblShown")->text(),
            "No finished games yet: the statistics fill in as games are played to the end.");
  EXPECT_FALSE(control<QPushButton>("cmdReset")->isEnabled());
  EXPECT_EQ(control<QTableView>("grdAgainst")->model()->rowCount(), 0);
  EXPECT_TRUE(chart("chtBankedTurns").series().isEmpty());
  EXPECT_TRUE(chart("chtWinRate").series().isEmpty());
  window->show();
  // grab() draws the whole window into a picture, so the painting code runs as well, here without
  // any data.
  EXPECT_FALSE(window->grab().isNull());
}

TEST_F(StatisticsWindow, OneGameChoosesAllThePeople) {
  store({seeded()[0]});
  open();
  EXPECT_EQ(players(), (std::vector<std::string>{"Ann", "All people", "Normal (computer)"}));
  // Row 1 is "All people", chosen by the window itself before the test touches the table.
  EXPECT_EQ(control<QTableView>("grdPlayers")->currentIndex().row(), 1);
  auto* rate = qobject_cast<QLineSeries*>(chart("chtWinRate").series().value(1));
  ASSERT_NE(rate, nullptr);
  EXPECT_EQ(rate->count(), 1);
  // A line needs two points to be seen, so with a single game the point itself must be drawn or
  // the chart would look empty.
  EXPECT_TRUE(rate->pointsVisible()) << "a single point is drawn as a point";
  // The chosen player stays chosen as the filters change, while they have games.
  choose("Normal (computer)");
  // The game was played in July 2026, so the computer still has a game under "this year" and must
  // remain the current row.
  pick("cboPeriod", 1);
  EXPECT_EQ(table().index(control<QTableView>("grdPlayers")->currentIndex().row(), 0).data().toString(),
            "Normal (computer)");
  window->show();
  EXPECT_FALSE(window->grab().isNull());
}

// Ten thousand games: the four seeded ones copied in SQL (the journal's own
// trigger derives every copy's figures as it ends), a day apart going back.
TEST_F(StatisticsWindow, OpensOnTenThousandGames) {
  store(seeded());
  // Each game and its 2499 copies make 2500, and four times that is 10,000.
  constexpr int kCopies = 2499;
  journal::Database& db = journal->database();
  // One transaction around all the statements, so they are committed together.
  db.execute("BEGIN");
  // Copy i of a game gets the id plus 10 * i, so game 3 becomes 13, 23 and so on, and no two ids
  // meet while the originals stay below 10. The copies go in as 'playing' and are set to
  // 'finished' only after their seats and actions are there, because the trigger works out the
  // figures at that change. Taking only finished games and ids below 10 keeps copies from being
  // copied again.
  db.execute(R"sql(
    CREATE TEMP TABLE copies AS
      WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < )sql" +
             std::to_string(kCopies) + R"sql()
      SELECT i FROM n;
    INSERT INTO games (id, game_version, play_to, break_in, sort_dice, started_at, ended_at, status, went_out_seat,
                       winner_seat)
      SELECT g.id + 10 * i, game_version, play_to, break_in, sort_dice, started_at - i * 86400000,
             ended_at - i * 86400000, 'playing', went_out_seat, winner_seat
      FROM games g, copies WHERE g.status = 'finished';
    INSERT INTO seats SELECT s.game_id + 10 * i, seat, name, computer, style, starting_score, final_score, coached
      FROM seats s, copies WHERE s.game_id < 10;
    INSERT INTO actions SELECT a.game_id + 10 * i, number, seat, kind, faces, place, code, points, turn_score, total,
                               marks, at - i * 86400000
      FROM actions a, copies WHERE a.game_id < 10;
    UPDATE games SET status = 'finished' WHERE status = 'playing';
    DROP TABLE copies;
  )sql");
  db.execute("COMMIT");
  ASSERT_EQ(journal->finishedGames().size(), 10000U);
  open();
  const Tallies once = tally(games);
  // Every copy repeats its original, so the counts of the four games are simply multiplied by
  // 2500.
  EXPECT_EQ(figure("All people", PlayerFiguresModel::Games).toLongLong(), once.at("All people").games * 2500);
  // Three games times 2500, written with a thousands separator.
  EXPECT_EQ(cell("Ann", PlayerFiguresModel::Games).toStdString(), "7,500");
  EXPECT_EQ(figure("Bo", PlayerFiguresModel::Wins).toLongLong(), once.at("Bo").wins * 2500);
  choose("Ann");
  auto* bars = qobject_cast<QStackedBarSeries*>(chart("chtBankedTurns").series().value(0));
  ASSERT_NE(bars, nullptr);
  EXPECT_EQ(bars->barSets()[1]->sum(), static_cast<double>(once.at("Ann").bankedTurns * 2500));
  EXPECT_LE(bars->barSets()[1]->count(), 13) << "at most a dozen bins and the farkles";
  pick("cboPeriod", 2);
  // Today and the 29 days before: copies of the game of 10 July up to 24 days back, of 14 July up to 28.
  EXPECT_EQ(figure("Ann", PlayerFiguresModel::Games).toLongLong(), 25 + 29);
  window->show();
  EXPECT_FALSE(window->grab().isNull());
}

// The title of the modal window that `open` opens, which is then closed.
QString modalOpenedBy(const std::function<void()>& open) {
  QString title;
  // A modal window holds `open` in an event loop of its own until it is closed. The timer is
  // therefore set beforehand and fires inside that loop, where it reads the title and closes the
  // window so that `open` can return.
  QTimer::singleShot(0, [&] {
    // If nothing modal opened, the title stays empty and the caller's comparison fails.
    if (QWidget* modal = QApplication::activeModalWidget()) {
      title = modal->windowTitle();
      if (auto* statistics = qobject_cast<FrmStatistics*>(modal)) statistics->reject();
    }
  });
  open();
  return title;
}

TEST(StatisticsInTheProgram, TheGameMenuAndF3OpenItOverTheProgramsJournal) {
  test::AppFixture f;
  // The journal is looked at only once the start-up has been brought to its end.
  f.finishStartUp();
  ASSERT_NE(f.journal(), nullptr);
  FrmMain& main = f.mainWindow();
  auto* item = main.findChild<QAction*>("mnuStatistics");
  ASSERT_NE(item, nullptr);
  // The ampersand marks the letter that picks the item from the keyboard; it is not shown as such.
  EXPECT_EQ(item->text(), "&Statistics...  (F3)");
  EXPECT_EQ(modalOpenedBy([&] { item->trigger(); }), "Tumblepip - Statistics");
  EXPECT_EQ(modalOpenedBy([&] { test::pressKey(main, Qt::Key_F3); }), "Tumblepip - Statistics");
  EXPECT_TRUE(f.prompts.shown.empty());
}

TEST(StatisticsInTheProgram, WithoutAJournalItSaysWhy) {
  test::ScriptedPrompts quiet;
  // Declared before the program so that this journal stays open for as long as the program runs.
  std::unique_ptr<journal::Journal> other;
  test::AppFixture f([&](const test::TempFolder& data) {
    std::filesystem::create_directories(data.path() + "/Tumblepip");
    // The test opens the journal in the program's own folder before the program starts and keeps
    // hold of it. The program then has to go on without one, which the null check below confirms.
    other = journal::Journal::open(journal::Journal::fileIn(data.path() + "/Tumblepip"), quiet);
  });
  f.finishStartUp();
  ASSERT_EQ(f.journal(), nullptr);
  // Messages from the start are dropped, so that the one counted below can only come from F3.
  f.prompts.shown.clear();
  test::pressKey(f.mainWindow(), Qt::Key_F3);
  ASSERT_EQ(f.prompts.shown.size(), 1U);
  EXPECT_NE(f.prompts.shown[0].text.find("could not be opened"), std::string::npos);
}

}  // namespace
}  // namespace tp
