#include "engine/storage/preference_file.h"

#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/storage/database.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

StorageError CannotSave(const fs::path& path, std::string_view reason) {
  return StorageError(fmt::format("Progress cannot be saved to {}: {}.", path.string(), reason));
}

PreferenceTable ReadTable(Database& database) {
  PreferenceTable table;
  for (Database::Row& row : database.Run("SELECT key, value FROM preferences WHERE typeof(key) = 'text'")) {
    if (row[1]) table.emplace(std::get<std::string>(row[0].value()), std::move(*row[1]));
  }
  return table;
}

/// Reads all of the file and takes its write lock once, so that what is wrong with it shows at the start.
std::unique_ptr<Database> Open(const fs::path& path) {
  auto database = std::make_unique<Database>(path);
  database->CheckIntegrity();
  database->Run("PRAGMA journal_mode = WAL");
  database->Run("PRAGMA synchronous = FULL");
  database->Transact([&] { database->Run("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)"); });
  ReadTable(*database);
  return database;
}

/// Moves the file and its journal to a name that is free, which it returns.
fs::path SetAside(const fs::path& path) {
  std::string aside = path.string() + ".damaged";
  for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path.string(), number);
  // The journal first: left behind by a crash, it would be played into the fresh file.
  for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
    if (fs::exists(path.string() + suffix)) fs::rename(path.string() + suffix, aside + suffix);
  }
  return aside;
}

std::unique_ptr<Database> OpenOrBeginAfresh(const fs::path& path) {
  try {
    return Open(path);
  } catch (const DamagedDatabase& damage) {
    const fs::path aside = SetAside(path);
    Log::Error("The saved data is damaged ({}), so the game starts fresh. The old file is kept as {}.", damage.what(),
               aside.string());
    return Open(path);
  }
}

}  // namespace

/// Keeps a second instance out. The system lets go of it when the program ends, however that happens.
class PreferenceFile::FolderLock {
 public:
  explicit FolderLock(const fs::path& folder) : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (_descriptor < 0) throw std::system_error(errno, std::generic_category());
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() { close(_descriptor); }

  /// False only when someone else holds it: a file system without locks is no reason not to play.
  bool TryTake() const { return flock(_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

 private:
  int _descriptor;
};

PreferenceFile::PreferenceFile(const fs::path& folder) : _path(folder / "preferences.db") {
  try {
    fs::create_directories(folder);
    _lock = std::make_unique<FolderLock>(folder);
    if (!_lock->TryTake()) {
      throw StorageError(fmt::format("The game is already running on the saved data in {}.", folder.string()));
    }
    _database = OpenOrBeginAfresh(fs::absolute(_path));
  } catch (const DatabaseError& error) {
    throw CannotSave(_path, error.what());
  } catch (const std::system_error& error) {
    throw CannotSave(_path, error.code().message());
  }
}

PreferenceFile::~PreferenceFile() = default;

PreferenceTable PreferenceFile::Load() {
  try {
    return ReadTable(*_database);
  } catch (const DatabaseError& error) {
    throw StorageError(fmt::format("The saved data in {} cannot be read: {}.", _path.string(), error.what()));
  }
}

void PreferenceFile::Save(const PreferenceChanges& changes) {
  try {
    _database->Transact([&] {
      if (changes.deletesAll) _database->Run("DELETE FROM preferences");
      for (const auto& [key, value] : changes.values) {
        if (value) {
          _database->Run("INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)", {key, *value});
        } else {
          _database->Run("DELETE FROM preferences WHERE key = ?", {key});
        }
      }
    });
  } catch (const DatabaseError& error) {
    throw CannotSave(_path, error.what());
  }
}

}  // namespace engine
