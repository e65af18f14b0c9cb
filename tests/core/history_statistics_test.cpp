// The players' statistics, each an SQL query over a real journal file,
// against the same figures tallied while the games were played (people and
// computer players at a seeded table, and lab games): every figure for every
// player, under filters of target, break-in and period (an injected clock,
// two time zones), the histogram of banked turns, the win rate over time,
// and "Reset statistics", which hides the games and keeps them.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "history/game_list.h"
#include "history/statistics.h"
#include "journal/journal.h"
#include "platform/calendar.h"
#include "support/scripted_prompts.h"
#include "support/tallied_games.h"
#include "support/temp_folder.h"
#include "support/time_zone.h"

namespace tp {
namespace {

using history::Filter;
using history::Period;
using history::Player;
using history::PlayerStatistics;
using test::MixedSeat;
using test::TalliedGame;

// Milliseconds, the unit of the journal's start and end times: 24 * 60 * 60 * 1000.
constexpr int64_t kDay = 86400000;
constexpr int64_t kHour = 3600000;

// Milliseconds since 1970 at a UTC date and hour.
int64_t utc(int year, int month, int day, int hour = 12) {
  // Whole days plus hours, with no time zone: 2 January 1970 at 1 o'clock gives 86400000 + 3600000
  // = 90000000. The default of noon keeps a date well away from midnight; the games that test an
  // edge give their hour.
  return daysFromCivil({year, month, day}) * kDay + hour * kHour;
}

// The "today" of the injected clock. The dates in `specs()` are chosen around it, so moving it
// changes which games fall inside the periods.
const int64_t kNow = utc(2026, 7, 15);

MixedSeat person() { return {false, ComputerStyle::Normal}; }
MixedSeat computer(ComputerStyle style) { return {true, style}; }

// A game of the seeded journal: who sat where, its settings, when it began.
struct GameSpec {
  uint32_t seed;
  std::vector<MixedSeat> seats;  // empty for a lab game of `styles`
  std::vector<ComputerStyle> styles;
  // Needs a name for each person in `seats`; computer seats take none.
  std::vector<std::string> names;  // the people's, in seat order
  int32_t target;
  int32_t breakIn;
  int64_t startedAt;
};

const std::vector<GameSpec>& specs() {
  using enum ComputerStyle;
  // Built once and kept, so the reference handed out stays valid. Several rows stand on an edge:
  // games 2 and 3 on either side of the 30-day limit, games 5 and 9 on either side of New Year.
  // Game 9 also seats the same computer style twice.
  static const std::vector<GameSpec> all = {
      {1, {person(), computer(Normal)}, {}, {"Ann"}, 5000, 500, utc(2026, 7, 10)},
      {2, {computer(Expert), person()}, {}, {"Bo"}, 5000, 500, utc(2026, 6, 16, 1)},  // the 30th day back
      {3, {person(), person(), computer(Genius)}, {}, {"Ann", "Bo"}, 10000, 1000, utc(2026, 6, 15, 23)},  // the 31st
      {4, {person(), computer(Cautious)}, {}, {"Zo\xC3\xAB"}, 5000, 1000, utc(2026, 3, 1)},
      {5, {person(), person(), computer(Expert)}, {}, {"Bo", "Ann"}, 10000, 500, utc(2025, 12, 31, 23)},
      {6, {}, {Normal, Expert}, {}, 5000, 500, utc(2026, 7, 14)},
      {7, {}, {Genius, Moron, Normal}, {}, 10000, 500, utc(2024, 5, 5)},
      {8, {person(), person()}, {}, {"Ann", "Bo"}, 5000, 500, utc(2026, 7, 15, 1)},
      {9, {person(), computer(Expert), computer(Expert)}, {}, {"Ann"}, 5000, 500, utc(2026, 1, 1, 0)},
      {10, {computer(Moron), person()}, {}, {"Ann"}, 5000, 500, utc(2026, 7, 2)},
  };
  return all;
}

TalliedGame play(const GameSpec& spec) {
  TalliedGame g = spec.seats.empty() ? test::playLabGame(spec.seed, spec.styles, spec.target, spec.breakIn)
                                     : test::playMixedGame(spec.seed, spec.seats, spec.target, spec.breakIn);
  size_t name = 0;
  for (PlayerRow& p : g.recorded.setup.players) {
    // The counter moves on for people alone, so {computer, person} with {"Bo"} names the second
    // seat. `at` throws if a spec has fewer names than people.
    if (!p.PlayerIsComputer) p.PlayerName = spec.names.at(name++);
  }
  g.recorded.startedAt = spec.startedAt;
  // Twenty minutes plus a second for each unit of the seed, so no two games of the list last
  // equally long and the longest can be told apart: game 8 lasts 1208000 ms.
  g.recorded.endedAt = spec.startedAt + 20 * 60000 + spec.seed * 1000;
  return g;
}

// ---- the figures as the test works them out from the tallies ----

struct Expected {
  PlayerStatistics s;
  int64_t banked = 0, bankedSquares = 0, bankedOnBoard = 0, bankedOnBoardSquares = 0;
  // The key is the opponent's style, with 0 for people.
  std::map<uint8_t, std::pair<int64_t, int64_t>> against;  // games, wins
  std::vector<int32_t> bankedTurns;
  std::map<int64_t, std::pair<int64_t, int64_t>> byDay;  // local day: games, wins
};

// An empty field of the filter lets any game pass. The period is compared by local day and not by
// the millisecond, and its first day is included.
bool passes(const journal::RecordedGame& g, const Filter& f, std::optional<int64_t> firstDay) {
  if (f.target && g.setup.playTo != *f.target) return false;
  if (f.breakIn && g.setup.breakIn != *f.breakIn) return false;
  return !firstDay || localDay(g.startedAt) >= *firstDay;
}

// Adds one seat's part in one finished game; `r.end` must be set. It runs once for a seat, so a
// style that sits twice, like Expert in game 9, gets two games from that one table.
void add(Expected& e, const TalliedGame& g, size_t seat) {
  const journal::RecordedGame& r = g.recorded;
  const test::SeatTally& t = g.seats[seat];
  const bool won = r.end->winner == seat;
  PlayerStatistics& s = e.s;
  ++s.games;
  // `won` counts as 1 or 0 here and in the other sums.
  s.wins += won;
  s.turns += t.turns;
  s.turnsOnBoard += t.turnsOnBoard;
  e.banked += t.banked;
  e.bankedSquares += t.bankedSquares;
  e.bankedOnBoard += t.bankedOnBoard;
  e.bankedOnBoardSquares += t.bankedOnBoardSquares;
  s.farkles += t.farkles;
  s.bestTurn = std::max(s.bestTurn, t.bestTurn);
  s.hotDice += t.hotDice;
  s.longestGameRounds = std::max(s.longestGameRounds, g.rounds);
  s.longestGameMilliseconds = std::max(s.longestGameMilliseconds, *r.endedAt - r.startedAt);
  if (won) {
    // The margin is measured from the best of the other seats: 5200 against 4300 and 3900 is a win
    // by 900.
    int32_t next = 0;
    for (size_t o = 0; o < r.end->finalScores.size(); ++o) {
      if (o != seat) next = std::max(next, r.end->finalScores[o]);
    }
    // These two stay empty until the player has won a game. INT32_MIN lets the first win set the
    // value whatever it is, so a winner who was at no time behind gets a comeback of 0 and not an
    // empty one.
    s.biggestWinMargin = std::max(s.biggestWinMargin.value_or(INT32_MIN), r.end->finalScores[seat] - next);
    s.biggestComeback = std::max(s.biggestComeback.value_or(INT32_MIN), t.maxDeficit);
  }
  // A set, so that an opponent of one kind counts once in a game: Ann's game 9 against two Experts
  // is one game against Expert, and two people at a table are one opponent 0.
  std::set<uint8_t> opponents;
  for (size_t o = 0; o < r.setup.players.size(); ++o) {
    const PlayerRow& p = r.setup.players[o];
    if (o != seat) opponents.insert(p.PlayerIsComputer ? p.PlayerStyle : 0);
  }
  for (const uint8_t o : opponents) {
    ++e.against[o].first;
    e.against[o].second += won;
  }
  e.bankedTurns.insert(e.bankedTurns.end(), t.bankedTurns.begin(), t.bankedTurns.end());
  // Filed under the local day the game began, the same day that `passes` compares with the period.
  auto& day = e.byDay[localDay(r.startedAt)];
  ++day.first;
  day.second += won;
}

// Everyone's figures over the counted games, in the order the statistics give them.
std::vector<Expected> expectedFor(const std::vector<const TalliedGame*>& games, const Filter& f,
                                  std::optional<int64_t> firstDay) {
  // The maps give the order the rows must have: people by name, then everyone together, then
  // computers by style number.
  std::map<std::string, Expected> people;
  Expected everyone;
  std::map<uint8_t, Expected> computers;
  for (const TalliedGame* g : games) {
    // The status is tested first, as `add` reads the result that an abandoned game doesn't have.
    if (g->recorded.status != journal::GameStatus::Finished || !passes(g->recorded, f, firstDay)) continue;
    for (size_t seat = 0; seat < g->recorded.setup.players.size(); ++seat) {
      const PlayerRow& p = g->recorded.setup.players[seat];
      if (p.PlayerIsComputer) {
        add(computers[p.PlayerStyle], *g, seat);
      } else {
        // A person's seat is added twice, once under the name and once to the pool. A game of Ann
        // and Bo therefore adds two games to the pool.
        add(people[p.PlayerName], *g, seat);
        add(everyone, *g, seat);
      }
    }
  }
  std::vector<Expected> out;
  // Works out what depends on complete sums, so it must run after the last game was added. It
  // divides by the number of games, which is at least 1: the map entries are made by an `add`, and
  // the pool is tested before it is finished.
  const auto finish = [&](Expected e, Player who) {
    PlayerStatistics& s = e.s;
    s.player = std::move(who);
    s.winRate = proportion(s.wins, s.games);
    // Mean and interval come from three sums: the number of turns, the points banked and their
    // squares. That is why `add` carries the squares along.
    s.pointsPerTurn = RunningMean::ofSums(s.turns, e.banked, e.bankedSquares).estimate();
    s.pointsPerTurnOnBoard = RunningMean::ofSums(s.turnsOnBoard, e.bankedOnBoard, e.bankedOnBoardSquares).estimate();
    s.farkleRate = proportion(s.farkles, s.turns);
    s.hotDicePerGame = static_cast<double>(s.hotDice) / static_cast<double>(s.games);
    // The map goes through opponents by rising number, so people (0) come before the styles.
    for (const auto& [opponent, record] : e.against) {
      s.against.push_back({opponent, record.first, record.second, proportion(record.second, record.first)});
    }
    out.push_back(std::move(e));
  };
  for (auto& [name, e] : people) finish(std::move(e), Player::person(name));
  if (everyone.s.games > 0) finish(std::move(everyone), Player::people());
  for (auto& [style, e] : computers) finish(std::move(e), Player::computer(static_cast<ComputerStyle>(style)));
  return out;
}

// Names a row in failure messages, and also spells out the order of rows that the first test below
// checks.
std::string nameOf(const Player& p) {
  switch (p.kind) {
    case Player::Kind::Person: return p.name;
    case Player::Kind::Computer: return "style " + std::to_string(p.style);
    case Player::Kind::People: return "all the people";
  }
  return "?";
}

// EXPECT_DOUBLE_EQ allows a few units in the last place, since the two sides may have been rounded
// differently on the way.
void expectSameEstimate(const Estimate& actual, const Estimate& expected, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_DOUBLE_EQ(actual.value, expected.value);
  EXPECT_DOUBLE_EQ(actual.low, expected.low);
  EXPECT_DOUBLE_EQ(actual.high, expected.high);
}

void expectSameFigures(const std::vector<PlayerStatistics>& actual, const std::vector<Expected>& expected) {
  // The sizes must agree before both lists are indexed together. A fatal assertion leaves this
  // helper alone, and the calling test goes on after it.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    const PlayerStatistics& a = actual[i];
    const PlayerStatistics& e = expected[i].s;
    SCOPED_TRACE(nameOf(e.player));
    EXPECT_EQ(a.player, e.player) << nameOf(a.player);
    EXPECT_EQ(a.games, e.games);
    EXPECT_EQ(a.wins, e.wins);
    expectSameEstimate(a.winRate, e.winRate, "win rate");
    EXPECT_EQ(a.turns, e.turns);
    EXPECT_EQ(a.turnsOnBoard, e.turnsOnBoard);
    expectSameEstimate(a.pointsPerTurn, e.pointsPerTurn, "points per turn");
    expectSameEstimate(a.pointsPerTurnOnBoard, e.pointsPerTurnOnBoard, "points per turn on the board");
    EXPECT_EQ(a.farkles, e.farkles);
    expectSameEstimate(a.farkleRate, e.farkleRate, "farkle rate");
    EXPECT_EQ(a.bestTurn, e.bestTurn);
    // Both sides are optional, and two empty ones are equal: a player without a win must have no
    // margin at all, not a margin of 0.
    EXPECT_EQ(a.biggestWinMargin, e.biggestWinMargin);
    EXPECT_EQ(a.biggestComeback, e.biggestComeback);
    EXPECT_EQ(a.hotDice, e.hotDice);
    EXPECT_DOUBLE_EQ(a.hotDicePerGame, e.hotDicePerGame);
    EXPECT_EQ(a.longestGameRounds, e.longestGameRounds);
    EXPECT_EQ(a.longestGameMilliseconds, e.longestGameMilliseconds);
    ASSERT_EQ(a.against.size(), e.against.size());
    for (size_t k = 0; k < a.against.size(); ++k) {
      SCOPED_TRACE("against " + std::to_string(e.against[k].opponent));
      EXPECT_EQ(a.against[k].opponent, e.against[k].opponent);
      EXPECT_EQ(a.against[k].games, e.against[k].games);
      EXPECT_EQ(a.against[k].wins, e.against[k].wins);
      expectSameEstimate(a.against[k].winRate, e.against[k].winRate, "win rate against");
    }
  }
}

// Sets TZ while it lives (the journal's SQL and the statistics read the same zone).
// A real journal file holding the seeded games, one of them played through
// the window's recorder, one abandoned and one still being played.
class SeededJournal : public ::testing::Test {
 protected:
  void SetUp() override {
    journal = journal::Journal::open(journal::Journal::fileIn(folder.path()), prompts);
    ASSERT_TRUE(journal);
    for (const GameSpec& spec : specs()) {
      games.push_back(play(spec));
      // `games` keeps a copy of what goes into the journal; the expected figures are worked out
      // from it.
      journal->store(games.back().recorded);
    }
    // As the window records a game: action by action, ended by finish().
    games.push_back(test::playMixedGame(11, {person(), computer(ComputerStyle::Fearless)}, 5000, 500, journal.get()));
    // Neither an abandoned game nor one in progress counts.
    TalliedGame left = play({12, {person(), computer(ComputerStyle::Normal)}, {}, {"Ann"}, 5000, 500, utc(2026, 7, 1)});
    left.recorded.status = journal::GameStatus::Abandoned;
    left.recorded.end.reset();
    left.recorded.actions.resize(40);
    journal->store(left.recorded);
    journal->begin(left.recorded.setup);
    // The clock is passed in, so "this year" and "the last 30 days" don't depend on the day the
    // tests run.
    statistics = std::make_unique<history::Statistics>(*journal, [] { return kNow; });
  }
  // The statistics are built on `*journal`, so they are let go while it is still open.
  void TearDown() override { statistics.reset(); }

  // The pointers lead into `games` and hold only as long as nothing is added to it.
  std::vector<const TalliedGame*> counted() const {
    std::vector<const TalliedGame*> out;
    for (const TalliedGame& g : games) out.push_back(&g);
    return out;
  }

  // Declared first so that the zone is set before anything else of the fixture is made, and is put
  // back after the rest is gone.
  test::ScopedTimeZone utcZone{"UTC"};
  test::TempFolder folder;
  test::ScriptedPrompts prompts;
  std::unique_ptr<journal::Journal> journal;
  std::vector<TalliedGame> games;
  std::unique_ptr<history::Statistics> statistics;
};

TEST_F(SeededJournal, EveryPlayersFiguresAreTheOnesTalliedWhileTheGamesWerePlayed) {
  const std::vector<PlayerStatistics> rows = statistics->players({});
  // No first day goes with the empty filter, which covers all time.
  const std::vector<Expected> expected = expectedFor(counted(), {}, std::nullopt);
  expectSameFigures(rows, expected);

  // The journal holds what makes these figures worth checking.
  std::vector<std::string> order;
  for (const PlayerStatistics& r : rows) order.push_back(nameOf(r.player));
  EXPECT_EQ(order, (std::vector<std::string>{"Ann", "Bo", "Zo\xC3\xAB", "all the people", "style 1", "style 2",
                                             "style 3", "style 6", "style 7", "style 8"}));
  // Row 3 is the pool of all the people, after the three names; the order checked just above is
  // what makes this index right.
  const PlayerStatistics& people = rows[3];
  EXPECT_EQ(people.games, rows[0].games + rows[1].games + rows[2].games)
      << "every person's games pooled: a game of two people counts for each";
  // Guards the test data: with figures of 0, a query that found nothing would agree with the tally
  // as well.
  EXPECT_GT(people.hotDice, 0);
  EXPECT_GT(people.biggestComeback.value_or(0), 0) << "a person won from behind";
  EXPECT_GT(people.wins, 0);
  EXPECT_LT(people.wins, people.games);
}

TEST_F(SeededJournal, TheIntervalsAreWilsonsForRatesAndNormalForMeans) {
  for (const PlayerStatistics& r : statistics->players({})) {
    SCOPED_TRACE(nameOf(r.player));
    EXPECT_LE(r.winRate.low, r.winRate.value);
    EXPECT_GE(r.winRate.high, r.winRate.value);
    EXPECT_GE(r.winRate.low, 0.0);
    EXPECT_LE(r.winRate.high, 1.0);
    if (r.wins == 0) {
      EXPECT_EQ(r.winRate.low, 0.0) << "Wilson's interval of no wins begins at 0";
    }
    if (r.turns > 1) {
      // The interval of a mean reaches equally far to both sides, unlike that of a rate. It is
      // tested from two turns up, where a spread can be estimated.
      EXPECT_NEAR(r.pointsPerTurn.high - r.pointsPerTurn.value, r.pointsPerTurn.value - r.pointsPerTurn.low, 1e-9);
    }
  }
  // One by hand: Ann's win rate, n games, w wins, z = 1.96.
  const PlayerStatistics ann = statistics->players({}).front();
  const double n = static_cast<double>(ann.games);
  const double p = static_cast<double>(ann.wins) / n;
  const double z = 1.959963984540054;
  // Wilson's interval, worked out apart from the program's own helper. With 2 wins in 4 games, p
  // is 0.5, the centre stays at 0.5 and the half width is about 0.35, so the rate lies between
  // 0.15 and 0.85.
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  // Held within 0 and 1, as rounding can carry an end just past them.
  EXPECT_NEAR(ann.winRate.low, std::max(0.0, centre - half), 1e-12);
  EXPECT_NEAR(ann.winRate.high, std::min(1.0, centre + half), 1e-12);
}

struct FilterCase {
  const char* name;
  Filter filter;
};

// GoogleTest calls this to show a parameter; without it a failing case would be printed as raw
// bytes.
void PrintTo(const FilterCase& c, std::ostream* out) { *out << c.name; }

// SetUp runs anew for each filter, so each case has a fresh journal of the same games.
class Filtered : public SeededJournal, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(Filtered, CountsTheGamesOfTheTargetBreakInAndPeriodAlone) {
  const Filter& f = GetParam().filter;
  // The first day comes from the statistics themselves; whether it is the right one is checked in
  // ThePeriodsBeginOnTheLocalCalendar.
  const std::optional<int64_t> since = statistics->firstDay(f.period);
  const std::vector<Expected> expected = expectedFor(counted(), f, since);
  expectSameFigures(statistics->players(f), expected);
  // The charts of every player, under the same filter.
  for (const Expected& e : expected) {
    SCOPED_TRACE(nameOf(e.s.player));
    const history::BankedTurns turns = statistics->bankedTurns(e.s.player, f, 500);
    EXPECT_EQ(turns.farkles, e.s.farkles);
    std::map<int32_t, int64_t> bins;
    // Whole-number division finds the lower edge of the bin: 1250 / 500 * 500 is 1000, so 1250
    // points fall into 1000 to 1500.
    for (const int32_t points : e.bankedTurns) ++bins[points / 500 * 500];
    // Fatal, because `front()` and `back()` of an empty list may not be called.
    ASSERT_FALSE(turns.bins.empty());
    EXPECT_EQ(turns.bins.front().from, bins.begin()->first);
    EXPECT_EQ(turns.bins.back().from, bins.rbegin()->first);
    for (const history::BankedTurns::Bin& b : turns.bins) {
      EXPECT_EQ(b.to - b.from, 500);
      // A bin between the first and the last that got no turn must hold 0.
      EXPECT_EQ(b.turns, bins.count(b.from) ? bins[b.from] : 0) << "from " << b.from;
    }
    const std::vector<history::RatePoint> days = statistics->winRateOverTime(e.s.player, f, history::Step::Day);
    // A day without games has no point. With the sizes equal, the two lists can be walked side by
    // side below.
    ASSERT_EQ(days.size(), e.byDay.size());
    auto day = e.byDay.begin();
    for (const history::RatePoint& p : days) {
      EXPECT_EQ(p.day, day->first);
      EXPECT_EQ(p.games, day->second.first);
      EXPECT_EQ(p.wins, day->second.second);
      ++day;
    }
  }
}

// The name of a case becomes part of the test's name, where GoogleTest takes letters and digits,
// so the names have no spaces or signs.
INSTANTIATE_TEST_SUITE_P(Statistics, Filtered,
                         ::testing::Values(FilterCase{"AllTime", {}},
                                           FilterCase{"Target5000", {5000, std::nullopt, Period::AllTime}},
                                           FilterCase{"Target10000", {10000, std::nullopt, Period::AllTime}},
                                           FilterCase{"BreakIn1000", {std::nullopt, 1000, Period::AllTime}},
                                           FilterCase{"Target5000BreakIn500", {5000, 500, Period::AllTime}},
                                           FilterCase{"ThisYear", {std::nullopt, std::nullopt, Period::ThisYear}},
                                           FilterCase{"Last30Days", {std::nullopt, std::nullopt, Period::Last30Days}},
                                           FilterCase{"Target10000ThisYear", {10000, std::nullopt, Period::ThisYear}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SeededJournal, ThePeriodsBeginOnTheLocalCalendar) {
  EXPECT_EQ(statistics->firstDay(Period::AllTime), std::nullopt);
  EXPECT_EQ(statistics->firstDay(Period::ThisYear), daysFromCivil({2026, 1, 1}));
  // Today is one of the thirty days: 15 July less 29 days is 16 June.
  EXPECT_EQ(statistics->firstDay(Period::Last30Days), daysFromCivil({2026, 6, 16}));
  // Gives 0 for a period in which Ann has no row, so the difference below can be taken in any
  // case.
  const auto annsGames = [&](Period period) {
    for (const PlayerStatistics& r : statistics->players({std::nullopt, std::nullopt, period})) {
      if (r.player == Player::person("Ann")) return r.games;
    }
    return int64_t{0};
  };
  // The edges: Ann's game begun in the first hour of the year counts, the one of New Year's Eve does not.
  EXPECT_EQ(annsGames(Period::AllTime) - annsGames(Period::ThisYear), 1);
  // Bo's game begun 29 days before today counts for the last 30 days, the one a day earlier does not.
  std::vector<int64_t> boLast30;
  for (const PlayerStatistics& r : statistics->players({5000, 500, Period::Last30Days})) {
    if (r.player == Player::person("Bo")) boLast30.push_back(r.games);
  }
  EXPECT_EQ(boLast30, std::vector<int64_t>{2}) << "games 2 and 8";
}

TEST(StatisticsTimeZone, AGameCountsOnTheLocalDateItBegan) {
  // Thirteen hours east of UTC, noon of 31 December 2025 (UTC) is already 2026.
  const test::ScopedTimeZone zone("XST-13");
  test::TempFolder folder;
  test::ScriptedPrompts prompts;
  auto journal = journal::Journal::open(journal::Journal::fileIn(folder.path()), prompts);
  ASSERT_TRUE(journal);
  // Noon UTC on 31 December is 1 o'clock on 1 January in this zone. Counted by the UTC date, the
  // game would be missing from "this year" below.
  TalliedGame g = play({21, {person(), computer(ComputerStyle::Normal)}, {}, {"Ann"}, 5000, 500, utc(2025, 12, 31)});
  journal->store(g.recorded);
  history::Statistics statistics(*journal, [] { return utc(2026, 1, 10); });
  const auto rows = statistics.players({std::nullopt, std::nullopt, Period::ThisYear});
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().games, 1);
  const auto days = statistics.winRateOverTime(Player::person("Ann"), {}, history::Step::Day);
  ASSERT_EQ(days.size(), 1u);
  // The chart must put the game on the same local day as the filter does.
  EXPECT_EQ(civilFromDays(days[0].day), (CivilDate{2026, 1, 1}));
}

TEST_F(SeededJournal, TheWinRateOverTimeGoesByDaysWeeksFromMondayAndMonths) {
  using namespace std::chrono;
  const Player ann = Player::person("Ann");
  const Expected expectedAnn = expectedFor(counted(), {}, std::nullopt).front();
  ASSERT_EQ(expectedAnn.s.player, ann);
  for (const history::Step step : {history::Step::Week, history::Step::Month}) {
    std::map<int64_t, std::pair<int64_t, int64_t>> steps;
    for (const auto& [day, record] : expectedAnn.byDay) {
      const sys_days date{days{day}};
      const year_month_day ymd{date};
      // Finds the first day of the step a date belongs to. The difference of two weekdays runs
      // from 0 to 6, so Sunday goes back six days and not forward one: Wednesday 15 July 2026 goes
      // back two days to Monday the 13th, or to 1 July by months.
      const sys_days first =
          step == history::Step::Month ? sys_days{ymd.year() / ymd.month() / 1} : date - (weekday{date} - Monday);
      auto& s = steps[first.time_since_epoch().count()];
      s.first += record.first;
      s.second += record.second;
    }
    const std::vector<history::RatePoint> points = statistics->winRateOverTime(ann, {}, step);
    ASSERT_EQ(points.size(), steps.size());
    // Carried from point to point, as the rate is that of the games up to then and not of the step
    // alone: a week of 1 win in 1 game and then one of 0 in 1 gives 1.0 and then 0.5.
    int64_t gamesSoFar = 0;
    int64_t winsSoFar = 0;
    auto s = steps.begin();
    for (const history::RatePoint& p : points) {
      EXPECT_EQ(p.day, s->first);
      EXPECT_EQ(p.games, s->second.first);
      EXPECT_EQ(p.wins, s->second.second);
      gamesSoFar += p.games;
      winsSoFar += p.wins;
      EXPECT_EQ(p.gamesSoFar, gamesSoFar);
      EXPECT_EQ(p.winsSoFar, winsSoFar);
      EXPECT_DOUBLE_EQ(p.rateSoFar.value, static_cast<double>(winsSoFar) / static_cast<double>(gamesSoFar));
      ++s;
    }
    // No game may get lost between the steps: together they must make up Ann's whole count.
    EXPECT_EQ(gamesSoFar, expectedAnn.s.games);
  }
  // The longer the period, the wider the step of its chart.
  EXPECT_EQ(history::stepFor(Period::Last30Days), history::Step::Day);
  EXPECT_EQ(history::stepFor(Period::ThisYear), history::Step::Week);
  EXPECT_EQ(history::stepFor(Period::AllTime), history::Step::Month);
}

TEST_F(SeededJournal, APlayerWithoutGamesHasEmptyCharts) {
  const Player nobody = Player::person("Nobody");
  EXPECT_TRUE(statistics->bankedTurns(nobody, {}).bins.empty());
  EXPECT_EQ(statistics->bankedTurns(nobody, {}).farkles, 0);
  EXPECT_TRUE(statistics->winRateOverTime(nobody, {}, history::Step::Month).empty());
  // A filter that leaves nothing.
  EXPECT_TRUE(statistics->players({10000, 1000, Period::Last30Days}).empty());
}

TEST_F(SeededJournal, ResetHidesEveryEndedGameAndKeepsThemAll) {
  const int64_t inJournal = static_cast<int64_t>(journal->finishedGames().size());
  {
    history::GameList list(*journal);
    // Taken before the reset, as `reset` gives back the number of games it hid. The same number
    // must still be listed afterwards.
    const int64_t listed = list.count();
    EXPECT_EQ(statistics->reset(), listed) << "every finished and abandoned game";
    EXPECT_TRUE(statistics->players({}).empty());
    EXPECT_TRUE(statistics->bankedTurns(Player::person("Ann"), {}).bins.empty());
    EXPECT_EQ(static_cast<int64_t>(journal->finishedGames().size()), inJournal);
    EXPECT_EQ(list.count(), listed);
    for (const history::ListedGame& g : list.page(0, 100)) EXPECT_TRUE(g.hiddenFromStatistics) << g.id;
    // Games already hidden are not counted again.
    EXPECT_EQ(statistics->reset(), 0) << "nothing more to hide";
  }

  // The game that was in progress counts once it is finished; so does every later one.
  const std::optional<int64_t> playing = journal->unfinishedGame();
  ASSERT_TRUE(playing);
  journal->abandon(*playing);
  TalliedGame later = play({31, {person(), computer(ComputerStyle::Genius)}, {}, {"Cy"}, 5000, 500, utc(2026, 7, 15)});
  journal->store(later.recorded);
  const std::vector<PlayerStatistics> rows = statistics->players({});
  // The later game alone is expected: the earlier ones stay hidden, and the game just abandoned
  // adds nothing.
  expectSameFigures(rows, expectedFor({&later}, {}, std::nullopt));

  // Kept across a close and an opening.
  statistics.reset();
  journal.reset();
  journal = journal::Journal::open(journal::Journal::fileIn(folder.path()), prompts);
  ASSERT_TRUE(journal);
  // A new object is needed, since the old one belonged to the journal that was closed.
  history::Statistics reopened(*journal, [] { return kNow; });
  EXPECT_EQ(reopened.players({}).size(), rows.size());
  // One more than before the reset: `later` is finished, while the abandoned game is not among the
  // finished ones.
  EXPECT_EQ(static_cast<int64_t>(journal->finishedGames().size()), inJournal + 1);
}

}  // namespace
}  // namespace tp
