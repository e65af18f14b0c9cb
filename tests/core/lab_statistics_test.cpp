// The lab's estimates: proportions and means with 95% intervals, checked
// against values worked out by hand, and a summary that merges exactly.

#include <gtest/gtest.h>

#include "tools/lab/statistics.h"
#include "tools/lab/summary.h"

namespace tp::lab {
namespace {

// One hand-worked case. The value is compared as a double, the bounds only to 5e-5 because they
// are written to five decimals.
struct ProportionCase {
  int64_t successes;
  int64_t trials;
  double value, low, high;
};

TEST(LabStatistics, WilsonIntervalsOfKnownBinomialCases) {
  // Wilson score intervals at z = 1.96, worked out by hand.
  const ProportionCase cases[] = {
      {50, 100, 0.5, 0.40383, 0.59617},
      {0, 10, 0.0, 0.0, 0.27753},
      {10, 10, 1.0, 0.72247, 1.0},
      {1, 4, 0.25, 0.04559, 0.69936},
  };
  // No successes out of 10 still leaves an upper bound of 3.8415 / 13.8415 = 0.27753, and 10 of 10
  // mirrors it as 1 - 0.27753 = 0.72247.
  for (const ProportionCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.successes) + " of " + std::to_string(c.trials));
    const Estimate e = proportion(c.successes, c.trials);
    EXPECT_DOUBLE_EQ(e.value, c.value);
    EXPECT_NEAR(e.low, c.low, 5e-5);
    EXPECT_NEAR(e.high, c.high, 5e-5);
  }
  // No trials must give zeros rather than a division by zero.
  const Estimate none = proportion(0, 0);
  EXPECT_EQ(none.value, 0);
  EXPECT_EQ(none.high, 0);
}

TEST(LabStatistics, MeanIntervalIsOneAndNinetySixStandardErrors) {
  RunningMean m;
  for (int x : {2, 4, 4, 4, 5, 5, 7, 9}) m.add(x);
  // Mean 5, sample variance 32/7, standard error sqrt(32/7/8).
  EXPECT_EQ(m.count(), 8);
  // The sum is 40 over 8 values. The squared deviations 9+1+1+1+0+0+4+16 make 32, divided by n - 1
  // = 7.
  EXPECT_DOUBLE_EQ(m.mean(), 5.0);
  EXPECT_DOUBLE_EQ(m.variance(), 32.0 / 7.0);
  const Estimate e = m.estimate();
  EXPECT_NEAR(e.low, 5.0 - 1.959964 * 0.755929, 1e-5);
  EXPECT_NEAR(e.high, 5.0 + 1.959964 * 0.755929, 1e-5);

  // A single value leaves n - 1 = 0, so the variance is defined as 0 and the interval shrinks to
  // the value itself.
  RunningMean one;
  one.add(300);
  EXPECT_EQ(one.variance(), 0.0);
  EXPECT_EQ(one.estimate().low, 300.0);
}

TEST(LabStatistics, SummariesOfPartsMergeToTheSummaryOfTheWhole) {
  const TurnRecord turns[] = {
      {0, ComputerStyle::Normal, true, 0, 0},      {1, ComputerStyle::Cautious, false, 550, 550},
      {0, ComputerStyle::Normal, false, 600, 600}, {1, ComputerStyle::Fearless, false, 300, 850},
      {0, ComputerStyle::Normal, true, 0, 600},    {1, ComputerStyle::Cautious, false, 5000, 5850},
  };
  const GameRecord games[] = {{1, {600, 5850}, 1, 6}, {2, {5000, 5000}, 0, 9, 0, 0, true}};

  Summary whole(2);
  Summary first(2);
  Summary second(2);
  for (size_t i = 0; i < std::size(turns); ++i) {
    whole.addTurn(turns[i]);
    (i < 2 ? first : second).addTurn(turns[i]);
  }
  whole.addGame(games[0]);
  whole.addGame(games[1]);
  first.addGame(games[0]);
  second.addGame(games[1]);
  // The later part takes in the earlier one, so equality with the whole also shows that merge
  // order does not matter.
  second.merge(first);

  EXPECT_EQ(second, whole);
  EXPECT_EQ(whole.games(), 2);
  EXPECT_EQ(whole.ties(), 1) << "a shared top score is a tie, not a win";
  // Seat 1 takes game one with 5850. The tied game carries winner 0, which must not be counted.
  EXPECT_EQ(whole.wins(), (std::vector<int64_t>{0, 1}));
  const StyleTurns& normal = whole.byStyle().at(ComputerStyle::Normal);
  // Normal banked 0, 600 and 0, hence the mean of 200.
  EXPECT_EQ(normal.points.count(), 3);
  EXPECT_EQ(normal.farkles, 2);
  EXPECT_EQ(normal.brokenInPoints.count(), 1) << "only the farkle at 600 began on the board";
  EXPECT_DOUBLE_EQ(normal.points.mean(), 200.0);
}

}  // namespace
}  // namespace tp::lab
