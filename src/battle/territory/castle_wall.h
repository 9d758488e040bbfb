#pragma once

#include <deque>
#include <span>
#include <vector>

#include "battle/territory/crew.h"
#include "battle/territory/wall_behaviour.h"
#include "engine/core/callback.h"
#include "engine/scene/scene_object.h"
#include "game_data/value_sets.h"

namespace battle {

class IndicatorBehaviour;

/// One side of a castle, with the places at which units stand to push it along the side's right axis.
/// It holds units of one kind at a time.
class CastleWall final : public WallBehaviour {
 public:
  /// A place for one unit, which is its child while it stands there and pushes along its forward axis.
  class PushPoint final : public Owner {
   public:
    struct Fields {
      Ref<SceneObject> point;
      game_data::UnitTypes type = game_data::UnitTypes::Pusher;
    };

    explicit PushPoint(Fields fields) : _fields(fields) {}

    game_data::UnitTypes Type() const { return _fields.type; }
    Ref<PusherBehaviour> Pusher() const { return _pusher; }
    bool IsEmpty() const { return !_pusher; }

    /// Has the unit walk here and push, until it is picked up or dies. Does nothing if the place is taken.
    void Add(PusherBehaviour& pusher, Action onAdded = {});
    /// A unit that is still on its way will not push when it arrives.
    void CancelArrival() { _arrival.Renew(); }
    void Empty();

   private:
    Fields _fields;
    Ref<PusherBehaviour> _pusher;
    Ref<SceneObject> _initialParent;
    Scope _arrival;
  };

  struct Fields {
    battle::CardinalDirection cardinalDirection = CardinalDirection::None;
    /// In the order in which they are filled.
    std::vector<PushPoint::Fields> pusherPoints;
    Ref<SceneObject> enterPoint;
    /// Hidden until it is shown with the markers.
    Ref<SceneObject> glow;
  };

  explicit CastleWall(const Fields& fields);

  void Initialize() override;
  void Dispose() override { _crew.Clear(); }

  /// Parks the unit until it is picked up or dies, if it lives and there is a place for it.
  bool TryAddPusher(PusherBehaviour& pusher);
  /// Its power no longer counts, but it keeps its place.
  void RemovePusher(PusherBehaviour& pusher);
  /// Also stops them.
  void RemovePushers();
  /// The place that a unit of that kind would get; empty if there is none.
  Ref<PushPoint> TryGetNextPushPoint(game_data::UnitTypes type);

  std::span<const Ref<PusherBehaviour>> Pushers() const { return _crew.Members(); }
  float PusherPower() const { return _crew.Power(); }
  Vec3 PushDirection() const override { return Object().Right(); }
  int PusherPointCount() const { return CountPoints(game_data::UnitTypes::Pusher); }
  int GiantPointCount() const { return CountPoints(game_data::UnitTypes::Giant); }
  int ActivePusherCount() const { return static_cast<int>(Pushers().size()); }
  Ref<SceneObject> EnterPoint() const { return _enterPoint; }

  /// The markers where units would stand, and the glow.
  void ToggleIndicator(bool shown) override;

 private:
  int CountPoints(game_data::UnitTypes type) const;
  Ref<PushPoint> PointOf(const PusherBehaviour& pusher);

  std::deque<PushPoint> _pusherPoints;
  Ref<SceneObject> _enterPoint;
  Ref<SceneObject> _glow;
  Crew _crew;
  std::vector<Ref<IndicatorBehaviour>> _indicators;
};

}  // namespace battle
