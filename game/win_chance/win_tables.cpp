/*
 * Hands out one table per set of rules, made at the first request and kept in a map from then on.
 */
#include "game/win_chance/win_tables.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "game/win_chance/built_in_tables.h"

namespace tp::win {

namespace {

const BuiltInTable* findBuiltIn(Rules rules) {
  for (const BuiltInTable& t : builtInTables()) {
    if (t.target == rules.target && t.breakIn == rules.breakIn) return &t;
  }
  return nullptr;
}

}  // namespace

bool builtIn(Rules rules) { return findBuiltIn(rules) != nullptr; }

const WinTable& winTable(Rules rules) {
  static std::mutex lock;
  static std::map<std::pair<int32_t, int32_t>, std::unique_ptr<WinTable>> tables;
  // Held while a table is solved, so a second caller waits instead of solving it again.
  std::lock_guard guard(lock);
  auto& table = tables[{rules.target, rules.breakIn}];
  if (!table) {
    if (const BuiltInTable* data = findBuiltIn(rules)) {
      table = std::make_unique<WinTable>(rules, std::span<const double>(data->chances, data->count));
    } else {
      // hardware_concurrency may return 0 when the count is unknown; the solver needs at least one
      // thread.
      table = std::make_unique<WinTable>(
          solveWinTable(rules, static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))));
    }
  }
  return *table;
}

}  // namespace tp::win
