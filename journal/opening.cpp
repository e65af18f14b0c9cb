#include "journal/opening.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include "journal/schema.h"

namespace tp::journal {

namespace {

using Trouble = OpenedFile::Trouble;

bool exists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

// What a failure of SQLite says about the file.
Trouble troubleOf(const SqliteError& e, bool fileExisted) {
  switch (e.primary()) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Trouble::InUse;
    case SQLITE_CANTOPEN: return fileExisted ? Trouble::Damaged : Trouble::Unavailable;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
    case SQLITE_IOERR:
    case SQLITE_AUTH:
    case SQLITE_NOLFS: return Trouble::Unavailable;
    default: return Trouble::Damaged;
  }
}

OpenedFile trouble(Trouble kind, std::string reason) { return {nullptr, kind, std::move(reason)}; }

// The first line of a failed integrity check, or empty when it passes. One
// problem is enough to know: the check stops at it.
std::string integrityProblem(Database& db) {
  Statement check = db.prepare("PRAGMA integrity_check(1)");
  const std::string first = check.step() ? check.text(0) : std::string("no answer from the integrity check");
  check.reset();
  return first == "ok" ? std::string() : first;
}

}  // namespace

OpenedFile openJournalFile(const std::string& file, Durability durability) {
  const bool existed = exists(file);
  struct stat st {};
  if (existed && (stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode))) {
    return trouble(Trouble::Damaged, "it is not a file");
  }
  try {
    auto db = std::make_unique<Database>(file);
    // Before the first read: the locks, once taken, stay with this
    // connection, and WAL then keeps its index in memory (no -shm file).
    db->execute("PRAGMA locking_mode = EXCLUSIVE");
    const int64_t applicationId = db->integerOf("PRAGMA application_id");
    const int64_t version = db->integerOf("PRAGMA user_version");
    const bool fresh = applicationId == 0 && version == 0 && db->integerOf("SELECT count(*) FROM sqlite_schema") == 0;
    if (!fresh && applicationId != kApplicationId) return trouble(Trouble::Damaged, "it is not a game journal");
    if (version > schemaVersion()) {
      return trouble(Trouble::Damaged,
                     "it was written by a newer version of the game (schema version " + std::to_string(version) + ")");
    }
    db->textOf("PRAGMA journal_mode = WAL");
    db->execute(durability == Durability::Full ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    db->execute("PRAGMA foreign_keys = ON");
    if (!fresh) {
      if (const std::string problem = integrityProblem(*db); !problem.empty()) {
        return trouble(Trouble::Damaged, "it is damaged: " + problem);
      }
    }
    // Takes the write lock now, so that a second copy of the game finds the journal in use.
    db->execute("BEGIN EXCLUSIVE; COMMIT");
    migrate(*db);
    return {std::move(db), Trouble::None, {}};
  } catch (const SqliteError& e) {
    return trouble(troubleOf(e, existed), e.what());
  }
}

}  // namespace tp::journal
