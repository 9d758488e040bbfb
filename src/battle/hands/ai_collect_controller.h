#pragma once

#include <span>
#include <vector>

#include "battle/hands/unit_collect_controller.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class MeshAnimator;
}  // namespace engine

namespace battle {

class AiController;
class WallBehaviour;

enum class AiCollectorState { Collecting = 0, Dropping = 1, Moving = 2, Idle = 3 };

/// An opponent's hand. It flies where it is told at the opponent's speed, and carries any number of units.
class AiCollectController final : public UnitCollectController {
 public:
  struct Fields {
    UnitCollectController::Fields hand;
    /// Plays "Grab" and "Open".
    Ref<MeshAnimator> glove;
  };

  explicit AiCollectController(Fields fields) : UnitCollectController(std::move(fields.hand)), _glove(fields.glove) {}

  /// The side must be an `AiController`.
  void Initialize(ActorController& actor) override;
  void Dispose() override;
  bool HasMaxCollectCount() const override { return false; }

  AiCollectorState State() const { return _state; }
  void SetState(AiCollectorState state) { _state = state; }
  /// Whether it is on its way somewhere, or letting units go.
  bool IsBusy() const { return _flight.IsActive() || IsReleasing(); }

  // Both are at the hand's height.

  Vec3 GetCollectPosition(Vec3 target) const;
  /// Just inside a city wall, or just outside a side of the castle. Notes the bundle as `LastCollectedUnits`.
  Vec3 GetWallDropPoint(const WallBehaviour& wall);
  std::span<const Ref<UnitBehaviour>> LastCollectedUnits() const { return _lastCollectedUnits; }

  /// Calls off the flight before, whose `onReached` never runs. With a target it ends right above that unit, wherever
  /// this has gone meanwhile, unless it has died.
  void MoveTo(Vec3 destination, Action onReached, Ref<UnitBehaviour> target = {}, float speedMultiplier = 1);
  void StopMoving();

  /// Tries one pick-up, and calls `onCollected` whether or not that took a unit.
  void Collect(const Action& onCollected = {});
  /// Flies to the unit and tries to pick up what lies there.
  void Fetch(UnitBehaviour& unit);
  /// Whether the last `Fetch` has taken a unit.
  bool HasCollectedOnArrival() const { return _hasCollectedOnArrival; }
  /// Visits the side's unassigned pushers in turn, until it holds that many or has tried them all. Each flight lasts
  /// as many seconds as the opponent's speed says.
  void CollectUnitByNum(int targetCollectCount, const Action& onComplete);

  /// Lets the bundle go where the hand is, and tells whether it could.
  bool Drop(Action onComplete = {});
  /// Takes the bundle to the inside of a wall in one second, and drops it.
  void MoveUnitsToWall(const WallBehaviour& wall);

 private:
  void RegisterEvents() override;
  void UnregisterEvents() override;
  void OnTaken() override;
  void OnUnitLost();

  /// `pace` is in seconds, unless the tween is then made speed based.
  Tween Fly(Vec3 destination, float pace, Action onReached);
  Vec3 NoteBundleFor(const WallBehaviour& wall, float inward);
  void CollectNext(int targetCollectCount, const Action& onComplete);

  Ref<MeshAnimator> _glove;
  Ref<AiController> _aiController;
  AiCollectorState _state = AiCollectorState::Idle;

  /// Owns the flight, and the watch on its target.
  Scope _order;
  Tween _flight;
  Ref<UnitBehaviour> _target;
  bool _hasCollectedOnArrival = false;

  std::vector<Ref<UnitBehaviour>> _lastCollectedUnits;
  /// Those that `CollectUnitByNum` has yet to visit.
  std::vector<Ref<UnitBehaviour>> _unCollectedUnits;
};

}  // namespace battle
