#pragma once
// The lab and the game journal: a run's games written into a journal file
// (--journal FILE), and every finished game of a journal replayed through
// the rules and checked against its recorded end (--replay-journal FILE).

#include <cstdio>
#include <memory>
#include <string>

#include "journal/journal.h"

namespace tp::lab {

// A journal file that takes a run's games whole, one transaction each; a
// file that is no journal is refused (journal::JournalError), never set aside.
class RunJournal {
 public:
  explicit RunJournal(const std::string& file);
  void write(const journal::RecordedGame& game) { journal_->store(game); }

 private:
  std::unique_ptr<journal::Journal> journal_;
};

// Replays every finished game of the journal at `file`; prints each mismatch
// and then how many games were checked to `out`. Returns the exit status:
// 0 when every game ended as recorded, 1 otherwise or when the file cannot be read.
int replayJournal(const std::string& file, std::FILE* out);

}  // namespace tp::lab
