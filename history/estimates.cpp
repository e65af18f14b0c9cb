#include "history/estimates.h"

#include <algorithm>
#include <cmath>

namespace tp {

namespace {
constexpr double kZ = 1.959963984540054;  // the two-sided 95% normal quantile
}

Estimate proportion(int64_t successes, int64_t trials) {
  if (trials <= 0) return {};
  const double n = static_cast<double>(trials);
  const double p = static_cast<double>(successes) / n;
  const double z2 = kZ * kZ;
  const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const double half = kZ * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
  // None or all: the interval reaches 0 or 1 exactly, where the difference of
  // the two nearly equal terms would leave a rounding error (5.55e-17, say).
  const double low = successes <= 0 ? 0.0 : std::clamp(centre - half, 0.0, 1.0);
  const double high = successes >= trials ? 1.0 : std::clamp(centre + half, 0.0, 1.0);
  return {p, low, high};
}

double RunningMean::mean() const { return n_ == 0 ? 0.0 : static_cast<double>(sum_) / static_cast<double>(n_); }

double RunningMean::variance() const {
  if (n_ < 2) return 0.0;
  const long double n = static_cast<long double>(n_);
  const long double sum = static_cast<long double>(sum_);
  const long double spread = static_cast<long double>(sumSquares_) - sum * sum / n;
  return std::max(0.0, static_cast<double>(spread / (n - 1)));
}

Estimate RunningMean::estimate() const {
  if (n_ == 0) return {};
  const double half = kZ * std::sqrt(variance() / static_cast<double>(n_));
  return {mean(), mean() - half, mean() + half};
}

}  // namespace tp
