// The history's side of the journal: the list of games that have ended
// (newest first, a page at a time), a game's turn-by-turn log and its race
// chart, checked against what was tallied while the games were played; and
// a journal of the first schema brought up with the figures of its games.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "history/game_list.h"
#include "history/game_log.h"
#include "history/race_chart.h"
#include "history/statistics.h"
#include "journal/journal.h"
#include "journal/schema.h"
#include "journal/sqlite.h"
#include "support/scripted_prompts.h"
#include "support/tallied_games.h"
#include "support/temp_folder.h"

namespace tp {
namespace {

using history::GameLog;
using history::ListedGame;
using history::TurnOutcome;
using test::MixedSeat;
using test::TalliedGame;

MixedSeat person() { return {false, ComputerStyle::Normal}; }
MixedSeat computer(ComputerStyle style) { return {true, style}; }

class History : public ::testing::Test {
 protected:
  // A fatal assertion in SetUp keeps the test body from running, so the tests can use `journal`
  // without checking it for null.
  void SetUp() override {
    journal = journal::Journal::open(journal::Journal::fileIn(folder.path()), prompts);
    ASSERT_TRUE(journal);
  }
  // A seeded game stored whole, begun at `startedAt`.
  int64_t store(TalliedGame& g, int64_t startedAt) {
    // Writes the dates into the caller's game as well as the journal, so a test can later compare
    // a listed row with `g.recorded`. The end is ten minutes (600000 ms) after the start, even for
    // an abandoned game.
    g.recorded.startedAt = startedAt;
    g.recorded.endedAt = startedAt + 600000;
    return journal->store(g.recorded);
  }

  // The order of these members matters: they are destroyed from last to first, so the journal goes
  // before the prompts it was opened with and before the folder that holds its file.
  test::TempFolder folder;
  test::ScriptedPrompts prompts;
  std::unique_ptr<journal::Journal> journal;
};

TEST_F(History, ListsEveryEndedGameNewestFirstAPageAtATime) {
  std::vector<TalliedGame> games;
  std::vector<int64_t> ids;
  // Odd seeds play a table of people and a computer, even ones a lab game, so the list has both
  // kinds. The games begin one second apart, and seed 9, the last, is a three-seat mixed game.
  for (uint32_t seed = 1; seed <= 9; ++seed) {
    games.push_back(seed % 2 ? test::playMixedGame(seed, {person(), computer(ComputerStyle::Expert), person()})
                             : test::playLabGame(seed, {ComputerStyle::Normal, ComputerStyle::Moron}, 10000, 1000));
    ids.push_back(store(games.back(), 1700000000000 + seed * 1000));
  }
  // Abandoned at its 50th action, in the middle of a turn; and one in progress, which is not listed.
  TalliedGame cut = test::playMixedGame(20, {person(), person()});
  // Status, end and actions are changed together so that the record agrees with itself: a game
  // left early has no result. It begins 91 seconds after the ninth game and is stored after it,
  // which makes it the newest ended game.
  cut.recorded.status = journal::GameStatus::Abandoned;
  cut.recorded.end.reset();
  cut.recorded.actions.resize(50);
  const int64_t abandoned = store(cut, 1700000100000);
  // Begins a game and leaves it open. If the list took it in, the count below would be 11 and not
  // 10.
  journal->begin(cut.recorded.setup);

  history::GameList list(*journal);
  ASSERT_EQ(list.count(), 10);
  const std::vector<ListedGame> all = list.page(0, 100);
  ASSERT_EQ(all.size(), 10u);
  EXPECT_EQ(all[0].id, abandoned);
  // Row 0 is the abandoned game, so row i matches the i-th id from the end: row 1 is `ids[8]`
  // (seed 9) and row 9 is `ids[0]` (seed 1).
  for (size_t i = 1; i < all.size(); ++i) EXPECT_EQ(all[i].id, ids[ids.size() - i]);

  // Pages by offset and by the last game shown give the same rows.
  std::vector<int64_t> byOffset;
  std::vector<int64_t> byCursor;
  // Offsets 0, 4 and 8 give pages of 4, 4 and 2 rows; the short last page is part of the check.
  for (int64_t offset = 0; offset < 10; offset += 4) {
    for (const ListedGame& g : list.page(offset, 4)) byOffset.push_back(g.id);
  }
  // An empty cursor asks for the newest games. The ten games come as pages of 3, 3, 3 and 1, and
  // the empty page after them ends the loop. The game given as cursor must not be in the page it
  // asks for, or the loop would go on for ever.
  std::optional<int64_t> last;
  while (true) {
    const std::vector<ListedGame> page = list.olderThan(last, 3);
    if (page.empty()) break;
    for (const ListedGame& g : page) byCursor.push_back(g.id);
    last = page.back().id;
  }
  std::vector<int64_t> allIds;
  for (const ListedGame& g : all) allIds.push_back(g.id);
  EXPECT_EQ(byOffset, allIds);
  EXPECT_EQ(byCursor, allIds);
  // Offset 10 is just past the last of the ten rows. A page of size 0 must be empty and not mean
  // "no limit".
  EXPECT_TRUE(list.page(10, 5).empty());
  EXPECT_TRUE(list.page(0, 0).empty());

  // A finished game: its date, players, target, final scores, winner and length.
  const ListedGame& newestFinished = all[1];
  // `games.back()` is seed 9, the last one stored before the abandoned game, and so the second row
  // of the list.
  const TalliedGame& g = games.back();
  EXPECT_EQ(newestFinished.status, journal::GameStatus::Finished);
  EXPECT_EQ(newestFinished.startedAt, g.recorded.startedAt);
  EXPECT_EQ(newestFinished.endedAt, g.recorded.endedAt);
  EXPECT_EQ(newestFinished.target, g.recorded.setup.playTo);
  EXPECT_EQ(newestFinished.breakIn, g.recorded.setup.breakIn);
  EXPECT_EQ(newestFinished.winner, g.recorded.end->winner);
  EXPECT_EQ(newestFinished.rounds, g.rounds);
  EXPECT_EQ(newestFinished.turns, static_cast<int32_t>(g.turns.size()));
  ASSERT_EQ(newestFinished.seats.size(), g.recorded.setup.players.size());
  for (size_t s = 0; s < newestFinished.seats.size(); ++s) {
    EXPECT_EQ(newestFinished.seats[s].name, g.recorded.setup.players[s].PlayerName);
    EXPECT_EQ(newestFinished.seats[s].computer, g.recorded.setup.players[s].PlayerIsComputer);
    EXPECT_EQ(newestFinished.seats[s].style, g.recorded.setup.players[s].PlayerStyle);
    EXPECT_EQ(newestFinished.seats[s].score, g.recorded.end->finalScores[s]);
  }
  // The abandoned game: no winner, the scores it had reached.
  const ListedGame& left = all[0];
  EXPECT_EQ(left.status, journal::GameStatus::Abandoned);
  EXPECT_EQ(left.winner, std::nullopt);
  // The expected score is the highest `total` among a seat's 50 kept actions, or 0 for a seat that
  // has none. Totals of 0, 500 and 900 would give 900. The tallies in `cut` can't serve here, as
  // they cover the game before it was cut.
  std::vector<int32_t> reached(2, 0);
  for (const journal::RecordedAction& a : cut.recorded.actions) reached[a.seat] = std::max(reached[a.seat], a.total);
  EXPECT_EQ(left.seats[0].score, reached[0]);
  EXPECT_EQ(left.seats[1].score, reached[1]);
}

TEST_F(History, AGamesLogHoldsEveryActionTurnByTurnWithTheScoresAfterEach) {
  for (uint32_t seed : {3u, 4u, 5u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TalliedGame g = test::playMixedGame(seed, {person(), computer(ComputerStyle::Cautious), person()}, 5000, 500);
    // The three games go into one journal with the same start time, so the log has to be found by
    // its id.
    const int64_t id = store(g, 1700000000000);
    const GameLog log = history::GameLogs(*journal).log(id);
    EXPECT_EQ(log.status, journal::GameStatus::Finished);
    EXPECT_EQ(log.winner, g.recorded.end->winner);
    EXPECT_EQ(log.wentOut, g.recorded.end->wentOut);
    // Must be fatal: the loop below uses the index of a logged turn to reach into `g.turns`.
    ASSERT_EQ(log.turns.size(), g.turns.size());
    // Gathers the actions of the turns in order. Compared with the recorded list after the loop,
    // they show that no action was dropped, repeated or moved on the way into turns.
    std::vector<journal::RecordedAction> actions;
    std::vector<int64_t> hotDice(3, 0);
    int wentOut = 0;
    for (size_t t = 0; t < log.turns.size(); ++t) {
      const history::LoggedTurn& turn = log.turns[t];
      const test::TalliedTurn& tallied = g.turns[t];
      EXPECT_EQ(turn.number, static_cast<int32_t>(t + 1));
      EXPECT_EQ(turn.seat, tallied.seat);
      EXPECT_EQ(turn.round, tallied.round);
      EXPECT_EQ(turn.outcome, tallied.farkled ? TurnOutcome::Farkled : TurnOutcome::Banked);
      EXPECT_EQ(turn.banked, tallied.banked);
      EXPECT_EQ(turn.scores, tallied.scores);
      ASSERT_FALSE(turn.actions.empty());
      EXPECT_EQ(turn.actions.front().kind, journal::ActionKind::Roll) << "a turn begins with a roll";
      for (const journal::RecordedAction& a : turn.actions) {
        EXPECT_EQ(a.seat, turn.seat);
        // What a turn lost is read from the points of its farkle action; `banked` is checked
        // separately against the tally.
        if (a.kind == journal::ActionKind::Farkle) {
          EXPECT_EQ(turn.lost, a.points);
        }
      }
      actions.insert(actions.end(), turn.actions.begin(), turn.actions.end());
      // The log gives hot dice by turn and the tally by seat for the whole game, so they are
      // summed here before they are compared.
      hotDice[turn.seat] += turn.hotDice;
      // Adds one for a turn marked as the one that went out; a finished game must have exactly one
      // such turn.
      wentOut += turn.wentOut;
    }
    EXPECT_EQ(wentOut, 1);
    ASSERT_EQ(actions.size(), g.recorded.actions.size());
    for (size_t i = 0; i < actions.size(); ++i) EXPECT_TRUE(actions[i].samePlay(g.recorded.actions[i])) << i;
    for (size_t s = 0; s < 3; ++s) EXPECT_EQ(hotDice[s], g.seats[s].hotDice) << "seat " << s;
  }
}

TEST_F(History, AnAbandonedGamesLogEndsWithTheTurnItWasLeftIn) {
  TalliedGame g = test::playMixedGame(6, {person(), computer(ComputerStyle::Genius)});
  // Cut after the first roll of a turn that is not the first.
  size_t cutAt = 0;
  // Stops at the first match, since `cutAt` is then no longer 0. A roll by another seat than the
  // action before it begins a turn, and `i > 20` leaves whole turns ahead of it. A match at index
  // 23 sets `cutAt` to 24, which keeps actions 0 to 23 with that roll as the last.
  for (size_t i = 1; i < g.recorded.actions.size() && !cutAt; ++i) {
    if (i > 20 && g.recorded.actions[i].kind == journal::ActionKind::Roll &&
        g.recorded.actions[i - 1].seat != g.recorded.actions[i].seat) {
      cutAt = i + 1;
    }
  }
  g.recorded.actions.resize(cutAt);
  g.recorded.status = journal::GameStatus::Abandoned;
  g.recorded.end.reset();
  const GameLog log = history::GameLogs(*journal).log(store(g, 1700000000000));
  ASSERT_FALSE(log.turns.empty());
  EXPECT_EQ(log.turns.back().outcome, TurnOutcome::Unfinished);
  EXPECT_EQ(log.turns.back().actions.size(), 1u);
  EXPECT_EQ(log.winner, std::nullopt);
  // Counted against `cutAt` because cutting the record left `g.turns` as it was for the whole
  // game.
  size_t logged = 0;
  for (const history::LoggedTurn& t : log.turns) logged += t.actions.size();
  EXPECT_EQ(logged, cutAt);

  // A game still being played has no log yet.
  auto recorder = journal->begin(g.recorded.setup);
  EXPECT_THROW(history::GameLogs(*journal).log(recorder->game()), journal::JournalError);
  EXPECT_THROW(history::GameLogs(*journal).log(9999), journal::JournalError);
}

TEST_F(History, TheRaceChartHasEachPlayersScoreAfterEveryRoundAndMarksTheLastRound) {
  for (uint32_t seed : {7u, 8u, 9u, 10u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TalliedGame g = test::playMixedGame(seed, {computer(ComputerStyle::Fearless), person(), person()}, 5000, 500);
    // The chart is worked out from the log alone, so this test covers the two steps together.
    const history::RaceChart race = history::raceOf(history::GameLogs(*journal).log(store(g, 1700000000000)));
    EXPECT_EQ(race.target, 5000);
    EXPECT_EQ(race.rounds, g.rounds);
    EXPECT_EQ(race.winner, g.recorded.end->winner);
    EXPECT_EQ(race.wentOut, g.recorded.end->wentOut);
    ASSERT_TRUE(g.wentOutRound);
    // The mark lies one round before the one in which a player went out: going out in round 12
    // gives 11.
    EXPECT_EQ(race.lastRoundFrom, *g.wentOutRound - 1);
    ASSERT_EQ(race.lines.size(), 3u);
    for (size_t seat = 0; seat < 3; ++seat) {
      const history::RaceLine& line = race.lines[seat];
      EXPECT_EQ(line.name, g.recorded.setup.players[seat].PlayerName);
      // One score more than there are rounds, as a line starts with the 0 before the first round.
      ASSERT_EQ(line.scores.size(), static_cast<size_t>(g.rounds) + 1);
      // Worked out from the tallied turns: the seat's score after its r-th turn, kept after its last.
      std::vector<int32_t> expected(1, 0);
      for (const test::TalliedTurn& t : g.turns) {
        if (t.seat == seat) expected.push_back(t.scores[seat]);
      }
      while (expected.size() < line.scores.size()) expected.push_back(expected.back());
      EXPECT_EQ(line.scores, expected);
      EXPECT_EQ(line.scores.back(), g.recorded.end->finalScores[seat]);
    }
  }
}

// Reads a fixture whole. A file that can't be opened gives an empty string and no error, so a
// wrong name shows up later, in the checks on the journal.
std::string fixture(const std::string& name) {
  std::ifstream in(std::string(TUMBLEPIP_TEST_FIXTURES) + "/" + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(History, AJournalOfTheFirstSchemaGetsTheFiguresOfItsGames) {
  // The journal opened by SetUp is closed before its file is deleted, to make room for one of the
  // first schema under the same name.
  journal.reset();
  const std::string file = journal::Journal::fileIn(folder.path());
  std::filesystem::remove(file);
  {
    journal::Database db(file);
    db.execute(fixture("journal_v1.sql"));
  }
  journal = journal::Journal::open(file, prompts);
  ASSERT_TRUE(journal);
  // Bringing the old file up must not have asked the user anything.
  EXPECT_TRUE(prompts.shown.empty());
  // The same game stored into a journal of this version has the same figures.
  test::TempFolder other;
  auto fresh = journal::Journal::open(journal::Journal::fileIn(other.path()), prompts);
  ASSERT_TRUE(fresh);
  const std::vector<int64_t> finished = journal->finishedGames();
  ASSERT_EQ(finished.size(), 1u);
  // The game is loaded from the upgraded journal and stored in the fresh one. Its figures thus
  // come about in two ways, by the upgrade and by an ordinary store, and the rows below must
  // agree.
  const journal::RecordedGame game = journal->load(finished[0]);
  fresh->store(game);
  {
    history::Statistics migrated(*journal);
    history::Statistics stored(*fresh);
    const auto rows = migrated.players({});
    const auto again = stored.players({});
    ASSERT_EQ(rows.size(), 3u) << "the person, all the people, Moron";
    ASSERT_EQ(again.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].player, again[i].player);
      // Held against the number itself, since two journals that had both miscounted would still
      // agree with each other.
      EXPECT_EQ(rows[i].games, 1);
      EXPECT_EQ(rows[i].wins, again[i].wins);
      EXPECT_EQ(rows[i].turns, again[i].turns);
      EXPECT_EQ(rows[i].farkles, again[i].farkles);
      EXPECT_EQ(rows[i].hotDice, again[i].hotDice);
      EXPECT_EQ(rows[i].biggestComeback, again[i].biggestComeback);
      EXPECT_EQ(rows[i].longestGameRounds, again[i].longestGameRounds);
    }
    EXPECT_EQ(rows[0].player, history::Player::person("Zo\xC3\xAB 'Q\""));
    EXPECT_EQ(rows[2].wins, 1) << "Moron won the fixture's game";
    history::GameList list(*journal);
    EXPECT_EQ(list.count(), 1) << "the game in progress is not listed";
    // The game in progress, once abandoned, is listed with the scores it had.
    journal->abandon(*journal->unfinishedGame());
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.page(0, 1).front().status, journal::GameStatus::Abandoned);
    EXPECT_EQ(migrated.players({}).front().games, 1) << "an abandoned game is no statistic";
  }
  journal::Database& db = journal->database();
  EXPECT_EQ(db.integerOf("PRAGMA user_version"), journal::schemaVersion());
  // Two games are counted, the finished one and the abandoned one: the upgrade and the abandoning
  // must leave both unhidden.
  EXPECT_EQ(db.integerOf("SELECT count(*) FROM games WHERE hidden_from_statistics = 0"), 2);
}

}  // namespace
}  // namespace tp
