#pragma once
// Numbered work cut into blocks and spread over threads, in two ways.
//
// tallyInBlocks: the threads take the next block as each is ready for one and
// add it into a tally of their own, which the caller adds up at the end. No
// thread ever waits for another, so a thread held up (a busy machine takes
// its core now and then) delays nothing but its own block. For results that
// add up the same in any order, such as exact counts and sums.
//
// runInBlocks: each block's result goes back to the calling thread in block
// order, for what must come out in order (the text of each game, a journal).
//
// Either way, whatever the results add up to and whatever they print is the
// same for any number of threads.

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tp::lab {

// Items 0 to count-1 in blocks of `blockSize` on `jobs` threads, the calling
// thread one of them. Each thread makes its own tally with `fresh()` (on that
// thread, so that no two threads write to one cache line) and adds the items
// of each block it takes with `work(tally, first, end)`. `progress(done)`, if
// given, sees the items done so far on the calling thread between its blocks.
// Returns the tallies of the threads that took part. The first exception of
// any thread stops the others at their next block and reaches the caller.
template <class Tally>
std::vector<std::unique_ptr<Tally>> tallyInBlocks(int64_t count, int64_t blockSize, int jobs,
                                                  const std::function<std::unique_ptr<Tally>()>& fresh,
                                                  const std::function<void(Tally&, int64_t, int64_t)>& work,
                                                  const std::function<void(int64_t done)>& progress = {}) {
  const int64_t blocks = (count + blockSize - 1) / blockSize;
  const int threads = static_cast<int>(std::clamp<int64_t>(jobs, 1, std::max<int64_t>(1, blocks)));
  std::vector<std::unique_ptr<Tally>> tallies(static_cast<size_t>(threads));
  std::atomic<int64_t> next{0};  // the next block no thread has taken
  std::atomic<int64_t> done{0};  // items finished
  std::atomic<bool> failed{false};
  std::mutex failureMutex;
  std::exception_ptr failure;

  const auto run = [&](int thread) {
    try {
      std::unique_ptr<Tally> tally = fresh();
      while (!failed.load(std::memory_order_relaxed)) {
        const int64_t block = next.fetch_add(1, std::memory_order_relaxed);
        if (block >= blocks) break;
        const int64_t first = block * blockSize;
        const int64_t end = std::min(count, first + blockSize);
        work(*tally, first, end);
        const int64_t finished = done.fetch_add(end - first, std::memory_order_relaxed) + (end - first);
        if (thread == 0 && progress) progress(finished);
      }
      tallies[static_cast<size_t>(thread)] = std::move(tally);
    } catch (...) {
      const std::lock_guard lock(failureMutex);
      if (!failure) failure = std::current_exception();
      failed = true;
    }
  };
  std::vector<std::thread> helpers;
  for (int t = 1; t < threads; ++t) helpers.emplace_back(run, t);
  run(0);
  for (std::thread& t : helpers) t.join();
  if (failure) std::rethrow_exception(failure);
  return tallies;
}

// Items 0 to count-1 in blocks of `blockSize`: `work(first, end)` makes the
// result of items [first, end) on some thread, `take(result)` sees the
// results one after another in block order on the calling thread. With one
// job everything runs on the calling thread.
template <class Result>
void runInBlocks(int64_t count, int64_t blockSize, int jobs, const std::function<Result(int64_t, int64_t)>& work,
                 const std::function<void(Result&)>& take) {
  const int64_t blocks = (count + blockSize - 1) / blockSize;
  const auto endOf = [&](int64_t block) { return std::min(count, (block + 1) * blockSize); };
  if (jobs <= 1 || blocks <= 1) {
    for (int64_t b = 0; b < blocks; ++b) {
      Result result = work(b * blockSize, endOf(b));
      take(result);
    }
    return;
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::map<int64_t, Result> ready;
  int64_t claimed = 0;
  int64_t taken = 0;
  bool failed = false;
  std::exception_ptr failure;
  // Threads run at most this many blocks ahead of the taker, so finished
  // results waiting for a slow block never pile up.
  const int64_t ahead = 4 * static_cast<int64_t>(jobs);

  const auto worker = [&] {
    while (true) {
      int64_t block = 0;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return failed || claimed >= blocks || claimed < taken + ahead; });
        if (failed || claimed >= blocks) return;
        block = claimed++;
      }
      try {
        Result result = work(block * blockSize, endOf(block));
        std::lock_guard lock(mutex);
        ready.emplace(block, std::move(result));
      } catch (...) {
        std::lock_guard lock(mutex);
        if (!failed) failure = std::current_exception();
        failed = true;
      }
      changed.notify_all();
    }
  };
  std::vector<std::thread> threads;
  for (int j = 0; j < jobs; ++j) threads.emplace_back(worker);

  for (int64_t b = 0; b < blocks; ++b) {
    Result result;
    {
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return failed || ready.count(b) > 0; });
      if (failed) break;
      const auto found = ready.find(b);
      result = std::move(found->second);
      ready.erase(found);
      taken = b + 1;
    }
    changed.notify_all();
    try {
      take(result);
    } catch (...) {
      std::lock_guard lock(mutex);
      if (!failed) failure = std::current_exception();
      failed = true;
      changed.notify_all();
      break;
    }
  }
  for (std::thread& t : threads) t.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace tp::lab
