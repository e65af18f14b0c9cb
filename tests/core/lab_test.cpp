// The strategy lab: seeded all-computer games that replay exactly, whose
// turns add up to the final scores, and its command-line front tumblepip-sim.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QSvgRenderer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/solver/roll_outcomes.h"
#include "game/win_chance/position_advice.h"
#include "game/win_chance/win_tables.h"
#include "pipcore/die_generator.h"
#include "support/sim_run.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"
#include "tools/lab/blocks.h"
#include "tools/lab/lab.h"
#include "tools/lab/matrix.h"
#include "tools/lab/progress.h"
#include "tools/lab/runs.h"
#include "tools/lab/summary.h"

namespace tp::lab {

// Equality and printing for the records, so whole runs compare at once.
static bool operator==(const TurnRecord& a, const TurnRecord& b) {
  // Tuples of references are compared, so nothing is copied. The two lists must name the same
  // fields in the same order, and a field missing from them would go unnoticed by the tests that
  // compare runs.
  return std::tie(a.seat, a.stylePlayed, a.farkled, a.banked, a.total) ==
         std::tie(b.seat, b.stylePlayed, b.farkled, b.banked, b.total);
}
static bool operator==(const GameRecord& a, const GameRecord& b) {
  // Equality rests on seed, scores, winner and turns. The dice count and the generator's final
  // state are left out, and a test below checks them by replaying the dice.
  return std::tie(a.seed, a.scores, a.winner, a.turns) == std::tie(b.seed, b.scores, b.winner, b.turns);
}
// This stands in the records' own namespace, where GoogleTest looks for it, so a failed comparison
// of a whole run prints readable turns.
static void PrintTo(const TurnRecord& t, std::ostream* os) {
  *os << "seat " << t.seat << " as " << styleName(t.stylePlayed) << (t.farkled ? " farkled" : " banked ") << t.banked
      << " total " << t.total;
}
static void PrintTo(const GameRecord& g, std::ostream* os) {
  *os << "seed " << g.seed << " winner " << g.winner << " turns " << g.turns << " scores";
  for (int32_t s : g.scores) *os << ' ' << s;
}

namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The two lists run in parallel: turns[g] holds the turns of games[g].
struct LabRun {
  std::vector<GameRecord> games;
  std::vector<std::vector<TurnRecord>> turns;  // per game
};

// Turns are appended to the last list, and the end of a game opens a new one. This relies on a
// game's turns being reported before the game itself. Three games leave four lists, the fourth
// empty, and dropping it restores one list per game.
LabRun playAll(const LabSettings& settings) {
  LabRun run;
  run.turns.emplace_back();
  run.games = play(
      settings, [&](const TurnRecord& t) { run.turns.back().push_back(t); },
      [&](const GameRecord&) { run.turns.emplace_back(); });
  run.turns.pop_back();  // the empty list opened after the last game
  return run;
}

// The target, the break-in and the sorting stay at the defaults of LabSettings; tests that need
// others build their own settings.
LabSettings mixedTable(uint32_t seed, int games) {
  LabSettings s;
  s.seats = {ComputerStyle::Normal, ComputerStyle::Random, ComputerStyle::Genius, ComputerStyle::Cautious};
  s.games = games;
  s.seed = seed;
  return s;
}

TEST(StrategyLab, TheSameSeedReplaysTheSameGamesTurnForTurn) {
  const LabSettings settings = mixedTable(12345, 3);

  const LabRun first = playAll(settings);
  const LabRun second = playAll(settings);

  ASSERT_EQ(first.games.size(), 3u);
  EXPECT_THAT(second.games, ElementsAreArray(first.games));
  // The outer sizes are asserted first because the loop below indexes both runs by the same g.
  ASSERT_EQ(second.turns.size(), first.turns.size());
  for (size_t g = 0; g < first.turns.size(); ++g) EXPECT_THAT(second.turns[g], ElementsAreArray(first.turns[g]));

  // The seed is what decides: another one plays other games.
  EXPECT_NE(playAll(mixedTable(54321, 3)).games, first.games);
}

TEST(StrategyLab, EachGameContinuesTheDiceOfTheGameBeforeAndReplaysAloneFromItsSeed) {
  const uint32_t seed = 777;
  const LabRun series = playAll(mixedTable(seed, 3));
  ASSERT_EQ(series.games.size(), 3u);
  EXPECT_EQ(series.games[0].seed, seed);

  for (size_t k = 1; k < series.games.size(); ++k) {
    SCOPED_TRACE("game " + std::to_string(k + 1));
    // The game's seed lies ahead of the game before's on the one generator sequence.
    DieGenerator dice(series.games[k - 1].seed);
    // The search steps the generator from the previous game's seed until it meets this one's. The
    // cap of ten million steps makes a seed off the sequence fail at the check below instead of
    // searching on and on.
    long draws = 0;
    while (dice.state() != series.games[k].seed && draws < 10'000'000) {
      dice.nextOutput();
      ++draws;
    }
    EXPECT_EQ(dice.state(), series.games[k].seed);
    // With no draws the two games would share a seed, and the second would repeat the first.
    EXPECT_GT(draws, 0);

    // Played by itself from the recorded seed, the game must come out the same, so nothing but the
    // generator's state may carry over from one game to the next.
    const LabRun alone = playAll(mixedTable(series.games[k].seed, 1));
    ASSERT_EQ(alone.games.size(), 1u);
    EXPECT_EQ(alone.games[0], series.games[k]);
    EXPECT_THAT(alone.turns[0], ElementsAreArray(series.turns[k]));
  }
}

TEST(StrategyLab, EachGameRecordsTheDiceItDrewAndWhereTheGeneratorStopped) {
  const std::vector<GameRecord> games = play(mixedTable(4242, 3));
  ASSERT_EQ(games.size(), 3u);
  for (size_t k = 0; k < games.size(); ++k) {
    SCOPED_TRACE("game " + std::to_string(k + 1));
    DieGenerator dice(games[k].seed);
    // Drawing exactly diceRolled faces from the game's seed must end at finalState. A draw that
    // was missed or counted twice would leave the generator elsewhere.
    for (int64_t i = 0; i < games[k].diceRolled; ++i) dice.nextFace();
    EXPECT_EQ(dice.state(), games[k].finalState);
    EXPECT_GE(games[k].diceRolled, 6 * games[k].turns) << "every turn rolls six dice at least once";
    if (k + 1 < games.size()) {
      EXPECT_EQ(games[k + 1].seed, games[k].finalState);
    }
  }
}

// Simple takes every scoring die and banks any turn score above 350, but
// must roll all six again after hot dice. From 350 set aside, its whole turn
// is therefore exact by enumeration: the first roll of the dice left, and
// after hot dice one more roll of six (or, rarely, more hot dice).
struct ExactTurn {
  // This is the mean over all turns, with a farkle counting as 0, not the mean of the turns that
  // banked. It can therefore be compared directly with the points per turn of a run.
  double meanBanked = 0;
  double farkleChance = 0;
};

// Each roll is weighted by its ways among the ordered rolls. A farkle adds to the farkle chance, a
// score with dice left is banked, and hot dice recurse with six dice and one depth less. At depth
// 0 further hot dice are dropped from both sums, a tiny shortfall that the tolerance of the hand
// check allows for. turnScore must be at least 350, or banking at the first score would not be
// Simple's play.
ExactTurn simpleFrom(int dice, int32_t turnScore, int hotDiceDepth) {
  // Hot dice from six lead to the same few turn scores again and again.
  static std::map<std::tuple<int, int32_t, int>, ExactTurn> known;
  const auto key = std::make_tuple(dice, turnScore, hotDiceDepth);
  if (const auto found = known.find(key); found != known.end()) return found->second;
  // The recursion adds entries to the same map while this reference is in use, which is sound
  // because std::map does not move its elements. The unfinished entry cannot be found by the
  // recursion either, as the depth is part of the key and falls at each step.
  ExactTurn& exact = known[key];
  for (const solver::RollOutcome& roll : solver::rollOutcomes(dice)) {
    const double p = static_cast<double>(roll.ways) / solver::orderedRolls(dice);
    if (roll.farkle) {
      exact.farkleChance += p;
      continue;
    }
    // Taking every scorer: the most points, leaving the fewest dice.
    int32_t points = solver::kNoWay;
    int left = 0;
    for (int m = 0; m < dice; ++m) {
      // The comparison is strict and m rises from 0, so of two ways with equal points the one
      // leaving fewer dice is kept. One die showing a 1 gives left = 0, which is hot dice.
      if (roll.mostPointsLeaving[static_cast<size_t>(m)] > points) {
        points = roll.mostPointsLeaving[static_cast<size_t>(m)];
        left = m;
      }
    }
    if (left > 0) {
      // Points on top of at least 350 exceed Simple's limit, so the turn ends here: 350 and 50
      // more bank 400.
      exact.meanBanked += p * (turnScore + points);
    } else if (hotDiceDepth > 0) {
      const ExactTurn again = simpleFrom(6, turnScore + points, hotDiceDepth - 1);
      exact.meanBanked += p * again.meanBanked;
      exact.farkleChance += p * again.farkleChance;
    }
  }
  return exact;
}

TEST(StrategyLabSingleTurns, OneAndTwoDiceLandOnTheExactExpectations) {
  // By hand for one die: 1 or 5 (1/3) go on to six dice, else a farkle (2/3);
  // six dice farkle at once, or (rarely) after more hot dice.
  EXPECT_NEAR(simpleFrom(1, 350, 4).farkleChance, 2.0 / 3 + solver::farkleChance(6) / 3, 1e-3);
  for (int dice : {1, 2}) {
    SCOPED_TRACE(std::to_string(dice) + " dice");
    const ExactTurn exact = simpleFrom(dice, 350, 4);

    TurnSettings settings;
    settings.style = ComputerStyle::Simple;
    // A score of 1000 is already past the break-in, so a bank below 500 is allowed and the
    // enumeration need not consider the minimum.
    settings.score = 1000;
    settings.dice = dice;
    settings.turnScore = 350;
    settings.turns = 40000;
    settings.seed = 31337;
    StyleTurns turns;
    streamTurns(settings, [&](const TurnRecord& t) {
      turns.add(t);
      // A fatal assertion inside the lambda leaves the lambda, not the test, so the remaining
      // turns are still streamed after a failure.
      ASSERT_EQ(t.seat, 0);
      ASSERT_EQ(t.farkled, t.banked == 0);
      ASSERT_TRUE(t.farkled || t.banked > 350) << t.banked;
      ASSERT_EQ(t.total, 1000 + t.banked) << "every turn starts afresh from 1000";
    });

    ASSERT_EQ(turns.points.count(), settings.turns);
    // The exact value has to lie inside the interval estimated from 40000 turns. The seed is
    // fixed, so the outcome does not vary between test runs.
    const Estimate mean = turns.points.estimate();
    EXPECT_LE(mean.low, exact.meanBanked);
    EXPECT_GE(mean.high, exact.meanBanked);
    const Estimate farkles = proportion(turns.farkles, turns.points.count());
    EXPECT_LE(farkles.low, exact.farkleChance);
    EXPECT_GE(farkles.high, exact.farkleChance);
  }
}

TEST(StrategyLab, EightPlayersTo10000PlayByTheRulesToAWinner) {
  LabSettings settings;
  settings.seats = {ComputerStyle::Normal, ComputerStyle::Cautious, ComputerStyle::Fearless, ComputerStyle::Simple,
                    ComputerStyle::Random, ComputerStyle::Genius,   ComputerStyle::Moron,    ComputerStyle::Normal};
  settings.playTo = 10000;
  settings.breakIn = 1000;
  settings.games = 2;
  settings.seed = 2024;

  const LabRun run = playAll(settings);

  ASSERT_EQ(run.games.size(), 2u);
  for (size_t g = 0; g < run.games.size(); ++g) {
    SCOPED_TRACE("game " + std::to_string(g + 1));
    const GameRecord& game = run.games[g];
    const std::vector<TurnRecord>& turns = run.turns[g];
    ASSERT_EQ(game.scores.size(), 8u);
    EXPECT_EQ(game.turns, static_cast<int>(turns.size()));

    std::vector<int32_t> sums(8, 0);
    // The value -1 means that nobody has reached the target yet; the assertion after the loop
    // requires that someone did.
    int wentOutAt = -1;
    for (size_t i = 0; i < turns.size(); ++i) {
      const TurnRecord& t = turns[i];
      ASSERT_GE(t.seat, 0);
      ASSERT_LT(t.seat, 8);
      // With eight seats, turn index 10 belongs to seat 2. Since no seat is skipped, a farkle or a
      // bank of nothing still counts as a turn in the list.
      EXPECT_EQ(t.seat, static_cast<int>(i % 8)) << "turns go round the table in seat order";
      EXPECT_EQ(t.banked % 50, 0) << "turn " << i;
      EXPECT_GE(t.banked, 0) << "turn " << i;
      if (t.farkled) {
        EXPECT_EQ(t.banked, 0) << "turn " << i;
      }
      // The sum is still the one before this turn, so the test must come ahead of the addition
      // below. A seat at 0 that banks anything is breaking in and needs at least 1000.
      if (sums[t.seat] == 0 && t.banked > 0) {
        EXPECT_GE(t.banked, 1000) << "first bank breaks in, turn " << i;
      }
      sums[t.seat] += t.banked;
      EXPECT_EQ(t.total, sums[t.seat]) << "turn " << i;
      // Only the first turn to reach 10000 is kept. Later players may pass the target as well in
      // their last turn, and that must not move the mark.
      if (wentOutAt < 0 && t.total >= 10000) wentOutAt = static_cast<int>(i);
    }
    EXPECT_THAT(sums, ElementsAreArray(game.scores));
    ASSERT_GE(wentOutAt, 0);
    // If the turn at index 40 goes out, 41 turns have been played and seven seats follow, which
    // makes 48, or 40 + 8.
    EXPECT_EQ(turns.size(), static_cast<size_t>(wentOutAt) + 8) << "everyone else gets one more turn";

    ASSERT_GE(game.winner, 0);
    ASSERT_LT(game.winner, 8);
    EXPECT_GE(game.scores[game.winner], 10000);
    // Going out first is not enough to win: a player overtaking in the last round takes the game,
    // so the winner is checked against the highest score.
    EXPECT_EQ(game.scores[game.winner], *std::max_element(game.scores.begin(), game.scores.end()));
  }
}

TEST(StrategyLab, ExpertPlaysASeededGameByTheRulesFromEitherSeat) {
  // Both seat orders are played because the first and the second player meet different positions,
  // the last round among them.
  for (const bool expertFirst : {true, false}) {
    SCOPED_TRACE(expertFirst ? "Expert first" : "Expert second");
    LabSettings settings;
    settings.seats = expertFirst ? std::vector<ComputerStyle>{ComputerStyle::Expert, ComputerStyle::Normal}
                                 : std::vector<ComputerStyle>{ComputerStyle::Normal, ComputerStyle::Expert};
    settings.seed = 31337;
    const int expert = expertFirst ? 0 : 1;

    const LabRun run = playAll(settings);

    // settings.games is left at its default, and one game is what the rest of the test reads.
    ASSERT_EQ(run.games.size(), 1u);
    std::vector<int32_t> sums(2, 0);
    for (size_t i = 0; i < run.turns[0].size(); ++i) {
      const TurnRecord& t = run.turns[0][i];
      EXPECT_EQ(styleName(t.stylePlayed), t.seat == expert ? "Expert" : "Normal") << "turn " << i;
      if (sums[t.seat] == 0 && t.banked > 0) {
        EXPECT_GE(t.banked, 500) << "first bank breaks in, turn " << i;
      }
      sums[t.seat] += t.banked;
      EXPECT_EQ(t.total, sums[t.seat]) << "turn " << i;
    }
    EXPECT_THAT(sums, ElementsAreArray(run.games[0].scores));
    EXPECT_GE(*std::max_element(sums.begin(), sums.end()), 5000);
  }
  EXPECT_EQ(styleNamed("Expert"), ComputerStyle::Expert);
}

TEST(StrategyLab, RandomStylePlaysAsNormalCautiousAndFearlessAcrossTurns) {
  LabSettings settings;
  settings.seats = {ComputerStyle::Random, ComputerStyle::Random};
  settings.games = 2;
  settings.seed = 99;

  std::map<std::string, int> played;
  // The style recorded is the one played in that turn, not the one the seat was given, so a Random
  // seat is counted under the style it took up.
  play(settings, [&](const TurnRecord& t) { ++played[styleName(t.stylePlayed)]; });

  std::set<std::string> styles;
  for (const auto& [name, count] : played) styles.insert(name);
  // The sets must be equal, which says two things: all three styles turn up within these two
  // games, and neither Random itself nor another style is reported.
  EXPECT_EQ(styles, (std::set<std::string>{"Normal", "Cautious", "Fearless"}));
}

TEST(StrategyLabThreads, BlocksComeBackInOrderWhateverTheThreads) {
  for (const int jobs : {1, 2, 5}) {
    SCOPED_TRACE(std::to_string(jobs) + " jobs");
    std::vector<std::pair<int64_t, int64_t>> taken;
    // The block runs from first up to but not including end. Returning both lets the test see
    // exactly how the range was divided.
    const std::function<std::pair<int64_t, int64_t>(int64_t, int64_t)> work = [](int64_t first, int64_t end) {
      // Later blocks finish first now and then.
      if (first % 3 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return std::make_pair(first, end);
    };
    const std::function<void(std::pair<int64_t, int64_t>&)> take = [&](std::pair<int64_t, int64_t>& r) {
      taken.push_back(r);
    };
    // 103 items in tens make eleven blocks, the last one from 100 to 103. One thread, two, and
    // more threads than blocks would evenly share must all deliver them in order.
    runInBlocks(103, 10, jobs, work, take);
    ASSERT_EQ(taken.size(), 11u);
    for (size_t b = 0; b < taken.size(); ++b) {
      EXPECT_EQ(taken[b].first, static_cast<int64_t>(b) * 10);
      EXPECT_EQ(taken[b].second, std::min<int64_t>(103, (static_cast<int64_t>(b) + 1) * 10));
    }
  }
}

TEST(StrategyLabThreads, AFailingBlockStopsTheRunAndReachesTheCaller) {
  const std::function<int(int64_t, int64_t)> work = [](int64_t first, int64_t) -> int {
    // Block 5, counted from 0, starts at item 50. With 1000 items there is plenty of work left
    // after it when the exception is thrown.
    if (first == 50) throw std::runtime_error("block 5");
    return 0;
  };
  const std::function<void(int&)> take = [](int&) {};
  // With one job and with two, the exception has to come out of runInBlocks as the same type,
  // instead of ending a thread or being swallowed.
  for (const int jobs : {1, 2}) EXPECT_THROW(runInBlocks(1000, 10, jobs, work, take), std::runtime_error);
}

TEST(StrategyLabThreads, GamesAndTurnsAddUpToTheSameFiguresForAnyNumberOfThreads) {
  LabSettings settings = mixedTable(2718, 300);
  RunControl control;
  control.jobs = 1;
  // The one-thread run is the reference. Whole summaries are compared, so any figure that depended
  // on how threads split the games would show.
  const Summary one = runGames(settings, control);
  EXPECT_EQ(one.games(), 300);
  for (const int jobs : {2, 3}) {
    control.jobs = jobs;
    EXPECT_EQ(runGames(settings, control), one) << jobs << " jobs";
  }

  TurnSettings turns;
  turns.style = ComputerStyle::Fearless;
  // The count is deliberately no multiple of kTurnsPerSeed: the 17 turns left over check that an
  // uneven rest is played once and not rounded up.
  turns.turns = 3 * kTurnsPerSeed + 17;
  turns.seed = 5;
  control.jobs = 1;
  const StyleTurns alone = runTurns(turns, control);
  EXPECT_EQ(alone.points.count(), turns.turns);
  control.jobs = 2;
  EXPECT_EQ(runTurns(turns, control), alone);
}

TEST(StrategyLabThreads, EachGameOfAThreadedRunStartsFromItsOwnSeedAndReplaysAlone) {
  LabSettings settings = mixedTable(4242, 5);
  std::vector<GameRecord> games;
  GameText text;
  text.game = [&](std::string&, std::string&, int64_t number, const GameRecord& g) {
    // Numbers begin at 1 and are compared with the size before the game is added, so the first
    // call expects 1. This also requires the games to arrive in order although two threads play
    // them.
    EXPECT_EQ(number, static_cast<int64_t>(games.size()) + 1);
    games.push_back(g);
  };
  RunControl control;
  control.jobs = 2;
  runGames(settings, control, text);

  ASSERT_EQ(games.size(), 5u);
  std::set<uint32_t> seeds;
  for (size_t k = 0; k < games.size(); ++k) {
    // gameSeed counts games from 0, while the printed numbers count from 1. A game's seed follows
    // from the run's seed and its index, so it can be found without playing the games before it.
    EXPECT_EQ(games[k].seed, gameSeed(4242, static_cast<int64_t>(k)));
    seeds.insert(games[k].seed);
    const LabRun alone = playAll(mixedTable(games[k].seed, 1));
    EXPECT_EQ(alone.games[0], games[k]);
  }
  EXPECT_EQ(seeds.size(), 5u) << "every game starts somewhere else";
  EXPECT_NE(gameSeed(4242, 0), gameSeed(4243, 0));
}

TEST(StrategyLabThreads, ASequentialRunIsTheChainOfGamesContinuingOneAnother) {
  const LabSettings settings = mixedTable(777, 4);
  RunControl control;
  // Sequential mode must match stream, in which a game starts where the generator stopped, instead
  // of giving games their own seeds through gameSeed.
  control.sequential = true;
  Summary chained(settings.seats.size());
  stream(
      settings, [&](const TurnRecord& t) { chained.addTurn(t); }, [&](const GameRecord& g) { chained.addGame(g); });
  EXPECT_EQ(runGames(settings, control), chained);
}

TEST(StrategyLabMatrix, PairsAreEveryTwoStylesOnceAndTheirTalliesReadFromEitherSide) {
  const Matrix m({ComputerStyle::Normal, ComputerStyle::Cautious, ComputerStyle::Fearless, ComputerStyle::Moron});
  // Four styles give 4 x 3 / 2 = 6 pairs. The loop requires a < b, so a pair cannot also appear
  // turned round, and the set proves the six distinct.
  ASSERT_EQ(m.pairCount(), 6u);
  std::set<std::pair<size_t, size_t>> seen;
  for (size_t p = 0; p < m.pairCount(); ++p) {
    const auto [a, b] = m.pair(p);
    EXPECT_LT(a, b);
    EXPECT_LT(b, 4u);
    seen.insert({a, b});
  }
  EXPECT_EQ(seen.size(), 6u);

  Matrix counted = m;
  // The winner is a seat, not a style. Which style sat there is told by the last argument of add,
  // so the same record can count for either side of the pair.
  GameRecord firstSeatWins{1, {5000, 300}, 0, 20};
  GameRecord secondSeatWins{1, {300, 5000}, 1, 20};
  GameRecord tie{1, {5000, 5000}, 0, 20, 0, 0, true};
  // Pair 4 is Cautious (a) and Moron (b).
  ASSERT_EQ(m.pair(4), (std::pair<size_t, size_t>{1, 3}));
  counted.add(4, firstSeatWins, true);    // Cautious first, wins
  counted.add(4, firstSeatWins, false);   // Moron first, wins
  counted.add(4, secondSeatWins, false);  // Moron first, Cautious wins
  counted.add(4, tie, true);
  EXPECT_EQ(counted.games(1, 3), 4);
  EXPECT_EQ(counted.games(3, 1), 4);
  // Cautious won the first and the third of the four games, Moron the second, and the fourth was a
  // tie.
  EXPECT_EQ(counted.wins(1, 3), 2);
  EXPECT_EQ(counted.wins(3, 1), 1);
  EXPECT_EQ(counted.ties(3, 1), 1);
  EXPECT_EQ(counted.games(0, 1), 0);
  EXPECT_EQ(counted.totalGames(), 4);
  // The tie stays in the number of games but counts as a win for neither: 2 of 4 is 0.5. Moron has
  // no games outside this pair, so its overall rate is 1 of 4.
  EXPECT_DOUBLE_EQ(counted.winRate(1, 3).value, 0.5);
  EXPECT_DOUBLE_EQ(counted.overallWinRate(3).value, 0.25);
}

TEST(StrategyLabMatrix, HeadsUpGamesAlternateTheFirstSeatAndAgreeWithTheSameGamesPlayedAlone) {
  LabSettings settings;
  settings.seats = {ComputerStyle::Normal, ComputerStyle::Moron, ComputerStyle::Genius};
  settings.games = 30;
  settings.seed = 11;
  RunControl control;
  control.jobs = 1;
  const Matrix one = runMatrix(settings, control);
  control.jobs = 2;
  EXPECT_EQ(runMatrix(settings, control), one) << "the same for any number of threads";

  // Normal against Moron, replayed game by game from the seeds of the rule.
  GameTable table(true, {});
  int64_t normalWins = 0;
  int64_t moronWins = 0;
  for (int64_t k = 0; k < settings.games; ++k) {
    LabSettings heads = settings;
    // Even games seat Normal first and odd ones Moron. Comparing (winner == 0) with this flag
    // turns the seat into a style: in game 1 Moron sits at 0, so winner 1 makes both sides false,
    // they agree, and Normal gets the win.
    const bool normalFirst = k % 2 == 0;
    heads.seats = normalFirst ? std::vector<ComputerStyle>{ComputerStyle::Normal, ComputerStyle::Moron}
                              : std::vector<ComputerStyle>{ComputerStyle::Moron, ComputerStyle::Normal};
    const GameRecord g = table.play(heads, gameSeed(settings.seed, k));
    // A tied game still records a winner, so it must be skipped before the winner is read. The
    // total of 30 games below includes such games.
    if (g.tied) continue;
    ((g.winner == 0) == normalFirst ? normalWins : moronWins) += 1;
  }
  EXPECT_EQ(one.games(0, 1), 30);
  EXPECT_EQ(one.wins(0, 1), normalWins);
  EXPECT_EQ(one.wins(1, 0), moronWins);
  EXPECT_GT(one.wins(2, 1), one.wins(1, 2)) << "Genius beats Moron more often than not";
}

TEST(StrategyLabProgress, ALineOnlyOnceTheRunIsLongAndWipedAtItsEnd) {
  test::TempFolder folder;
  const std::string path = folder.file("progress");
  {
    FILE* out = std::fopen(path.c_str(), "w");
    ASSERT_NE(out, nullptr);
    {
      // The inner scopes matter because the line is wiped when its ProgressLine is destroyed. This
      // one keeps the default delay, so an update at once should write nothing.
      ProgressLine quick("games", out);
      quick.update(10, 100);  // long before two seconds
    }
    {
      ProgressLine slow("games", out, std::chrono::milliseconds(0));
      slow.update(25, 100);
    }
    {
      ProgressLine silent("games", nullptr, std::chrono::milliseconds(0));
      // A null stream means that no progress is wanted; with the delay at zero, the stream is the
      // only thing keeping this line quiet.
      silent.update(25, 100);
    }
    std::fclose(out);
  }
  const std::string text = folder.read("progress");
  // The file begins with the slow line's text, which shows that the quick one left nothing. The
  // carriage return and the escape code go back to the line's start and clear it.
  EXPECT_THAT(text, StartsWith("\r\033[K25 of 100 games (25%), 0 s, about 0 s left"));
  EXPECT_THAT(text, testing::EndsWith("\r\033[K")) << "wiped, so the results start on a clean line";
  EXPECT_EQ(ProgressLine::terminal(), isatty(STDERR_FILENO) ? stderr : nullptr);
}

// ---- tumblepip-sim ----

using test::linesOf;
using test::Outcome;
using test::runSim;
using test::runSimWith;

TEST(StrategyLabCommand, SameSeedPrintsTheSameLogTwice) {
  // With --sequential the first game starts from the given seed itself, which is why the log can
  // be expected to name 12345.
  const Outcome first = runSim("--players Normal,Cautious --seed 12345 --log --sequential");
  const Outcome second = runSim("--players Normal,Cautious --seed 12345 --log --sequential");

  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, second.out);
  EXPECT_THAT(first.out, StartsWith("Game 1 (seed 12345)\n"));
  EXPECT_THAT(first.out, HasSubstr("Seat 1  Normal"));
  EXPECT_THAT(first.out, HasSubstr("Seat 2  Cautious"));
  EXPECT_THAT(first.out, HasSubstr(" wins after "));
}

TEST(StrategyLabCommand, JsonPrintsOneObjectPerGameAndASummaryMatchingTheLab) {
  const Outcome run = runSim("--players Normal,Cautious --seed 12345 --games 3 --json --sequential");
  ASSERT_EQ(run.status, 0) << run.err;

  LabSettings settings;
  settings.seats = {ComputerStyle::Normal, ComputerStyle::Cautious};
  settings.games = 3;
  settings.seed = 12345;
  // play continues one generator from game to game, so it gives the same games as the command's
  // --sequential run and serves as the expected result.
  const std::vector<GameRecord> games = play(settings);

  const std::vector<std::string> lines = linesOf(run.out);
  // Three games and the summary make four lines. The check must be fatal, because lines[3] is read
  // below.
  ASSERT_EQ(lines.size(), 4u) << run.out;
  for (size_t k = 0; k < games.size(); ++k) {
    const GameRecord& g = games[k];
    EXPECT_EQ(lines[k], "{\"game\":" + std::to_string(k + 1) + ",\"seed\":" + std::to_string(g.seed) + ",\"scores\":[" +
                            std::to_string(g.scores[0]) + "," + std::to_string(g.scores[1]) +
                            "],\"winner\":" + std::to_string(g.winner) + ",\"turns\":" + std::to_string(g.turns) +
                            ",\"tie\":" + (g.tied ? "true" : "false") + ",\"final_state\":" +
                            std::to_string(g.finalState) + ",\"dice_rolled\":" + std::to_string(g.diceRolled) + "}");
  }
  EXPECT_THAT(lines[3], StartsWith("{\"summary\":{\"games\":3,\"target\":5000,\"breakin\":500,\"sort\":true,"
                                   "\"seed\":12345,\"seats\":[{\"style\":\"Normal\",\"wins\":"));
  // Equal numbers of opening and closing brackets catch a summary cut short or badly nested
  // without a JSON parser.
  EXPECT_EQ(std::count(lines[3].begin(), lines[3].end(), '{'), std::count(lines[3].begin(), lines[3].end(), '}'));
  EXPECT_EQ(std::count(lines[3].begin(), lines[3].end(), '['), std::count(lines[3].begin(), lines[3].end(), ']'));
  EXPECT_EQ(lines[3].back(), '}');
}

TEST(StrategyLabCommand, SingleTurnsPrintMeanPointsAndFarkleRateAsTextAndJson) {
  const Outcome text = runSim("--turns 2000 --style Cautious --score 1000 --seed 5");
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_THAT(text.out, StartsWith("Single turns: 2000  (style Cautious, score 1000, break-in 500, sort on, seed 5)\n"
                                   "Mean banked points per turn: "));
  EXPECT_THAT(text.out, HasSubstr("\nFarkle rate: "));

  const Outcome json = runSim("--turns 2000 --style Cautious --score 1000 --seed 5 --json");
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_THAT(json.out, StartsWith("{\"single_turns\":{\"style\":\"Cautious\",\"turns\":2000,\"score\":1000,"));
  for (const char* field : {"\"mean_points_per_turn\":", "\"ci_low\":", "\"ci_high\":", "\"farkle_rate\":"}) {
    EXPECT_THAT(json.out, HasSubstr(field));
  }
  EXPECT_EQ(linesOf(json.out).size(), 1u);
}

TEST(StrategyLabCommand, PrintsTheSameForOneThreadAsForTwo) {
  for (const std::string call :
       {"--players Normal,Random,Fearless --games 700 --seed 8 --json",
        "--players Normal,Random --games 130 --seed 8 --log", "--turns 25000 --style Genius --score 600 --seed 8"}) {
    SCOPED_TRACE(call);
    const Outcome one = runSim(call + " --jobs 1");
    const Outcome two = runSim(call + " --jobs 2");
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.out, two.out);
    // Without --jobs the number of threads depends on the machine, so equality here means that the
    // printed figures do not.
    EXPECT_EQ(runSim(call).out, one.out) << "all cores, the default";
  }
}

TEST(StrategyLabCommand, SequentialPrintsTheContinuedChainOfGames) {
  const Outcome run = runSim("--players Normal,Random --games 40 --seed 99 --sequential");
  ASSERT_EQ(run.status, 0) << run.err;
  LabSettings settings;
  settings.seats = {ComputerStyle::Normal, ComputerStyle::Random};
  settings.games = 40;
  settings.seed = 99;
  Summary chained(2);
  stream(
      settings, [&](const TurnRecord& t) { chained.addTurn(t); }, [&](const GameRecord& g) { chained.addGame(g); });
  EXPECT_EQ(run.out, summaryText(settings, chained));
  // The default run seeds its games one by one. Had it printed the same, the equality above would
  // not show that --sequential has any effect.
  EXPECT_NE(runSim("--players Normal,Random --games 40 --seed 99").out, run.out) << "games seeded one by one differ";
}

TEST(StrategyLabCommand, MatrixPrintsEveryPairAsTextAndJsonTheSameOnAnyThreads) {
  const std::string call = "--matrix --players Normal,Moron,Genius --games 40 --seed 3";
  const Outcome text = runSim(call + " --jobs 1");
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_THAT(text.out, StartsWith("Heads-up: 40 games per pair, first seat alternating  (target 5000, break-in 500, "
                                   "sort on, seed 3)\n"));
  for (const char* pair : {"Normal    vs Moron", "Normal    vs Genius", "Moron     vs Genius"}) {
    EXPECT_THAT(text.out, HasSubstr(pair));
  }
  EXPECT_EQ(runSim(call + " --jobs 2").out, text.out);

  const Outcome json = runSim(call + " --json");
  ASSERT_EQ(json.status, 0) << json.err;
  ASSERT_EQ(linesOf(json.out).size(), 1u);
  EXPECT_THAT(json.out,
              StartsWith("{\"matrix\":{\"games_per_pair\":40,\"target\":5000,\"breakin\":500,\"sort\":true,"
                         "\"seed\":3,\"styles\":[\"Normal\",\"Moron\",\"Genius\"],\"pairs\":[{\"style\":\"Normal\","
                         "\"opponent\":\"Moron\",\"games\":40,"));
  // Eleven opening braces are expected: the outer object, the matrix object inside it, and nine
  // entries for the three styles.
  EXPECT_EQ(std::count(json.out.begin(), json.out.end(), '{'), 1 + 1 + 6 + 3);
}

TEST(StrategyLabCommand, CsvWritesTheResultTableOfEachKindOfStudy) {
  struct Study {
    std::string arguments;
    std::string header;
    // The header line is not counted here, so the file must have one line more. For the first
    // study 2 + 2 + 3 * 2 is 10 rows and therefore 11 lines.
    size_t rows;
  };
  const std::vector<Study> studies = {
      // Two seats, the ties, the game length, three figures for each of two styles.
      {"--players Normal,Cautious --games 50 --seed 1", "measure,subject,n,value,ci_low,ci_high", 2 + 2 + 3 * 2},
      {"--turns 500 --style Fearless --seed 1", "measure,subject,n,value,ci_low,ci_high", 3},
      {"--matrix --players Normal,Cautious,Moron --games 10 --seed 1",
       "style,opponent,games,wins,losses,ties,win_rate,ci_low,ci_high", 6},
  };
  for (const Study& study : studies) {
    SCOPED_TRACE(study.arguments);
    test::TempFolder folder;
    const Outcome run = runSim(study.arguments + " --csv '" + folder.file("table.csv") + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = linesOf(folder.read("table.csv"));
    ASSERT_EQ(lines.size(), study.rows + 1);
    EXPECT_EQ(lines[0], study.header);
    // Counting commas against the header shows that no row has a field too many or too few. It
    // works because none of the tables holds quoted text with commas.
    const auto commas = std::count(lines[0].begin(), lines[0].end(), ',');
    for (const std::string& line : lines) EXPECT_EQ(std::count(line.begin(), line.end(), ','), commas) << line;
  }
}

TEST(StrategyLabCommand, AFileThatCannotBeWrittenStopsTheRunBeforeItPlays) {
  for (const char* option : {"--csv", "--plot"}) {
    const Outcome run =
        runSim(std::string("--players Normal,Cautious --games 20000 ") + option + " /nonexistent-folder/result.svg");
    EXPECT_EQ(run.status, 1);
    // Empty output is the sign that the run stopped early: had the 20000 games been played, their
    // summary would have been printed.
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, HasSubstr("cannot write /nonexistent-folder/result.svg"));
  }
}

// A study whose result went nowhere has failed: a full standard output ends
// the run with status 1 and says so, whatever the study prints.
TEST(StrategyLabCommand, AStandardOutputThatTakesNothingEndsTheRunWithStatus1) {
  for (const char* study :
       {"--players Normal,Cautious --games 20 --seed 1", "--players Normal,Cautious --games 20 --log",
        "--players Normal,Cautious --games 20 --json", "--turns 500 --style Genius --seed 1",
        "--matrix --players Normal,Moron --games 10 --seed 1 --json"}) {
    SCOPED_TRACE(study);
    // The redirection is appended to the arguments and carried out by the shell. On Linux
    // /dev/full accepts an open but fails writes with "no space left", while standard error is
    // still captured.
    const Outcome run = runSim(std::string(study) + " >/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("tumblepip-sim: cannot write the standard output: No space left on device"));
  }
}

// Every result file is written whole or not at all: on a full disk the run
// ends with status 1 and the reason, a new file is not left cut off or empty,
// an old one keeps every byte, and no temporary file stays behind.
TEST(StrategyLabCommand, AResultFileThatDoesNotFitLeavesNothingHalfWritten) {
  struct Output {
    const char* study;
    const char* option;
    const char* file;
  };
  const std::vector<Output> outputs = {
      {"--players Normal,Cautious,Fearless --games 200 --seed 1", "--plot", "games.svg"},
      {"--players Normal,Cautious,Fearless --games 200 --seed 1", "--plot", "games.png"},
      {"--players Normal,Cautious --games 50 --seed 1", "--csv", "games.csv"},
      {"--turns 2000 --style Fearless --seed 1", "--plot", "turns.svg"},
      {"--turns 2000 --style Fearless --seed 1", "--csv", "turns.csv"},
      {"--matrix --players Normal,Cautious,Moron --games 10 --seed 1", "--plot", "matrix.png"},
      {"--matrix --players Normal,Cautious,Moron --games 10 --seed 1", "--csv", "matrix.csv"},
  };
  test::SmallDisk disk;
  for (const bool existing : {false, true}) {
    for (const Output& output : outputs) {
      SCOPED_TRACE(std::string(output.study) + " " + output.option + " " + output.file +
                   (existing ? " over an older file" : ""));
      const std::string file = disk.path() + "/" + output.file;
      // The older file has to be written before the disk is filled, since afterwards there would
      // be no room for it either.
      if (existing) std::ofstream(file) << "an older result";
      disk.fill();
      const Outcome run = runSim(std::string(output.study) + " " + output.option + " '" + file + "'");
      // Space is given back before the checks, because all the cases share one disk and the next
      // one has to write its older file.
      disk.freeUp();
      EXPECT_EQ(run.status, 1);
      // Without a disk of its own, the lab's standard error is a file that cannot grow either.
      if (disk.mounted()) {
        EXPECT_THAT(run.err, HasSubstr("cannot write " + file + ": " + disk.fullReason()));
      }
      if (existing)
        EXPECT_EQ(test::readFile(file), "an older result");
      else
        EXPECT_FALSE(std::filesystem::exists(file));
      std::vector<std::string> left;
      for (const auto& entry : std::filesystem::directory_iterator(disk.path())) {
        // The filler belongs to the test and the result file is judged above. Anything else in the
        // folder is a temporary file that the run left behind.
        if (entry.path().filename() != ".filler" && entry.path().string() != file) left.push_back(entry.path());
      }
      EXPECT_THAT(left, testing::IsEmpty());
      // Removing the result lets the next case start from an empty folder. When the file does not
      // exist this returns false and does not throw.
      std::filesystem::remove(file);
    }
  }
}

TEST(StrategyLabCommand, AReadOnlyDiskStopsTheRunBeforeItPlaysAndSaysSo) {
  test::SmallDisk disk;
  // The call both tries to make the disk read-only and tells whether that worked. Where it cannot
  // be done the test is skipped with the reason, not failed.
  if (!disk.readOnly()) GTEST_SKIP() << disk.why();
  const Outcome run = runSim("--players Normal,Cautious --games 20000 --csv '" + disk.path() + "/table.csv'");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_THAT(run.err, HasSubstr("cannot write " + disk.path() + "/table.csv: Read-only file system"));
}

TEST(StrategyLabCommand, PlotsArePicturesOfTheRequestedSizeThatQtReadsBack) {
  int argc = 1;
  char name[] = "core_tests";
  // Qt keeps referring to argc and argv for as long as the application object lives, so both are
  // locals declared ahead of it.
  char* argv[] = {name, nullptr};
  // The platform is chosen when the application object is built, so the variable must be set
  // first. The offscreen platform lets the test run without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication app(argc, argv);
  for (const char* study :
       {"--players Normal,Cautious,Fearless --games 200 --seed 1", "--turns 3000 --style Genius --score 1000 --seed 1",
        "--matrix --players Normal,Cautious,Moron --games 20 --seed 1"}) {
    for (const char* kind : {"svg", "png"}) {
      SCOPED_TRACE(std::string(study) + " as " + kind);
      test::TempFolder folder;
      const std::string file = folder.file(std::string("plot.") + kind);
      const Outcome run = runSim(std::string(study) + " --plot '" + file + "' --plot-size 700x450");
      ASSERT_EQ(run.status, 0) << run.err;
      QImageReader reader(QString::fromStdString(file));
      EXPECT_EQ(reader.format(), QByteArray(kind));
      if (std::string(kind) == "svg") {
        // Drawn in a 700 x 450 box; the size in millimetres reads back to the pixel but for rounding down.
        EXPECT_EQ(QSvgRenderer(QString::fromStdString(file)).viewBox(), QRect(0, 0, 700, 450));
        EXPECT_NEAR(reader.size().width(), 700, 1);
        EXPECT_NEAR(reader.size().height(), 450, 1);
        // An SVG has no fixed pixels, and its size read back may be off by one. Scaling it to 700
        // x 450 lets the checks below treat both kinds alike.
        reader.setScaledSize(QSize(700, 450));
      } else {
        EXPECT_EQ(reader.size(), QSize(700, 450));
      }
      const QImage picture = reader.read();
      ASSERT_FALSE(picture.isNull()) << reader.errorString().toStdString();
      EXPECT_EQ(picture.size(), QSize(700, 450));
      // Drawn on, not blank: the corner is the white ground, the middle holds more than one colour.
      EXPECT_EQ(picture.pixelColor(2, 2), QColor(Qt::white));
      std::set<QRgb> colours;
      // Sampling one pixel in seven each way looks at 65 rows of 100 points, enough to tell a
      // drawn plot from a blank one without reading all 315000 pixels.
      for (int y = 0; y < 450; y += 7) {
        for (int x = 0; x < 700; x += 7) colours.insert(picture.pixel(x, y));
      }
      EXPECT_GT(colours.size(), 8u);
    }
  }
}

// Qt's GUI and SVG libraries are the plot module's alone: a run that draws
// nothing never loads them (the dynamic loader lists every file it opens).
TEST(StrategyLabCommand, OnlyARunThatDrawsLoadsQtsGuiAndSvgLibraries) {
  test::TempFolder folder;
  const Outcome plain = runSimWith("LD_DEBUG=files", "--players Normal,Cautious --games 1 --sequential --seed 1");
  ASSERT_EQ(plain.status, 0) << plain.err;
  // This must hold for the two checks after it to mean anything: if the loader's list had not been
  // captured, the absence of Qt's names would prove nothing.
  EXPECT_THAT(plain.err, HasSubstr("file=libsqlite3.so")) << "the loader's list";
  EXPECT_THAT(plain.err, Not(HasSubstr("libQt6Gui")));
  EXPECT_THAT(plain.err, Not(HasSubstr("libQt6Svg")));
  const Outcome drawn =
      runSimWith("LD_DEBUG=files", "--players Normal,Cautious --games 1 --plot '" + folder.file("p.svg") + "'");
  ASSERT_EQ(drawn.status, 0) << drawn.err;
  EXPECT_THAT(drawn.err, HasSubstr("libtumblepip_lab_plot.so"));
  EXPECT_THAT(drawn.err, HasSubstr("libQt6Gui"));
  EXPECT_THAT(drawn.err, HasSubstr("libQt6Svg"));
}

// The shortest decimal text that reads back as `value`, as JSON carries a number in full.
std::string inFull(double value) {
  // Seventeen significant digits are enough for any finite double to read back unchanged, so the
  // loop finds a text for such values. The precision grows from one digit, which gives 0.5 as
  // "0.5" and not as a longer form.
  for (int digits = 1; digits <= 17; ++digits) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) return text;
  }
  return "";
}

TEST(StrategyLabCommand, WinprobPrintsTheFirstPlayersChanceForBothTargets) {
  const Outcome text = runSim("--winprob");
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_THAT(text.out, HasSubstr("\nP(first player wins): 0.544445\n"));
  const Outcome json = runSim("--winprob --target 10000 --json");
  ASSERT_EQ(json.status, 0) << json.err;
  // Six decimals for a person, every digit for a program.
  const double chance = win::winTable(win::Rules{10000, 500}).chance(0, 0);
  EXPECT_EQ(json.out,
            "{\"winprob\":{\"target\":10000,\"breakin\":500,\"first_player_wins\":" + inFull(chance) + "}}\n");
  // The expected text above comes from the same tables as the output. This literal fixes the
  // leading digits independently, and would fail if the number were cut to six decimals.
  EXPECT_THAT(json.out, HasSubstr(":0.53317741")) << "more than six digits";
  EXPECT_THAT(runSim("--winprob --target 10000 --breakin 1000").out, HasSubstr("P(first player wins): 0.529999"));
}

TEST(StrategyLabCommand, AdviseListsEverySetAsideWithItsChancesBestFirst) {
  const Outcome json = runSim("--advise --score 4500 --opponent 4900 --turn 0 --roll 444556 --json");
  ASSERT_EQ(json.status, 0) << json.err;
  const std::vector<int> roll = {4, 4, 4, 5, 5, 6};
  const win::PositionAdvice advice = win::advisePosition(win::Rules{5000, 500}, 4500, 4900, 0, roll);
  ASSERT_GE(advice.choices.size(), 4u);
  // Bank and roll chances are optional values, since some choices lack one of them. The first
  // choice must have both, as they are read here without a test.
  EXPECT_THAT(json.out, StartsWith("{\"advice\":{\"win_chance\":" + inFull(advice.winChance) +
                                   ",\"choices\":[{\"keep\":[4,4,4,5],\"bank\":" + inFull(*advice.choices[0].bank) +
                                   ",\"roll\":" + inFull(*advice.choices[0].roll) + "},"));
  EXPECT_THAT(json.out, StartsWith("{\"advice\":{\"win_chance\":0.456923547"));
  EXPECT_THAT(json.out, HasSubstr("{\"keep\":[4,4,4,5,5],\"bank\":0.0440641715"));
  EXPECT_EQ(linesOf(json.out).size(), 1u);
  // Every die set aside: all six must be rolled, no bank.
  EXPECT_THAT(runSim("--advise --score 0 --opponent 0 --roll 111555 --json").out,
              HasSubstr("{\"keep\":[1,1,1,5,5,5],\"bank\":null,\"roll\":"));
  // Passing at once is the best here: it has no roll.
  const Outcome text = runSim("--advise --score 4500 --opponent 4900 --turn 450 --roll 53");
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_THAT(text.out, HasSubstr("Chance to win, playing best: 0.456924\n"));
  // The dashes mark what this row does not have: passing sets no dice aside and has no chance for
  // rolling on.
  EXPECT_THAT(text.out, HasSubstr("(pass at once)      450  -     0.456924   -\n"));
  EXPECT_THAT(runSim("--advise --score 0 --opponent 1500 --roll 223346").out, HasSubstr("FARKLE"));
}

// JSON carries every estimate in full, and an interval of no wins starts at 0
// exactly (it read 5.55112e-17 when it was cut to six digits of a rounding error).
TEST(StrategyLabCommand, JsonNumbersAreFullAndIntervalsStayWithin0And1) {
  const Outcome run = runSim("--players Normal,Cautious --games 7 --seed 12345 --json --jobs 1");
  ASSERT_EQ(run.status, 0) << run.err;
  LabSettings settings;
  settings.seats = {ComputerStyle::Normal, ComputerStyle::Cautious};
  settings.games = 7;
  settings.seed = 12345;
  RunControl control;
  const Summary summary = runGames(settings, control);
  // The tie fields are compared below with literal zeros, which is valid only for a run without
  // ties. If the games of this seed ever changed, the test would stop here with a clear reason.
  ASSERT_EQ(summary.ties(), 0) << "this seed has no tie";
  const std::string last = linesOf(run.out).back();
  // The interval is computed from the win count with the lab's own proportion, so the JSON must
  // carry exactly these doubles, digit for digit.
  const Estimate wins = proportion(summary.wins()[0], 7);
  EXPECT_THAT(last, HasSubstr("\"win_rate\":" + inFull(wins.value) + ",\"ci_low\":" + inFull(wins.low) +
                              ",\"ci_high\":" + inFull(wins.high) + "}"));
  EXPECT_THAT(last, HasSubstr("\"tie_rate\":0,\"tie_ci_low\":0,\"tie_ci_high\":"));
  const Estimate turns = summary.turnsPerGame().estimate();
  EXPECT_THAT(last, HasSubstr("\"mean_turns_per_game\":" + inFull(turns.value) +
                              ",\"turns_ci_low\":" + inFull(turns.low) + ",\"turns_ci_high\":" + inFull(turns.high)));
  EXPECT_THAT(last, Not(HasSubstr("e-17")));
}

// what becomes the test's name, so it must be unique and made of letters, digits or underscores.
// problem is a part of the expected message, which leaves room for wording around it.
struct BadCall {
  const char* what;
  const char* arguments;
  const char* problem;
};

class StrategyLabCommandMisuse : public testing::TestWithParam<BadCall> {};

TEST_P(StrategyLabCommandMisuse, ExitsWithStatus2AndShowsUsage) {
  const Outcome run = runSim(GetParam().arguments);

  EXPECT_EQ(run.status, 2);
  // Empty standard output shows that a refused call printed no results; the complaint and the
  // usage both go to standard error.
  EXPECT_EQ(run.out, "");
  EXPECT_THAT(run.err, HasSubstr(GetParam().problem));
  EXPECT_THAT(run.err, HasSubstr("usage: tumblepip-sim --players"));
}

// Several numbers are chosen to look valid once cut to 32 bits: 4294972296 - 4294967296 is 5000,
// 4294967796 would become 500, and 4294967297 games would become 1. They must be refused by range
// before any narrowing. The cases with twenty digits exceed 64 bits as well, where the conversion
// itself overflows.
INSTANTIATE_TEST_SUITE_P(
    Calls, StrategyLabCommandMisuse,
    testing::Values(
        BadCall{"UnknownOption", "--players Normal,Cautious --fast", "unknown option: --fast"},
        BadCall{"UnknownStyle", "--players Normal,Sneaky", "unknown style: Sneaky"},
        BadCall{"OnePlayer", "--players Normal", "--players needs 2 to 8 styles"},
        BadCall{"NinePlayers", "--players Normal,Normal,Normal,Normal,Normal,Normal,Normal,Normal,Normal",
                "--players needs 2 to 8 styles"},
        BadCall{"NoPlayers", "--seed 1", "--players needs 2 to 8 styles"},
        BadCall{"OddTarget", "--players Normal,Moron --target 7000", "--target is 5000 or 10000"},
        BadCall{"NoGames", "--players Normal,Moron --games 0", "--games must be at least 1"},
        BadCall{"WordForSeed", "--players Normal,Moron --seed many", "not a number for --seed: many"},
        BadCall{"MissingValue", "--players Normal,Moron --seed", "--seed needs a value"},
        BadCall{"NegativeSeed", "--players Normal,Moron --seed -5", "--seed must be from 0 to 4294967295"},
        BadCall{"SeedPastUint32", "--players Normal,Moron --seed 4294967296", "--seed must be from 0 to 4294967295"},
        BadCall{"SeedPastInt64", "--players Normal,Moron --seed 99999999999999999999",
                "--seed must be from 0 to 4294967295"},
        BadCall{"SeedWithSuffix", "--players Normal,Moron --seed 12x", "not a number for --seed: 12x"},
        BadCall{"SeedWithPlus", "--players Normal,Moron --seed +5", "not a number for --seed: +5"},
        BadCall{"GamesPastInt", "--players Normal,Moron --games 4294967297", "--games must be from 1 to"},
        // Beyond 64 bits the message still gives the option's own range.
        BadCall{"GamesPastInt64", "--players Normal,Moron --games 99999999999999999999",
                "--games must be from 1 to 2147483647"},
        BadCall{"GamesBelowInt64", "--players Normal,Moron --games -99999999999999999999",
                "--games must be at least 1"},
        BadCall{"TargetPastInt64", "--players Normal,Moron --target 99999999999999999999", "--target is 5000 or 10000"},
        BadCall{"TurnsPastInt64", "--turns 99999999999999999999 --style Normal",
                "--turns must be from 1 to 1099511627776"},
        BadCall{"NegativeGames", "--players Normal,Moron --games -1", "--games must be at least 1"},
        BadCall{"TargetWrapsTo5000", "--players Normal,Moron --target 4294972296", "--target is 5000 or 10000"},
        BadCall{"BreakInWrapsTo500", "--players Normal,Moron --breakin 4294967796", "--breakin is 500 or 1000"},
        BadCall{"RepeatedOption", "--players Normal,Moron --seed 1 --seed 2", "--seed given twice"},
        BadCall{"RepeatedPlayers", "--players Normal,Moron --players Normal,Genius", "--players given twice"},
        BadCall{"TrailingComma", "--players Normal,Moron,", "empty style name in --players"},
        BadCall{"DoubleComma", "--players Normal,,Moron", "empty style name in --players"},
        BadCall{"TurnsWithoutStyle", "--turns 10", "--turns needs --style"},
        BadCall{"NoTurns", "--turns 0 --style Normal", "--turns must be from 1 to"},
        BadCall{"TurnsWithPlayers", "--turns 10 --style Normal --players Normal,Moron",
                "--players plays whole games, not --turns"},
        BadCall{"StyleWithoutTurns", "--players Normal,Moron --style Normal", "--style goes with --turns"},
        BadCall{"ScoreAtTarget", "--turns 10 --style Normal --score 5000", "--score must be below the target 5000"},
        BadCall{"NoJobs", "--players Normal,Moron --jobs 0", "--jobs must be from 1 to 1024"},
        BadCall{"SequentialOnTwoThreads", "--players Normal,Moron --sequential --jobs 2",
                "--sequential plays on one thread"},
        BadCall{"MatrixStyleTwice", "--matrix --players Normal,Moron,Normal",
                "--matrix needs each style once in --players"},
        BadCall{"MatrixWithLog", "--matrix --log", "--log does not go with --matrix"},
        BadCall{"MatrixWithTurns", "--matrix --turns 10 --style Normal", "two different studies"},
        BadCall{"PlotAsText", "--players Normal,Moron --plot out.txt", "--plot draws a .svg or .png file"},
        BadCall{"TinyPlot", "--players Normal,Moron --plot a.svg --plot-size 10x10",
                "--plot-size width must be from 320 to 8000"},
        BadCall{"PlotSizeWithoutX", "--players Normal,Moron --plot a.svg --plot-size 800",
                "--plot-size is WIDTHxHEIGHT"},
        BadCall{"PlotSizeAlone", "--players Normal,Moron --plot-size 800x600", "--plot-size goes with --plot"},
        BadCall{"NegativeScore", "--turns 10 --style Normal --score -50", "--score must be from 0 to"},
        BadCall{"AdviseWithoutRoll", "--advise --score 4500 --opponent 4900", "--advise needs --roll"},
        BadCall{"AdviseWithoutOpponent", "--advise --score 4500 --roll 12", "--advise needs --opponent"},
        BadCall{"RollOfSevens", "--advise --score 0 --opponent 0 --roll 4447", "--roll takes faces 1 to 6"},
        BadCall{"RollOfSevenDice", "--advise --score 0 --opponent 0 --roll 1234561", "--roll takes 1 to 6 faces"},
        BadCall{"ScoreBelowBreakIn", "--advise --score 300 --opponent 0 --roll 12",
                "--score is 0 or at least the break-in 500"},
        BadCall{"ScoreOffTheSteps", "--advise --score 1020 --opponent 0 --roll 12", "--score is a multiple of 50"},
        BadCall{"OpponentAtTarget", "--advise --score 0 --opponent 5000 --roll 12",
                "--opponent must be below the target 5000"},
        BadCall{"FewerDiceFromNothing", "--advise --score 0 --opponent 0 --roll 53", "--turn is at least 50"},
        BadCall{"WinprobWithPlayers", "--winprob --players Normal,Moron", "--players does not go with --winprob"},
        BadCall{"WinprobWithTurns", "--winprob --turns 10 --style Normal", "studies of their own"},
        BadCall{"RollWithoutAdvise", "--players Normal,Moron --roll 12", "--roll goes with --advise"}),
    [](const testing::TestParamInfo<BadCall>& param) { return param.param.what; });

}  // namespace
}  // namespace tp::lab
