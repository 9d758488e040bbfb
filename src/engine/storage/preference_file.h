#pragma once

#include <filesystem>
#include <memory>

#include "engine/storage/preference_store.h"

namespace engine {

class Database;

/// The preferences on disk: the SQLite file `preferences.db` in a folder, which one program can use at a time.
class PreferenceFile final : public PreferenceStore {
 public:
  /// Makes the folder and the file if need be. A damaged file is set aside, with a message, and a fresh one begun.
  /// Throws `StorageError` when the folder is in use, or the file is locked or cannot be written.
  explicit PreferenceFile(const std::filesystem::path& folder);
  ~PreferenceFile() override;

  PreferenceTable Load() override;
  void Save(const PreferenceChanges& changes) override;

 private:
  class FolderLock;

  std::filesystem::path _path;
  std::unique_ptr<FolderLock> _lock;
  std::unique_ptr<Database> _database;
};

}  // namespace engine
