/*
 * Wraps the SQLite C API so that failures to open, prepare, bind, step or execute are thrown as
 * SqliteError, and handles are released by destructors. A Database owns the connection; its
 * Statements borrow that connection and a Transaction refers to the Database, so both must be gone
 * before the Database is destroyed. A statement is bound, stepped until step() returns false, and
 * reset before it takes new parameters.
 */
#include "journal/sqlite.h"

#include <sqlite3.h>

namespace tp::journal {

namespace {

std::string describe(sqlite3* db, int code) {
  std::string what = sqlite3_errstr(code);
  if (db) {
    const char* detail = sqlite3_errmsg(db);
    // The connection's message is added only when it says more than the general text for the code.
    if (detail && what != detail) what += std::string(": ") + detail;
  }
  return what;
}

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  // The length is passed because a string_view need not end in a null byte. Only the first
  // statement in the text is compiled, as the tail pointer is null.
  const int code =
      sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
  if (code != SQLITE_OK) fail(code);
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::fail(int code) const { throw SqliteError(code, describe(db_, code)); }

Statement& Statement::bind(int index, int64_t value) {
  if (const int code = sqlite3_bind_int64(stmt_, index, value); code != SQLITE_OK) fail(code);
  return *this;
}

Statement& Statement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's buffer may go before the
  // statement runs.
  const int code = sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  if (code != SQLITE_OK) fail(code);
  return *this;
}

Statement& Statement::bindNull(int index) {
  if (const int code = sqlite3_bind_null(stmt_, index); code != SQLITE_OK) fail(code);
  return *this;
}

bool Statement::step() {
  const int code = sqlite3_step(stmt_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  // The statement is left ready to run again; the failure is the step's, not the reset's.
  sqlite3_reset(stmt_);
  fail(code);
}

void Statement::run() {
  while (step()) {
  }
  reset();
}

void Statement::reset() {
  // The return value is ignored because it only repeats a failure that step() has already thrown.
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

int64_t Statement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

std::optional<int64_t> Statement::optionalInteger(int column) const {
  // NULL must be tested first: SQLite reads it as the integer 0.
  if (isNull(column)) return std::nullopt;
  return integer(column);
}

std::string Statement::text(int column) const {
  // The text is fetched before its byte count, since fetching may convert the value and change its
  // length. NULL comes back as an empty string.
  const auto* bytes = sqlite3_column_text(stmt_, column);
  if (!bytes) return {};
  return std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
}

bool Statement::isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

Database::Database(const std::string& path) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
  const int code = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  if (code != SQLITE_OK) {
    // SQLite may hand out a connection even when opening fails, and the destructor does not run
    // after a throwing constructor. The message is therefore copied first, then the connection
    // closed here.
    const std::string what = describe(db_, code);
    sqlite3_close(db_);
    db_ = nullptr;
    throw SqliteError(code, what);
  }
  sqlite3_extended_result_codes(db_, 1);
}

Database::~Database() { sqlite3_close(db_); }

void Database::fail(int code) const { throw SqliteError(code, describe(db_, code)); }

void Database::execute(std::string_view sql) {
  const std::string text(sql);
  char* message = nullptr;
  const int code = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message);
  if (code == SQLITE_OK) return;
  std::string what = sqlite3_errstr(code);
  if (message) {
    what += std::string(": ") + message;
    sqlite3_free(message);
  }
  throw SqliteError(code, what);
}

int64_t Database::integerOf(std::string_view sql) {
  Statement query = prepare(sql);
  // No row gives 0, which the caller cannot tell from a stored 0 or NULL.
  return query.step() ? query.integer(0) : 0;
}

std::string Database::textOf(std::string_view sql) {
  Statement query = prepare(sql);
  return query.step() ? query.text(0) : std::string();
}

int64_t Database::lastInsertId() const { return sqlite3_last_insert_rowid(db_); }

int64_t Database::changes() const { return sqlite3_changes64(db_); }

Transaction::Transaction(Database& db, std::string_view begin) : db_(db) { db_.execute(begin); }

Transaction::~Transaction() {
  if (!open_) return;
  try {
    db_.execute("ROLLBACK");
  } catch (const SqliteError&) {
    // A failed statement may have rolled the transaction back already.
  }
}

void Transaction::commit() {
  // If COMMIT throws, open_ stays true and the destructor still attempts the rollback.
  db_.execute("COMMIT");
  open_ = false;
}

}  // namespace tp::journal
