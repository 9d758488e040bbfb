#pragma once

#include <span>
#include <vector>

#include "battle/hands/unit_collector.h"
#include "battle/sides/has_owner.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace battle {

class ActorController;
class IPushable;

/// A side's hand. It picks the side's units up one by one and drops them all at one point, where the pushers take
/// to the nearest wall or the castle. A drop outside the territory, or on the player's castle, is sent back home.
class UnitCollectController : public Component, public IHasOwner {
 public:
  struct Fields {
    /// Where a pick-up finds units.
    LayerMask unitLayer;
    /// The hand itself, which moves about at the height that it is given.
    Ref<SceneObject> collectorsHolder;
    /// A drop is sent back to the first of them that lies in the territory.
    std::vector<Ref<SceneObject>> spawnPoints;
    /// Each unit's, and the bunch's as the last leaves the hand. An opponent's hand is silent.
    Sound pickUpSound;
    Sound dropSound;
  };

  explicit UnitCollectController(Fields fields) : _fields(std::move(fields)) {}

  /// Raised when the last unit of a drop has left the hand.
  Event<>& UnitsDropped() { return _unitsDropped; }

  virtual void Initialize(ActorController& actor);
  /// Takes the hand off the field, with whatever it holds and is not dropping.
  virtual void Dispose();
  /// The side calls it every frame.
  virtual void Tick() {}

  /// A disabled hand picks nothing up and starts no drop. One that has started goes on.
  bool IsEnabled() const { return _isEnabled; }
  void Enable() { _isEnabled = _isInitialized; }
  virtual void Disable() { _isEnabled = false; }

  Ref<ActorController> Actor() const { return _actor; }
  std::span<const Ref<UnitBehaviour>> CollectedUnits() const;
  bool IsEmpty() const { return CollectedUnits().empty(); }
  game_data::UnitTypes CurrentType() const { return _activeCollector->CurrentType(); }
  virtual bool HasMaxCollectCount() const { return true; }

  Ref<SceneObject> CollectorsHolder() const { return _fields.collectorsHolder; }
  float MovementHeight() const { return _movementHeight; }
  /// Puts the hand above that point.
  void SetCollectorPosition(Vec3 position);
  /// The ground under the hand.
  Vec3 CollectPoint() const;
  virtual Vec3 DropPoint() const { return CollectPoint(); }

  /// What the next dropped pushers will push.
  Ref<IPushable> NearestPushable() const { return _nearestPushable; }
  void UpdateNearestPushable(Vec3 position);
  void UpdateNearestPushable() { UpdateNearestPushable(DropPoint()); }

  // Each takes at most one unit, and tells whether it did.

  bool TryCollect(UnitBehaviour& unit);
  /// The first that the ray hits.
  bool TryCollect(const Ray& ray);
  /// The one under the hand.
  virtual bool TryCollect();
  /// Moves the hand there first.
  bool TryCollect(Vec3 collectPos);

  // Each tells whether a drop started. None starts while units are still leaving the hand.

  /// Near `DropPoint`.
  bool DropUnits(Action onComplete = {});
  bool DropUnits(Vec3 dropPoint, Action onComplete = {});
  /// True for a moment after a drop was asked for.
  bool IsDropping() const { return _isDropping; }
  /// Lets go of one unit.
  void Drop(UnitBehaviour& unit, Vec3 dropPoint, Action onDropped = {}, bool isAiDrop = false);

 protected:
  static constexpr float kRayLength = 1000;

  UnitCollector& Bundle() const { return *_activeCollector; }
  LayerMask UnitLayer() const { return _fields.unitLayer; }
  bool IsInTerritory(Vec3 point) const;
  /// Where units let go at that point come down: a step behind the wall that they will push.
  Vec3 LandingPoint(Vec3 dropPoint) const;
  /// From the start of a drop until its last unit has left the hand.
  bool IsReleasing() const { return _dropState == DropState::Releasing || _dropState == DropState::ReleasingHome; }

  virtual void RegisterEvents() {}
  virtual void UnregisterEvents() {}

 private:
  /// Where the bundle is, from a drop request until its last unit has left the hand. A new drop starts from `None`.
  enum class DropState : uint8_t {
    None,
    /// The units leave one by one, and as they land, pushers take to the wall or castle nearest the drop point.
    Releasing,
    /// The same for a drop that was sent back to a spawn point, where they push nothing.
    ReleasingHome,
  };

  bool CanDrop() const;
  bool IsSentBack(Vec3 dropPoint) const;
  bool SendHome(Action onComplete);
  void ReleaseBundle(Vec3 dropPoint, DropState state, Action onComplete);
  Routine ReleaseRoutine(Action onComplete);
  /// Lets go of one carried unit, which lands at the point and then pushes, unless it was sent home.
  void LetGo(UnitBehaviour& unit, Vec3 dropPoint, Action onDropped = {}, bool isAiDrop = false);
  void Land(UnitBehaviour& unit, Vec3 point, bool isSentHome, const Action& onDropped);

  Fields _fields;
  Event<> _unitsDropped;
  Ref<ActorController> _actor;
  Ref<UnitCollector> _activeCollector;
  Ref<IPushable> _nearestPushable;
  float _movementHeight = 0;

  DropState _dropState = DropState::None;
  RoutineHandle _dropRoutine;
  /// The units of the bundle that is leaving, and where they go.
  std::vector<Ref<UnitBehaviour>> _leaving;
  Vec3 _leavingFor;

  bool _isInitialized = false;
  bool _isEnabled = false;
  /// For a moment after each drop request, in real time. Each request ends its own moment.
  bool _isDropping = false;
};

}  // namespace battle
