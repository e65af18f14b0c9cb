/*
 * Opens journals strictly, to store a run's games or to replay the finished ones and compare each
 * end with the record.
 */
#include "tools/lab/journaling.h"

#include <sys/stat.h>

#include "journal/replay.h"

namespace tp::lab {

RunJournal::RunJournal(const std::string& file) : journal_(journal::Journal::openStrict(file)) {}

int replayJournal(const std::string& file, std::FILE* out) {
  struct stat st {};
  // A missing file gets its own message here, before openStrict is given the path.
  if (stat(file.c_str(), &st) != 0) {
    std::fprintf(stderr, "tumblepip-sim: %s: no such journal\n", file.c_str());
    return 1;
  }
  std::unique_ptr<journal::Journal> j;
  try {
    j = journal::Journal::openStrict(file);
  } catch (const journal::JournalError& e) {
    std::fprintf(stderr, "tumblepip-sim: %s\n", e.what());
    return 1;
  }
  int64_t checked = 0;
  int64_t mismatched = 0;
  try {
    for (const int64_t id : j->finishedGames()) {
      ++checked;
      std::string problem;
      // An error in one game becomes its problem text and counts as a mismatch, so the loop goes
      // on; the outer catch, for a failing list of games, ends the check.
      try {
        const journal::RecordedGame game = j->load(id);
        problem = journal::checkEnd(game, journal::replay(game));
      } catch (const journal::JournalError& e) {
        problem = e.what();
      }
      if (problem.empty()) continue;
      ++mismatched;
      std::fprintf(out, "Game %lld: %s\n", static_cast<long long>(id), problem.c_str());
    }
  } catch (const journal::JournalError& e) {
    std::fprintf(stderr, "tumblepip-sim: %s\n", e.what());
    return 1;
  }
  std::fprintf(out, "Replayed %lld finished games of %s: %lld as recorded, %lld not\n", static_cast<long long>(checked),
               file.c_str(), static_cast<long long>(checked - mismatched), static_cast<long long>(mismatched));
  // A journal with no finished games also gives 0.
  return mismatched == 0 ? 0 : 1;
}

}  // namespace tp::lab
