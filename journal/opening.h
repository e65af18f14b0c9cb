#pragma once
// Opening the journal's database file, and telling a damaged or foreign
// file from one that cannot be had just now.

#include <memory>
#include <optional>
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

// Moves a damaged journal file aside as "<file>.damaged-<date>" (never over
// an earlier copy), its companions (-wal, -shm, -journal) beside the copy
// under the same name; a companion that cannot follow is removed, so nothing
// of the old file stays beside the new one. The copy's path, or nullopt with
// `error` set.
std::optional<std::string> setAsideDamaged(const std::string& file, int& error);

}  // namespace tp::journal
