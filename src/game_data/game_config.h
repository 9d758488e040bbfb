#pragma once

#include <string>

#include "engine/core/math.h"
#include "game_data/layer.h"

namespace gm_client {
class RemoteVariable;
}  // namespace gm_client

namespace game_data {

/// The game's tuning. The service may replace what is read through a function, under that function's name and at any
/// time: whoever keeps a copy sees the new value only at its next read.
class GameConfig {
 public:
  /// Seconds between two turns of a battle.
  static constexpr float kTurnInterval = 0.2f;
  /// The half extents of a wall ring: at the start of a battle, and its bounds.
  static constexpr Vec2 kInitialCastleSize{9, 9};
  static constexpr Vec2 kMinCastleSize{9, 9};
  static constexpr Vec2 kMaxCastleSize{20, 20};
  static constexpr float kMaxCastleSpeed = 10;
  static constexpr float kDefaultMaxWallSpeed = 6;

  /// The most units that a side can carry at once.
  static int MaxCollectedUnitCount();
  /// Seconds until the side with the smallest territory falls.
  static float DefeatTimeout();

  /// Seconds from the start of a battle to its first loot box.
  static int InitialLootBoxTimer();
  /// Seconds between the later ones.
  static int LootBoxTimer();
  /// Tells whether the service has delivered that value, and when it does.
  static gm_client::RemoteVariable& LootBoxTimerSetting();
  /// Seconds for which an unopened one stays.
  static int LootBoxLifetime();

  /// A battle's diamonds are the base, with the formula applied once for each permanent upgrade: see `ApplyFormula`.
  static float GameOverRewardBase();
  static std::string GameOverRewardFormula();

  /// Scales an opponent's wish to flee from an enemy wall.
  static float FleeWallDistance();
  /// Scales an opponent's wish to take an area.
  static float FarmAreaDistance();

  /// Not the service's: each level sets it, and the tutorial freezes and frees the walls with it.
  static float MaxWallSpeed();
  static void SetMaxWallSpeed(float speed);
};

}  // namespace game_data
