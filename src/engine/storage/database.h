#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The file itself is at fault: it is corrupt, no database, or has other tables than the statement expects.
class DamagedDatabase : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

/// An SQLite file, open for writing. Whatever fails throws `DatabaseError`; nothing waits for another program's lock.
class Database {
 public:
  using Value = std::variant<int64_t, double, std::string>;
  /// A column that holds anything else is empty.
  using Row = std::vector<std::optional<Value>>;

  /// Makes the file if there is none.
  explicit Database(const std::filesystem::path& path);

  /// Runs one statement, with the values in place of its question marks.
  std::vector<Row> Run(const char* statement, std::initializer_list<Value> values = {});

  /// Keeps all that the function writes, or nothing if it throws.
  void Transact(const std::function<void()>& write);

  /// Throws `DamagedDatabase` unless every page is sound.
  void CheckIntegrity();

 private:
  void Check(int result) const;
  [[noreturn]] void ThrowDamaged(const char* reason) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace engine
