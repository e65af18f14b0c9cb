/*
 * Computes the chance-to-win table by walking the sums of the two scores downwards. For one sum,
 * solveSum lists the pairs as lanes, guesses their chances, then repeats sweeps and Newton updates
 * until both sides of a pair agree. Workers sweeps groups of four lanes in parallel, taking banks
 * from pairs already stored and farkles from the current guesses. Chances are stored between
 * sweeps, on the calling thread, so the jobs need no lock on the table.
 */
#include "game/win_chance/win_table.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>

#include "game/win_chance/bank_chances.h"
#include "game/win_chance/turn_sweep.h"

namespace tp::win {

// With target 5000 and break-in 500, the scores 0, 500 and 4950 pass, while 450 and 5000 do not.
bool possibleScore(const Rules& rules, int32_t score) {
  return score >= 0 && score < rules.target && score % kStep == 0 && (score == 0 || score >= lowestBanked(rules));
}

WinTable::WinTable(Rules rules, std::span<const double> chances)
    : rules_(rules), side_(possibleScores(rules)), chances_(chances) {}

// owned_ is declared before chances_, so the span is taken from the vector after the move has
// filled it. Moving a WinTable keeps the vector's buffer, and so the span, valid.
WinTable::WinTable(Rules rules, std::vector<double> chances)
    : rules_(rules), side_(possibleScores(rules)), owned_(std::move(chances)), chances_(owned_) {}

namespace {

constexpr int kLanes = 4;
using Sweep = TurnSweep<kLanes, true>;

constexpr double kAcceptedResidual = 1e-14;
constexpr int kMostNewtonSteps = 60;

// Runs jobs 0 .. count - 1 on a fixed set of threads, the calling thread among them.
class Workers {
 public:
  explicit Workers(int threads) {
    for (int i = 1; i < threads; ++i) threads_.emplace_back([this] { serve(); });
  }
  ~Workers() {
    {
      std::lock_guard guard(lock_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
  }
  // Returns once every worker has checked in for this round, even one that found no job left. That
  // is what allows `job` to be a caller's temporary and next_ to be reset by the following call.
  void run(size_t count, const std::function<void(size_t)>& job) {
    {
      std::lock_guard guard(lock_);
      job_ = &job;
      count_ = count;
      next_ = 0;
      busy_ = threads_.size();
      ++round_;
    }
    wake_.notify_all();
    work();
    std::unique_lock guard(lock_);
    done_.wait(guard, [&] { return busy_ == 0; });
    job_ = nullptr;
  }

 private:
  void work() {
    for (size_t i; (i = next_.fetch_add(1)) < count_;) (*job_)(i);
  }
  void serve() {
    uint64_t seen = 0;
    for (;;) {
      {
        std::unique_lock guard(lock_);
        // `seen` keeps a worker from joining the same round twice after a spurious wake-up.
        wake_.wait(guard, [&] { return stopping_ || round_ != seen; });
        if (stopping_) return;
        seen = round_;
      }
      work();
      std::lock_guard guard(lock_);
      if (--busy_ == 0) done_.notify_one();
    }
  }

  std::vector<std::thread> threads_;
  std::mutex lock_;
  std::condition_variable wake_, done_;
  const std::function<void(size_t)>* job_ = nullptr;
  std::atomic<size_t> next_{0};
  size_t count_ = 0;
  size_t busy_ = 0;
  uint64_t round_ = 0;
  bool stopping_ = false;
};

class Builder {
 public:
  Builder(Rules rules, int threads)
      : rules_(rules),
        side_(static_cast<size_t>(possibleScores(rules))),
        chances_(side_ * side_, std::numeric_limits<double>::quiet_NaN()),
        workers_(std::max(1, threads)) {}

  WinTable build(SolveReport& report) {
    for (int32_t sum = 2 * (rules_.target - kStep); sum >= 0; sum -= kStep) solveSum(sum, report);
    return WinTable(rules_, std::move(chances_));
  }

 private:
  struct Lane {
    int32_t mover;
    int32_t other;
    size_t partner;  // the lane of (other, mover)
  };

  double& w(int32_t mover, int32_t other) {
    return chances_[static_cast<size_t>(scoreNumber(rules_, mover)) * side_ +
                    static_cast<size_t>(scoreNumber(rules_, other))];
  }

  // A first guess from the pairs already solved above: the chance against an
  // opponent 50 and 100 points higher, carried on in a straight line.
  double guess(int32_t mover, int32_t other) {
    // The pairs read here have a larger sum, so they are solved already. Chances of 0.40 at `up`
    // and 0.38 one step higher give a guess of 0.42.
    const int32_t up = other == 0 ? lowestBanked(rules_) : other + kStep;
    if (up + kStep < rules_.target) return std::clamp(2 * w(mover, up) - w(mover, up + kStep), 0.0, 1.0);
    if (up < rules_.target) return w(mover, up);
    return 0.5;
  }

  void solveSum(int32_t sum, SolveReport& report) {
    std::vector<Lane> lanes;
    for (int32_t mover = 0; mover <= sum; mover += kStep) {
      if (possibleScore(rules_, mover) && possibleScore(rules_, sum - mover)) lanes.push_back({mover, sum - mover, 0});
    }
    if (lanes.empty()) return;
    // Movers ascend and the list is symmetric, so the mirror of a lane is counted from the end.
    // Sum 1000 with break-in 500 gives movers 0, 500 and 1000: the outer two are partners and the
    // middle one is its own.
    for (size_t i = 0; i < lanes.size(); ++i) lanes[i].partner = lanes.size() - 1 - i;
    const size_t groups = (lanes.size() + kLanes - 1) / kLanes;
    std::vector<double> z(lanes.size()), value(lanes.size()), slope(lanes.size());
    for (size_t i = 0; i < lanes.size(); ++i) z[i] = guess(lanes[i].mover, lanes[i].other);
    // A pair is settled once both of its sides agree with the other's chance.
    std::vector<char> settled(lanes.size(), 0);
    // Filled by a group's first sweep and reused in later steps, since only the farkle values
    // change between them.
    std::vector<std::vector<Sweep::Lanes>> banks(groups);

    for (int step = 1;; ++step) {
      std::vector<size_t> open;
      for (size_t g = 0; g < groups; ++g) {
        const size_t first = g * kLanes;
        const size_t count = std::min<size_t>(kLanes, lanes.size() - first);
        if (std::any_of(settled.begin() + static_cast<std::ptrdiff_t>(first),
                        settled.begin() + static_cast<std::ptrdiff_t>(first + count), [](char s) { return !s; }))
          open.push_back(g);
      }
      workers_.run(open.size(), [&](size_t job) { sweepGroup(open[job], lanes, z, banks[open[job]], value, slope); });
      report.sweeps += static_cast<int64_t>(open.size() * kLanes);

      bool allSettled = true;
      for (size_t l = 0; l < lanes.size(); ++l) {
        if (settled[l]) continue;
        const size_t p = lanes[l].partner;
        // The residual is the same seen from either side, so partners settle in the same step and
        // an open lane finds a fresh value for its partner.
        const double residual = std::max(std::abs(value[l] - z[l]), std::abs(value[p] - z[p]));
        if (residual < kAcceptedResidual || step == kMostNewtonSteps) {
          settled[l] = 1;
          w(lanes[l].mover, lanes[l].other) = value[l];
          report.largestResidual = std::max(report.largestResidual, residual);
          report.mostNewtonSteps = std::max(report.mostNewtonSteps, step);
        } else {
          allSettled = false;
        }
      }
      if (allSettled) return;
      // Each side is linear in the other's chance while the best play stays:
      //   W_l = value_l - slope_l (W_p - z_p),  W_p = value_p - slope_p (W_l - z_l).
      std::vector<double> next = z;
      for (size_t l = 0; l < lanes.size(); ++l) {
        if (settled[l]) continue;
        const size_t p = lanes[l].partner;
        if (p == l) {
          // An equal pair has one unknown: z 0.5, value 0.56 and slope 0.2 give 0.66 / 1.2 = 0.55.
          next[l] = (value[l] + slope[l] * z[l]) / (1 + slope[l]);
        } else {
          // The second equation put into the first: z 0.6 and 0.4, values 0.62 and 0.41, slopes
          // 0.5 and 0.4 give 0.495 / 0.8 = 0.61875 for l.
          next[l] = (value[l] - slope[l] * (value[p] - z[p]) - slope[l] * slope[p] * z[l]) / (1 - slope[l] * slope[p]);
        }
      }
      for (size_t l = 0; l < lanes.size(); ++l) z[l] = std::clamp(next[l], 0.0, 1.0);
    }
  }

  // One sweep of the turns of the lanes of group `g`, each with its partner's chance in `z`.
  void sweepGroup(size_t g, const std::vector<Lane>& lanes, const std::vector<double>& z,
                  std::vector<Sweep::Lanes>& bank, std::vector<double>& value, std::vector<double>& slope) {
    const size_t first = g * kLanes;
    const size_t count = std::min<size_t>(kLanes, lanes.size() - first);
    // Lanes sorted by the mover's score: the first needs the most rows.
    const int rows = solvedRows(rules_, lanes[first].mover);
    Sweep::Lanes farkle{};
    const bool fill = bank.empty();
    if (fill) bank.resize(static_cast<size_t>(rows + kMostSteps + 1));
    for (size_t l = 0; l < kLanes; ++l) {
      // A short last group repeats its last lane to fill all four; only the first `count` results
      // are copied out.
      const Lane& lane = lanes[first + std::min(l, count - 1)];
      // After a farkle the other player moves with the scores unchanged, so the mover wins when
      // the partner lane's mover does not.
      farkle[l] = 1 - z[lane.partner];
      if (!fill) continue;
      for (size_t r = 0; r < bank.size(); ++r) {
        bank[r][l] = bankChance(rules_, lane.mover, lane.other, static_cast<int32_t>(r) * kStep,
                                [&](int32_t mover, int32_t other) { return w(mover, other); });
      }
    }
    // One sweep per thread, so its buffers are reused from job to job.
    thread_local Sweep sweep;
    sweep.solve(rows, bank, farkle);
    for (size_t l = 0; l < count; ++l) {
      // A turn starts with six dice and nothing in the turn total, which is row 0.
      value[first + l] = sweep.roll(6, 0, static_cast<int>(l));
      slope[first + l] = sweep.rollSlope(6, 0, static_cast<int>(l));
    }
  }

  Rules rules_;
  size_t side_;
  std::vector<double> chances_;
  Workers workers_;
};

}  // namespace

WinTable solveWinTable(Rules rules, int threads, SolveReport* report) {
  SolveReport local;
  WinTable table = Builder(rules, threads).build(report ? *report : local);
  return table;
}

}  // namespace tp::win
