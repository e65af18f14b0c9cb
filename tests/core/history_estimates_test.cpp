// Proportions and means with 95% intervals (the lab's and the players'
// statistics), checked against values worked out by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "history/estimates.h"

namespace tp {
namespace {

struct ProportionCase {
  int64_t successes;
  int64_t trials;
  double value, low, high;
};

TEST(Estimates, WilsonIntervalsOfKnownBinomialCases) {
  // Wilson score intervals at z = 1.96, worked out by hand.
  const ProportionCase cases[] = {
      {50, 100, 0.5, 0.40383, 0.59617},
      {0, 10, 0.0, 0.0, 0.27753},
      {10, 10, 1.0, 0.72247, 1.0},
      {1, 4, 0.25, 0.04559, 0.69936},
  };
  for (const ProportionCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.successes) + " of " + std::to_string(c.trials));
    const Estimate e = proportion(c.successes, c.trials);
    EXPECT_DOUBLE_EQ(e.value, c.value);
    EXPECT_NEAR(e.low, c.low, 5e-5);
    EXPECT_NEAR(e.high, c.high, 5e-5);
  }
  // None and all reach the ends exactly, not a rounding error beside them
  // (0 successes of 3 rounded to 5.55e-17 and printed so); every bound stays in [0, 1].
  for (const int64_t trials : {1, 3, 7, 10, 1000, 123457}) {
    SCOPED_TRACE(trials);
    EXPECT_EQ(proportion(0, trials).low, 0.0);
    EXPECT_EQ(proportion(trials, trials).high, 1.0);
    for (int64_t k = 0; k <= std::min<int64_t>(trials, 50); ++k) {
      const Estimate e = proportion(k, trials);
      EXPECT_GE(e.low, 0.0);
      EXPECT_LE(e.high, 1.0);
      EXPECT_LE(e.low, e.value);
      EXPECT_GE(e.high, e.value);
    }
  }
  const Estimate none = proportion(0, 0);
  EXPECT_EQ(none.value, 0);
  EXPECT_EQ(none.high, 0);
}

TEST(Estimates, MeanIntervalIsOneAndNinetySixStandardErrors) {
  RunningMean m;
  for (int x : {2, 4, 4, 4, 5, 5, 7, 9}) m.add(x);
  // Mean 5, sample variance 32/7, standard error sqrt(32/7/8).
  EXPECT_EQ(m.count(), 8);
  EXPECT_DOUBLE_EQ(m.mean(), 5.0);
  EXPECT_DOUBLE_EQ(m.variance(), 32.0 / 7.0);
  const Estimate e = m.estimate();
  EXPECT_NEAR(e.low, 5.0 - 1.959964 * 0.755929, 1e-5);
  EXPECT_NEAR(e.high, 5.0 + 1.959964 * 0.755929, 1e-5);

  RunningMean one;
  one.add(300);
  EXPECT_EQ(one.variance(), 0.0);
  EXPECT_EQ(one.estimate().low, 300.0);
}

}  // namespace
}  // namespace tp
