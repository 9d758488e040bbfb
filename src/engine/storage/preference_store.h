#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int64_t, double, std::string>;
using PreferenceTable = std::map<std::string, PreferenceValue, std::less<>>;

/// What has happened to the preferences since they were last saved.
struct PreferenceChanges {
  bool IsEmpty() const { return !deletesAll && values.empty(); }

  /// Takes effect before `values`.
  bool deletesAll = false;
  /// An empty value deletes its key.
  std::map<std::string, std::optional<PreferenceValue>> values;
};

/// Saved data cannot be opened or written. The message is one line for the person who started the game.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Where the preferences last between runs.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual PreferenceTable Load() = 0;

  /// Saves all of the changes, or none of them and throws `StorageError`.
  virtual void Save(const PreferenceChanges& changes) = 0;
};

}  // namespace engine
