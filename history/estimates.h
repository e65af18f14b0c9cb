#pragma once
// Estimates with 95% confidence intervals, kept in constant memory: a count
// of successes for a proportion, a running mean and variance for a mean. The
// strategy lab and the players' statistics give their figures so.

#include <cstdint>

namespace tp {

struct Estimate {
  double value = 0;
  double low = 0;
  double high = 0;
};

// The Wilson score interval of `successes` out of `trials` (all zero for no trials).
Estimate proportion(int64_t successes, int64_t trials);

// The mean of whole-number observations (points, turns) from exact integer
// sums, so runs split any way and merged give the very same figures. The
// interval is the normal one, mean +- 1.96 standard errors.
class RunningMean {
 public:
  RunningMean() = default;
  // From the sums of observations kept elsewhere (a database's, say).
  static RunningMean ofSums(int64_t count, int64_t sum, int64_t sumOfSquares) {
    RunningMean m;
    m.n_ = count;
    m.sum_ = sum;
    m.sumSquares_ = sumOfSquares;
    return m;
  }
  void add(int64_t x) {
    ++n_;
    sum_ += x;
    sumSquares_ += x * x;
  }
  void merge(const RunningMean& other) {
    n_ += other.n_;
    sum_ += other.sum_;
    sumSquares_ += other.sumSquares_;
  }
  int64_t count() const { return n_; }
  double mean() const;
  double variance() const;  // the sample variance, 0 below two observations
  Estimate estimate() const;
  bool operator==(const RunningMean&) const = default;

 private:
  int64_t n_ = 0;
  int64_t sum_ = 0;
  int64_t sumSquares_ = 0;
};

}  // namespace tp
