#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace ostrak::devserver {

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One prepared statement. Every value from a request reaches SQLite through Bind, never through the
// SQL text.
class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Parameters are numbered from 1, as in SQLite.
  SqliteStatement& Bind(int index, std::string_view text);
  SqliteStatement& Bind(int index, std::int64_t number);

  // Advances to the next row; false once the statement is done.
  bool Step();
  // Runs a statement that returns no rows.
  void Run();
  void Reset();

  std::string ColumnText(int column) const;
  std::int64_t ColumnInteger(int column) const;

  // The SQL text after this statement, for running scripts one statement at a time.
  std::string_view Tail() const { return tail_; }

 private:
  void Check(int code, const char* what) const;

  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
  std::string_view tail_;
};

// BEGIN IMMEDIATE on construction; rolls back unless Commit was called, so a failed request leaves
// no half-written batch behind.
class SqliteTransaction {
 public:
  explicit SqliteTransaction(sqlite3* db);
  ~SqliteTransaction();
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;

  void Commit();

 private:
  sqlite3* db_;
  bool committed_ = false;
};

}  // namespace ostrak::devserver
