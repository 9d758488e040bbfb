#pragma once

#include <utility>
#include <vector>

#include "battle/layer.h"
#include "battle/sides/has_owner.h"
#include "engine/animation/curve.h"
#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/resources.h"
#include "engine/tween/tween_handle.h"

namespace game_data {
class Reward;
}  // namespace game_data

namespace battle {

/// A crate that a tap opens, which grants its reward to its owner. Left alone, it is gone after some seconds.
/// Its object carries the collider that is tapped.
class LootBoxBehaviour final : public Component, public IHasOwner {
 public:
  /// A side of the crate, and the local Euler degrees at which it lies open.
  struct LootboxAnimData {
    Ref<SceneObject> transform;
    Vec3 endRotation;
  };

  struct Fields {
    LayerMask lootboxLayer;
    Ref<SceneObject> crateTop;
    /// The ease of the opening.
    Curve<float> bounceCurve;
    std::vector<LootboxAnimData> animData;
    /// The sound and the effects of the opening.
    Action onLoot;
  };

  /// Scaled seconds from the tap until the crate is gone.
  static constexpr float kOpeningSeconds = 1;

  explicit LootBoxBehaviour(Fields fields) : _fields(std::move(fields)) {}

  const Asset<game_data::Reward>& Reward() const { return _reward; }
  void SetReward(Asset<game_data::Reward> reward) { _reward = std::move(reward); }

  /// Raised when it is opened, just before the reward is granted.
  Event<>& OnRewardActivated() { return _onRewardActivated; }

  /// Lets it wait for its tap for as long as that takes.
  void KeepUntilOpened();

 private:
  void Start() override;

  void OnTap(Vec2 screenPosition);
  void Activate();
  void FlyOpen(Action onEnd);
  Tween JumpLid();
  Tween FlipLid();

  Fields _fields;
  Asset<game_data::Reward> _reward;
  Event<> _onRewardActivated;
  Tween _lifetimeTween;
  bool _expires = true;
  bool _looted = false;
};

}  // namespace battle
