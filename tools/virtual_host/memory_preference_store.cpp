/*
 * Applies a batch of changes to a table in memory, or throws before altering anything when the
 * disk is played as full.
 */
#include "virtual_host/memory_preference_store.h"

namespace virtual_host {

void MemoryPreferenceStore::Save(const engine::PreferenceChanges& changes) {
  if (isFull) throw engine::StorageError("Progress cannot be saved: the disk is full.");
  ++saveCount;
  // Clearing comes first, so that values in the same batch survive it.
  if (changes.deletesAll) saved.clear();
  for (const auto& [key, value] : changes.values) {
    if (value) {
      saved[key] = *value;
    } else {
      saved.erase(key);
    }
  }
}

}  // namespace virtual_host
