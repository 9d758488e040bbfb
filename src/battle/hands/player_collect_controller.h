#pragma once

#include <optional>

#include "battle/hands/unit_collect_controller.h"
#include "engine/render/camera.h"

namespace battle {

class CollectorCounter;
class DropIndicator;

/// The hand that follows the player's finger. It sweeps up a unit a frame while the finger is down, shows where they
/// would land and what they would push, and drops them when the finger lifts.
class PlayerCollectController final : public UnitCollectController {
 public:
  struct Fields {
    UnitCollectController::Fields hand;
    /// What the finger's ray lands on.
    LayerMask interactionLayer;
    /// How far ahead of the finger units land, so that it does not cover them.
    float fingerOffset = 3;
    /// How much wider than its body a unit is to the finger. One number here spares every unit a second collider.
    float reach = 0;
  };

  explicit PlayerCollectController(Fields fields);

  void Initialize(ActorController& actor) override;
  /// Drops what it holds.
  void Disable() override;
  void Tick() override;

  using UnitCollectController::TryCollect;
  /// Follows the finger first.
  bool TryCollect() override;
  Vec3 DropPoint() const override { return CollectPoint() + GetFingerOffset(); }
  /// The steeper the camera looks down, the shorter it is.
  Vec3 GetFingerOffset() const;
  Ref<IPushable> TutorialNearestPushable() const { return NearestPushable(); }

  /// Shows whether units could land there, and lights up what they would push.
  void UpdateIndicators(Vec3 position);
  void UpdateIndicators() { UpdateIndicators(DropPoint()); }
  void DisableIndicators() { Highlight({}, {}); }

 private:
  void RegisterEvents() override;
  void UnregisterEvents() override;
  void OnPointerDown();
  void OnPointerUp();
  void OnUnitLost();

  /// Takes the figure nearest to the finger's stroke over the ground, as it looks along `sight`.
  bool TryCollectInReach(Vec3 from, Vec3 to, Vec3 sight);
  bool WouldPush() const;
  void Highlight(Ref<IPushable> pushable, Vec3 position);
  void ShowLoad(bool show);

  LayerMask _interactionLayer;
  float _fingerOffset;
  float _reach;
  Ref<Camera> _mainCamera;
  Ref<DropIndicator> _dropIndicator;
  Ref<CollectorCounter> _counter;
  /// The ground that the finger pointed at a frame ago, in this press.
  std::optional<Vec3> _lastAim;
  bool _pointerDown = false;
};

}  // namespace battle
