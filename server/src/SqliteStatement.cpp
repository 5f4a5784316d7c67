/*
 * Wraps SQLite's prepared statements and transactions so that they are released by destructors and
 * failures surface as DatabaseError. A statement is prepared on construction, bound, then stepped
 * or run; Reset readies it for new values. SqliteTransaction issues its BEGIN, COMMIT and ROLLBACK
 * through the same class.
 */
#include "server/src/SqliteStatement.h"

#include <sqlite3.h>

namespace ostrak::devserver {

// Only the first statement in sql is prepared; the rest becomes tail_. That is a view into the
// caller's text, which must outlive any use of Tail().
SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
  const char* tail = nullptr;
  const int code = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, &tail);
  Check(code, "prepare");
  tail_ = sql.substr(static_cast<std::size_t>(tail - sql.data()));
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
  // SQLite binds a null pointer as NULL, which the NOT NULL columns refuse; empty text is "".
  const char* data = text.data() != nullptr ? text.data() : "";
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go away before Step.
  Check(sqlite3_bind_text(statement_, index, data, static_cast<int>(text.size()), SQLITE_TRANSIENT), "bind");
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t number) {
  Check(sqlite3_bind_int64(statement_, index, number), "bind");
  return *this;
}

bool SqliteStatement::Step() {
  if (statement_ == nullptr) {
    return false;  // a script's trailing whitespace prepares to no statement
  }
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) {
    return true;
  }
  if (code != SQLITE_DONE) {
    Check(code, "step");
  }
  return false;
}

void SqliteStatement::Run() {
  while (Step()) {
  }
}

// Resetting alone keeps the old values, so bindings are cleared too: a parameter not bound again
// is NULL.
void SqliteStatement::Reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

// NULL and empty text both come back as "". The length is asked for after the text, since fetching
// the text may convert the value and change its size.
std::string SqliteStatement::ColumnText(int column) const {
  const auto* text = sqlite3_column_text(statement_, column);
  if (text == nullptr) {
    return {};
  }
  return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

std::int64_t SqliteStatement::ColumnInteger(int column) const { return sqlite3_column_int64(statement_, column); }

void SqliteStatement::Check(int code, const char* what) const {
  if (code != SQLITE_OK) {
    throw DatabaseError(std::string("SQLite ") + what + " failed: " + sqlite3_errmsg(db_));
  }
}

// IMMEDIATE takes the write lock now, so a competing writer shows up here and not halfway through
// the batch.
SqliteTransaction::SqliteTransaction(sqlite3* db) : db_(db) { SqliteStatement(db_, "BEGIN IMMEDIATE").Run(); }

SqliteTransaction::~SqliteTransaction() {
  if (!committed_) {
    try {
      SqliteStatement(db_, "ROLLBACK").Run();
    } catch (const DatabaseError&) {
      // SQLite has already rolled back when the failure was fatal to the transaction.
    }
  }
}

// The flag is set only after COMMIT succeeds; if it throws, the destructor still tries to roll
// back.
void SqliteTransaction::Commit() {
  SqliteStatement(db_, "COMMIT").Run();
  committed_ = true;
}

}  // namespace ostrak::devserver
