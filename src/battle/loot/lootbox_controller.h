#pragma once

#include <optional>
#include <utility>

#include "battle/layer.h"
#include "engine/scene/layers.h"
#include "engine/scene/resources.h"
#include "engine/tween/tween_handle.h"
#include "foundation/core/singleton_behaviour.h"
#include "game_data/rewards/reward.h"

namespace battle {

class LootBoxBehaviour;

/// Drops a crate now and then where the player sees it, inside the ring of the level's first side.
/// Its timers run on real time, from the battle's start until the level goes.
class LootboxController final : public foundation::SingletonBehaviour<LootboxController> {
 public:
  struct Fields {
    Asset<game_data::RewardList> possibleRewards;
    /// The ground, and whatever a crate must not be dropped on or behind.
    LayerMask targetMask;
  };

  explicit LootboxController(Fields fields) : _fields(std::move(fields)) {}

  /// A crate for the player, whatever `ownerId` says. At the world's origin it goes anywhere in the ring instead, and
  /// without a reward it draws one.
  static Ref<LootBoxBehaviour> SpawnBox(int ownerId, Vec3 location, std::optional<game_data::RewardData> reward = {});

  /// Drops one now, and no more after it.
  void SpawnTesting();

 private:
  void Start() override;

  void OnSessionStarted();
  void OnLateInitialize();
  void StartInitialTimer(float seconds);
  void StartRepeatingTimer();
  void SpawnBoxInFOV();
  std::optional<Vec3> FindGroundInView() const;

  Fields _fields;
  Tween _initialSpawnTween;
  Tween _spawnTween;
  /// Seconds between crates, before their random share.
  int _respawnTime = 0;
  /// When the first timer was started, in real time.
  double _startTime = 0;
  /// A place is being searched for.
  bool _casting = false;
};

}  // namespace battle
