#pragma once

#include <optional>
#include <vector>

#include "battle/hands/figure_reach.h"
#include "battle/hands/unit_collect_controller.h"
#include "engine/render/camera.h"

namespace battle {

class CollectorCounter;
class DropIndicator;
class RefusalMarks;
class WallBehaviour;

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
    /// How near a figure a finger takes it, as a share of the screen's shorter side.
    float fingerWidth = 0;
  };

  explicit PlayerCollectController(Fields fields);

  void Initialize(ActorController& actor) override;
  /// Drops what it holds.
  void Disable() override;
  void Tick() override;

  using UnitCollectController::TryCollect;
  /// Follows the finger first, and takes the unit under the hand or one that the finger has passed over.
  bool TryCollect() override;
  Vec3 DropPoint() const override { return CollectPoint() + GetFingerOffset(); }
  /// The steeper the camera looks down, the shorter it is.
  Vec3 GetFingerOffset() const;
  /// How near a figure the finger takes it, in pixels.
  float FingerReach() const;
  Ref<IPushable> TutorialNearestPushable() const { return NearestPushable(); }

  /// Shows what a drop there would do: where the units would land, whether they would be sent home, and what they
  /// would push.
  void UpdateIndicators(Vec3 position);
  void UpdateIndicators() { UpdateIndicators(DropPoint()); }
  void DisableIndicators() { Highlight({}, {}); }

 private:
  /// A figure near the finger's stroke.
  struct NearFigure {
    StrokeGap gap;
    Ref<UnitBehaviour> unit;
  };

  void RegisterEvents() override;
  void UnregisterEvents() override;
  void OnTaken() override;
  void OnSentHome(Vec3 dropPoint) override;
  void OnPointerDown();
  void OnPointerUp();
  void OnUnitLost();

  /// Puts the hand where the finger points and shows what a drop there would do. Gives the finger's way since the
  /// last frame; none when it points at nothing, and the hand stays where it was.
  std::optional<ScreenStroke> Aim();
  /// Takes the first of the figures that the finger has passed over that the hand may take.
  bool TakePassedOver(ScreenStroke stroke);
  /// Notes the figures that the stroke went over, and marks the nearest that the hand would refuse.
  void NotePassedOver(ScreenStroke stroke);
  /// The side's figures on the ground that the stroke went within a finger's reach of, in no order.
  std::vector<NearFigure>& FindFiguresNear(ScreenStroke stroke);
  bool WouldPush(const DropPlan& plan) const;
  /// Lights what pushers put to that pushable at that point would push, and puts out what was lit before.
  void Highlight(Ref<IPushable> pushable, Vec3 position);
  void ShowLoad(bool show);
  void CountLoad();

  LayerMask _interactionLayer;
  float _fingerOffset;
  float _fingerWidth;
  Ref<Camera> _mainCamera;
  Ref<DropIndicator> _dropIndicator;
  Ref<CollectorCounter> _counter;
  Ref<RefusalMarks> _refusals;
  /// Where the finger was a frame ago, in this press, in pixels.
  std::optional<Vec2> _lastFinger;
  /// Figures that the finger has gone over in this press and that the hand has not taken yet, in the order passed.
  std::vector<Ref<UnitBehaviour>> _passedOver;
  /// This frame's `FindFiguresNear`, kept so that a sweep needs no new memory.
  std::vector<NearFigure> _near;
  /// The wall or castle side that shows that the drop would push it.
  Ref<WallBehaviour> _lit;
  bool _pointerDown = false;
};

}  // namespace battle
