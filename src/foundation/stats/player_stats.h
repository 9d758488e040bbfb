#pragma once

#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/time/routine.h"
#include "foundation/stats/stat_store.h"

namespace foundation {

/// The player's data, kept from one start to the next in the preferences, one entry for each stat.
class PlayerStats : public StatStore<PlayerStats> {
 public:
  /// Loads each stat in place, or writes its default if it was never saved; one that is unreadable is reported and
  /// keeps its default. From then on the dirty stats are saved every 15 real seconds.
  static void Initialize(StatTable table);

  /// For the moments after which the next periodic save may never come: pausing and quitting.
  static void SaveDirtyStats();

  /// While that lives, there is no periodic save: for a change in several steps, which must be saved whole.
  static void SkipTimedSavesDuring(Lifetime change);

 private:
  friend class StatStore;

  static void OnMisuse(std::string_view key);
  static Routine SaveTimerCoroutine();
};

}  // namespace foundation
