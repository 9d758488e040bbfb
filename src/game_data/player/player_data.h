#pragma once

#include <optional>

#include "engine/core/saturating_add.h"
#include "foundation/stats/observable_list.h"
#include "foundation/stats/stat_store.h"
#include "game_data/player/owed_win.h"
#include "game_data/player/player_area_data.h"
#include "game_data/player/stat_keys.h"
#include "game_data/player/upgrade_level_data.h"

namespace game_data {

/// The player's saved profile. It works once the game has called `PlayerStats::Initialize(PlayerData::Stats())`.
/// A number is clamped to its stat's bounds when it is written; a list is the live one, and changing it saves it.
class PlayerData {
 public:
  /// The stats by `StatKeys`. Displays subscribe here: `Stats()[StatKeys::kCurrencyAmount]->Changed()`.
  static const foundation::StatTable& Stats();

  /// Resets the gold and the area counts for a battle of so many sides.
  static void StartNewGame(int controllerCount);

  /// The level being played, from 0.
  static int FixedPlayerLevel() { return SaturatingAdd(PlayerLevel(), -1); }

  /// The player's gold in the running battle.
  static float CurrencyAmount();
  static void SetCurrencyAmount(float amount);

  /// The number of the level being played, from 1.
  static int PlayerLevel();
  static void SetPlayerLevel(int level);

  /// Whether a battle has ever ended, won or lost.
  static bool FirstLevelCompleted();
  static void SetFirstLevelCompleted(bool completed);

  /// Whether the tutorial level has been won.
  static bool TutorialPlayed();
  static void SetTutorialPlayed(bool played);

  /// Only stored: the switch in use is `HapticEnabled`.
  static bool Vibration();
  static void SetVibration(bool enabled);

  static bool HapticEnabled();
  static void SetHapticEnabled(bool enabled);

  static bool SoundEnabled();
  static void SetSoundEnabled(bool enabled);

  /// -1 before the first league.
  static int LeaderboardLeagueIndex();
  static void SetLeaderboardLeagueIndex(int index);

  /// The player's place in the league, from 1.
  static int LeaderboardPosition();
  static void SetLeaderboardPosition(int position);

  /// The number of sides of the running battle.
  static int CurrentPlayerCount();
  static void SetCurrentPlayerCount(int count);

  /// The number of permanent upgrades bought.
  static int PlayerOutOfGameUpgradeLevel();
  static void SetPlayerOutOfGameUpgradeLevel(int level);

  /// Diamonds.
  static int PlayerOutOfGameCurrency();
  static void SetPlayerOutOfGameCurrency(int amount);

  /// Nothing while no win is owed, and in place of one that is unreadable or belongs to another level.
  static std::optional<OwedWin> FindOwedWin();
  static void SetOwedWin(std::optional<OwedWin> win);

  /// Only stored.
  static foundation::ObservableList<UpgradeLevelData>& UpgradeLevelDataList();
  /// The levels that the player's in-battle stats last had.
  static foundation::ObservableList<UpgradeLevelData>& PlayerInGameUpgrades();
  /// The same for side k, at k - 1. The game makes no entries, so the opponents' levels are not kept.
  static foundation::ObservableList<AIUpgradeLevelData>& AIInGameUpgrades();
  /// The gold of side k, at k - 1.
  static foundation::ObservableList<float>& AICurrencyAmount();
  /// The areas of side k, at k.
  static foundation::ObservableList<PlayerAreaData>& PlayerAreaDataList();
};

}  // namespace game_data
