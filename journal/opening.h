#pragma once
// Opening the journal's database file, and telling a damaged or foreign
// file from one that cannot be had just now.

#include <memory>
#include <string>

#include "journal/journal.h"
#include "journal/sqlite.h"

namespace tp::journal {

struct OpenedFile {
  enum class Trouble {
    None,
    Damaged,     // unreadable, failing its integrity check, of an unknown version, or no journal: set it aside
    InUse,       // another copy of the game holds it
    Unavailable  // cannot be made or written (the folder, the disk, the permissions)
  };
  std::unique_ptr<Database> db;  // when there is no trouble
  Trouble trouble = Trouble::None;
  std::string reason;  // otherwise, in English
};

// Opens the file (creating it when missing) in WAL mode with foreign keys on,
// holding its locks; checks that it is a journal of a known version and
// intact, and brings it up to this version.
OpenedFile openJournalFile(const std::string& file, Durability durability);

// The file and its companions that move aside with it.
inline constexpr std::string_view kCompanions[] = {"-wal", "-shm", "-journal"};

}  // namespace tp::journal
