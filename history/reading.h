#pragma once
// The history's queries read the journal through its connection; a failure
// of SQLite becomes a JournalError saying what could not be read.

#include <string>

#include "journal/journal.h"
#include "journal/sqlite.h"

namespace tp::history {

template <class Read>
auto readJournal(journal::Journal& journal, const char* what, Read&& read) {
  try {
    return read();
  } catch (const journal::SqliteError& e) {
    throw journal::JournalError(std::string(what) + " cannot be read from " + journal.file() + " (" + e.what() + ")");
  }
}

}  // namespace tp::history
