#pragma once
// Numbered work cut into blocks and spread over threads. Each block's result
// goes back to the calling thread in block order, so whatever the results
// add up to, and whatever they print, is the same for any number of threads.

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace tp::lab {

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
