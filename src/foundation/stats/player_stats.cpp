/*
 * Fills the stats table from the preferences at the start and writes changed stats back.
 * `Initialize` installs the table, loads or writes each entry and then starts a keyed timer
 * routine, which calls `SaveDirtyStats` at intervals unless a change in several steps is under
 * way.
 */
#include "foundation/stats/player_stats.h"

#include <utility>

#include "engine/core/class_state.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "foundation/core/kov_log.h"
#include "foundation/routines/coroutine_controller.h"

namespace foundation {
namespace {

constexpr KovLog kLog("PlayerStats", DebugLevels::Info);
// In real seconds, so the timer does not depend on the time scale.
constexpr float kSaveInterval = 15;

struct Saving {
  Lifetime unfinishedChange;
};

/// An entry of the preferences, whatever its kind, for the log.
std::string EntryText(std::string_view key) {
  if (const std::optional<int64_t> whole = Preferences::Find<int64_t>(key)) return std::to_string(*whole);
  if (const std::optional<float> real = Preferences::Find<float>(key)) return GeneralText(*real);
  return Preferences::Get<std::string>(key);
}

void SaveToPlayerPrefs(std::string_view key, const BaseStat& stat) {
  stat.Save(key);
  kLog.Debug(fmt::format("Value {} with Key {} Saved", EntryText(key), key), "SaveToPlayerPrefs");
}

void PopulateFromPlayerPrefs(std::string_view key, BaseStat& stat) {
  constexpr std::string_view kPrefix = "PopulateFromPlayerPrefs";
  kLog.Debug(fmt::format("Populating {}", key));
  if (!stat.Load(key)) {
    // Not through the kit's logger, which is mostly off: the player has lost something.
    return Log::Error("The saved value of {} is unreadable; its default is used.", key);
  }
  // Affects the log alone; `Load` has already taken the value.
  if (stat.GetStatType() == typeid(UtcTime) && !DateFromTickCount(Preferences::Get<int64_t>(key))) {
    kLog.Debug("Incoming value was saved as Binary", kPrefix);
  }
  kLog.Debug(fmt::format("Value {} with Key {} Loaded", EntryText(key), key), kPrefix);
}

}  // namespace

void PlayerStats::Initialize(StatTable table) {
  Table() = std::move(table);
  for (const auto& [key, stat] : Table()) {
    if (Preferences::Has(key)) {
      PopulateFromPlayerPrefs(key, *stat);
    } else {
      SaveToPlayerPrefs(key, *stat);
    }
  }
  // The first pass comes a frame later. If the timer already runs, this start is refused with an
  // error, and the old timer goes on with the new table, because it looks the table up at each
  // save.
  CoroutineController::StartCoroutine(EngineLifetime(), SaveTimerCoroutine());
}

void PlayerStats::SaveDirtyStats() {
  for (const auto& [key, stat] : Table()) {
    if (!stat->IsDirty()) continue;
    SaveToPlayerPrefs(key, *stat);
    // Cleared after the write, so a write that throws leaves the stat dirty. Clearing raises no
    // `Changed`.
    stat->SetDirty(false);
    kLog.Debug(fmt::format(" {} stat saved as {}", key, TypeName(stat->GetStatType())), "SaveTimerCoroutine");
  }
}

// Holds one lifetime, so a later call replaces the earlier one. Direct calls of `SaveDirtyStats`
// are not held back.
void PlayerStats::SkipTimedSavesDuring(Lifetime change) { ClassState<Saving>().unfinishedChange = change; }

void PlayerStats::OnMisuse(std::string_view key) {
  kLog.Error(fmt::format("{} does NOT exist in DefaultPlayerStats.", key));
}

Routine PlayerStats::SaveTimerCoroutine() {
  for (;;) {
    // A skipped save is not made up when the change ends; the stats stay dirty until the next
    // pass, up to 15 seconds later.
    if (!ClassState<Saving>().unfinishedChange.IsAlive()) SaveDirtyStats();
    co_await RealSeconds(kSaveInterval);
  }
}

}  // namespace foundation
