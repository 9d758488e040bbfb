#pragma once

#include <optional>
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

/// What a drop at a point does. One function decides it, for the player's mark and for the release alike, and the
/// bundle keeps it until its last unit has landed.
struct DropPlan {
  /// What the landing pushers push; empty when they push nothing.
  Ref<IPushable> target;
  /// Where the drop is aimed, and the mark stands: the point itself, or the line of a wall that has come in past it.
  Vec3 aim{};
  /// Where the units come down: a step behind the wall that they push, or a return point when they are sent home.
  Vec3 landing{};
  /// Sent back to a return point, where the units stand idle.
  bool isSentHome = false;
};

/// A side's hand. It picks the side's units up one by one and drops them all at one point, where the pushers take
/// to the nearest wall or the castle. A drop outside the territory, or on the player's castle, is sent back home.
///
/// Who owns what: the bundle (`UnitCollector`) holds the carried units; a drop's `DropPlan` is worked out once, when
/// it starts, and each unit carries a copy of it until it has landed; the release routine is the drop while units
/// are still leaving the hand, and nothing else says so.
class UnitCollectController : public Component, public IHasOwner {
 public:
  struct Fields {
    /// Where a pick-up finds units.
    LayerMask unitLayer;
    /// The hand itself, which moves about at the height that it is given.
    Ref<SceneObject> collectorsHolder;
    /// The castle's return points: a drop that is sent home goes to the first of them that lies in the territory.
    std::vector<Ref<SceneObject>> spawnPoints;
    /// Each unit's, and the bunch's as the last leaves the hand. An opponent's hand is silent.
    Sound pickUpSound;
    Sound dropSound;
    /// A drop that is sent home.
    Sound refusedSound;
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
  /// Only between `Initialize` and `Dispose`.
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

  // Each takes at most one unit, and tells whether it did. All of them end in the first.

  /// Whether the hand may take that unit, and if so takes it.
  bool TryCollect(UnitBehaviour& unit);
  /// The first that the ray hits.
  bool TryCollect(const Ray& ray);
  /// The one under the hand.
  virtual bool TryCollect();
  /// Moves the hand there first.
  bool TryCollect(Vec3 collectPos);

  /// What a drop there would do now. None when it would be sent home and there is no home to go to.
  std::optional<DropPlan> PlanDrop(Vec3 dropPoint) const;

  // Each tells whether a drop started. None starts unless `CanDrop`, nor one that is sent home with no home to go to.

  /// Near `DropPoint`, each unit landing a little apart from the others.
  bool DropUnits(Action onComplete = {});
  bool DropUnits(Vec3 dropPoint, Action onComplete = {});
  /// For a moment after each drop that was asked for: the player's hand takes nothing then, and a lifted finger drops
  /// nothing.
  bool IsDropping() const { return _isDropping; }
  /// Lets go of one unit, as a drop at that point would. With `isAiDrop` it stays a child of the hand.
  void Drop(UnitBehaviour& unit, Vec3 dropPoint, Action onDropped = {}, bool isAiDrop = false);

 protected:
  static constexpr float kRayLength = 1000;

  UnitCollector& Bundle() const { return *_activeCollector; }
  LayerMask UnitLayer() const { return _fields.unitLayer; }
  bool IsInTerritory(Vec3 point) const;
  /// From the start of a drop until its last unit has left the hand: while the release routine runs.
  bool IsReleasing() const { return _dropRoutine.IsRunning(); }
  /// Whether a drop may start now.
  bool CanDrop() const;

  virtual void RegisterEvents() {}
  virtual void UnregisterEvents() {}
  /// A unit has just been taken into the hand.
  virtual void OnTaken() {}
  /// A drop that was asked for there has been sent home.
  virtual void OnSentHome(Vec3 /*dropPoint*/) {}

 private:
  /// A bundle that is leaving the hand, and what its drop does. It is read only while the release routine runs.
  struct Release {
    DropPlan plan;
    /// In the order in which they leave.
    std::vector<Ref<UnitBehaviour>> units;
  };

  /// What the drop would do if it were not sent home.
  DropPlan PlanPush(Vec3 dropPoint) const;
  /// To the first return point in the territory; none when there is none.
  std::optional<DropPlan> PlanReturn(Vec3 dropPoint) const;
  /// `scatter` spreads the landings of a drop that is not sent home, in world units.
  bool StartDrop(Vec3 dropPoint, float scatter, Action onComplete);
  Routine ReleaseRoutine(Action onComplete);
  /// The unit, which the bundle has let go of, falls to the plan's landing point and then does what the plan says.
  void LetGo(UnitBehaviour& unit, const DropPlan& plan, Action onLanded = {});
  void Land(UnitBehaviour& unit, const DropPlan& plan, const Action& onLanded);

  Fields _fields;
  Event<> _unitsDropped;
  Ref<ActorController> _actor;
  Ref<UnitCollector> _activeCollector;
  Ref<IPushable> _nearestPushable;
  float _movementHeight = 0;

  /// The release routine. It ends with the hand's object, and is forgotten as it ends by itself.
  RoutineHandle _dropRoutine;
  Release _release;

  bool _isInitialized = false;
  bool _isEnabled = false;
  /// For a moment after each drop request, in real time. Each request ends its own moment.
  bool _isDropping = false;
};

}  // namespace battle
