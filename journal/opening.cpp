#include "journal/opening.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include <fstream>
#include <string_view>

#include "journal/schema.h"
#include "platform/file_io.h"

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
  if (first == "ok") return {};
  // The report begins with the name of the database when it is not the only one; its first problem follows.
  std::string problem = first;
  if (problem.starts_with("*** ")) problem.erase(0, problem.find('\n') + 1);
  return problem.substr(0, problem.find('\n'));
}

// SQLite's files begin so; an empty file is a new database. Anything else is
// refused before SQLite opens it, so that it touches nothing beside it.
bool looksLikeADatabase(const std::string& file) {
  constexpr std::string_view kHeader("SQLite format 3\0", 16);
  std::ifstream in(file, std::ios::binary);
  char start[16];
  in.read(start, sizeof start);
  const auto got = static_cast<size_t>(in.gcount());
  return got == 0 || std::string_view(start, got) == kHeader;
}

}  // namespace

std::optional<std::string> setAsideDamaged(const std::string& file, int& error) {
  const std::optional<std::string> copy = moveAside(file, std::time(nullptr), error);
  if (!copy) return std::nullopt;
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    const std::string companion = file + suffix;
    if (!exists(companion)) continue;
    // A second name never replaces an existing file; then the first goes.
    const bool followed = link(companion.c_str(), (*copy + suffix).c_str()) == 0;
    if (::unlink(companion.c_str()) != 0 && !followed) {
      error = errno;
      return std::nullopt;
    }
  }
  return copy;
}

OpenedFile openJournalFile(const std::string& file, Durability durability) {
  const bool existed = exists(file);
  struct stat st {};
  if (existed && (stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode))) {
    return trouble(Trouble::Damaged, "it is not a file");
  }
  if (existed && !looksLikeADatabase(file)) return trouble(Trouble::Damaged, "file is not a database");
  try {
    auto db = std::make_unique<Database>(file);
    // A file found wanting is closed without folding its write-ahead log
    // into it: both are set aside as they were.
    sqlite3_db_config(db->handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Before the first read: the locks, once taken, stay with this
    // connection, and WAL then keeps its index in memory (no -shm file).
    db->execute("PRAGMA locking_mode = EXCLUSIVE");
    const int64_t applicationId = db->integerOf("PRAGMA application_id");
    const int64_t version = db->integerOf("PRAGMA user_version");
    const bool fresh = applicationId == 0 && version == 0 && db->integerOf("SELECT count(*) FROM sqlite_schema") == 0;
    if (!fresh && applicationId != kApplicationId) return trouble(Trouble::Damaged, "it is not a game journal");
    if (version > schemaVersion()) {
      return trouble(Trouble::Damaged,
                     "it was written by a newer version of the game, schema version " + std::to_string(version));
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
    sqlite3_db_config(db->handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {std::move(db), Trouble::None, {}};
  } catch (const SqliteError& e) {
    return trouble(troubleOf(e, existed), e.what());
  }
}

}  // namespace tp::journal
