#include "foundation/stats/player_stats.h"

#include <utility>

#include "engine/core/log.h"
#include "foundation/core/kov_log.h"
#include "foundation/routines/coroutine_controller.h"

namespace foundation {
namespace {

constexpr KovLog kLog("PlayerStats", DebugLevels::Info);
constexpr float kSaveInterval = 15;

}  // namespace

void PlayerStats::Initialize(StatTable table) {
  Table() = std::move(table);
  for (const auto& [key, stat] : Table()) {
    if (!Preferences::Has(key)) {
      stat->Save(key);
    } else if (!stat->Load(key)) {
      // Not through the kit's logger, which is mostly off: the player has lost something.
      Log::Error("The saved value of {} is unreadable; its default is used.", key);
    }
  }
  CoroutineController::StartCoroutine(EngineLifetime(), SaveTimerCoroutine());
}

void PlayerStats::SaveDirtyStats() {
  for (const auto& [key, stat] : Table()) {
    if (!stat->IsDirty()) continue;
    stat->Save(key);
    stat->SetDirty(false);
  }
}

void PlayerStats::OnMisuse(std::string_view key) {
  kLog.Error(fmt::format("{} does NOT exist in DefaultPlayerStats.", key));
}

Routine PlayerStats::SaveTimerCoroutine() {
  for (;;) {
    SaveDirtyStats();
    co_await RealSeconds(kSaveInterval);
  }
}

}  // namespace foundation
