#pragma once
// A thin owner of an SQLite connection and its prepared statements. Every
// value reaches SQL through a bound parameter, never through the text of a
// statement: names and everything else read from a file are outside input.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tp::journal {

// A failure of SQLite, with its extended result code.
class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
  int code() const { return code_; }
  // The primary result code (SQLITE_BUSY, SQLITE_CORRUPT, SQLITE_NOTADB ...).
  int primary() const { return code_ & 0xff; }

 private:
  int code_;
};

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(Statement&& other) noexcept : db_(other.db_), stmt_(other.stmt_) { other.stmt_ = nullptr; }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  Statement& operator=(Statement&&) = delete;

  // Parameters count from 1, as in SQL.
  Statement& bind(int index, int64_t value);
  Statement& bind(int index, std::string_view text);
  Statement& bindNull(int index);
  template <class T>
  Statement& bind(int index, const std::optional<T>& value) {
    return value ? bind(index, *value) : bindNull(index);
  }

  // True while a row is there to read; false once the statement is done.
  bool step();
  // Runs the statement to its end and makes it ready for new parameters.
  void run();
  // Ready for new parameters (the old ones cleared).
  void reset();

  int64_t integer(int column) const;
  std::optional<int64_t> optionalInteger(int column) const;
  std::string text(int column) const;
  bool isNull(int column) const;

 private:
  [[noreturn]] void fail(int code) const;
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

class Database {
 public:
  // Opens (creating it when missing) the database file at `path`.
  explicit Database(const std::string& path);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  sqlite3* handle() const { return db_; }
  // Statements without parameters or results, one or several.
  void execute(std::string_view sql);
  Statement prepare(std::string_view sql) const { return Statement(db_, sql); }
  // The first column of the first row of a query without parameters.
  int64_t integerOf(std::string_view sql);
  std::string textOf(std::string_view sql);
  // The rowid of the last row this connection inserted.
  int64_t lastInsertId() const;
  // The rows the last INSERT, UPDATE or DELETE changed.
  int64_t changes() const;

  [[noreturn]] void fail(int code) const;

 private:
  sqlite3* db_ = nullptr;
};

// Runs its statements in one transaction: committed by commit(), rolled back
// if it is left before.
class Transaction {
 public:
  explicit Transaction(Database& db, std::string_view begin = "BEGIN IMMEDIATE");
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit();

 private:
  Database& db_;
  bool open_ = true;
};

}  // namespace tp::journal
