#pragma once

#include "engine/storage/preference_store.h"

namespace virtual_host {

/// Saved preferences that last as long as this object, in place of a file.
struct MemoryPreferenceStore final : engine::PreferenceStore {
  engine::PreferenceTable Load() override { return saved; }
  void Save(const engine::PreferenceChanges& changes) override;

  engine::PreferenceTable saved;
  int saveCount = 0;
  /// While set, every save fails.
  bool isFull = false;
};

}  // namespace virtual_host
