/*
 * Wraps one SQLite connection, preparing, binding, stepping and finalizing a statement within a
 * single call that returns the rows as copies. The result codes of these steps go through one
 * check, which tells success, a damaged file and other errors apart. Transactions and the
 * integrity check are built on the same call.
 */
#include "engine/storage/database.h"

#include <sqlite3.h>

namespace engine {
namespace {

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
  if (const auto* whole = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, index, *whole);
  if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
  const auto& text = std::get<std::string>(value);
  // `SQLITE_STATIC` means that SQLite keeps the pointer without copying the text. That holds
  // because `Run` finalizes the statement while its `values` are still alive.
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::optional<Database::Value> ReadColumn(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
      return int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: {
      const unsigned char* text = sqlite3_column_text(statement, column);
      // The length is asked for after the text, since fetching the text may convert it. Using the
      // length keeps zero bytes inside the text.
      return std::string(text, text + sqlite3_column_bytes(statement, column));
    }
    default:
      return std::nullopt;
  }
}

Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row(sqlite3_column_count(statement));
  for (int column = 0; column < std::ssize(row); ++column) row[column] = ReadColumn(statement, column);
  return row;
}

}  // namespace

Database::Database(const std::filesystem::path& path) : _connection(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Owned before the check, because a failed open usually still leaves a handle, which has to be
  // closed and which holds the error message.
  _connection.reset(connection);
  Check(result);
  // SQLite quietly opens a write-protected file for reading only, so success above does not prove
  // that writing works.
  if (sqlite3_db_readonly(connection, "main") != 0) throw DatabaseError("the file is read-only");
}

std::vector<Database::Row> Database::Run(const char* statement, std::initializer_list<Value> values) {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(_connection.get(), statement, -1, &prepared, nullptr));
  // Also runs when a check below throws; `sqlite3_close` refuses to close a connection with
  // unfinalized statements.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, sqlite3_finalize);
  for (int index = 1; const Value& value : values) Check(Bind(prepared, index++, value));

  std::vector<Row> rows;
  int result = sqlite3_step(prepared);
  for (; result == SQLITE_ROW; result = sqlite3_step(prepared)) rows.push_back(ReadRow(prepared));
  Check(result);
  return rows;
}

void Database::Transact(const std::function<void()>& write) {
  // Takes the write lock at once, so a competing writer makes this fail before `write` has run. It
  // stands outside the `try`, as there is nothing to roll back yet.
  Run("BEGIN IMMEDIATE");
  try {
    write();
    Run("COMMIT");
  } catch (...) {
    // Not checked: after some errors the transaction is rolled back already.
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::CheckIntegrity() {
  // A sound file yields the single row "ok"; the 1 stops the search at the first problem.
  if (Run("PRAGMA integrity_check(1)").at(0) != Row{"ok"}) ThrowDamaged("it fails its integrity check");
}

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  const char* reason = sqlite3_errmsg(_connection.get());
  // `SQLITE_ERROR` belongs here because a statement that names a missing table or column fails
  // with it. A locked file gives `SQLITE_BUSY` and so a plain `DatabaseError`.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) ThrowDamaged(reason);
  throw DatabaseError(reason);
}

void Database::ThrowDamaged(const char* reason) const {
  // Closing would otherwise write the journal into the file and delete it, spoiling what could still be rescued.
  sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  throw DamagedDatabase(reason);
}

}  // namespace engine
