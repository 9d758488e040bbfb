#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "engine/storage/preference_store.h"

namespace engine {

/// The running engine's copy of the platform's preference store, and the changes that have yet to reach it.
/// Game code uses `Preferences`.
class PreferenceCache {
 public:
  PreferenceCache();

  /// Null when the key is absent.
  const PreferenceValue* Find(std::string_view key) const;

  void Set(std::string_view key, PreferenceValue value);
  void Delete(std::string_view key);
  void DeleteAll();
  void RefuseWrites() { _refusesWrites = true; }

  /// Saves the changes now. If that fails, it says so and keeps them for the next try.
  void Commit();

  /// The same, but it leaves a failing disk alone for a while.
  void EndFrame();

 private:
  PreferenceTable _values;
  PreferenceChanges _changes;
  /// On the monotonic clock. Empty unless the last save failed.
  std::optional<std::chrono::nanoseconds> _retryTime;
  bool _refusesWrites = false;
};

}  // namespace engine
