#pragma once

#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "battle/territory/cardinal_direction.h"
#include "engine/core/ref.h"

namespace battle {

class ActorController;
class AreaBehaviour;

/// An enemy side or a capture area in front of one of a side's walls.
struct TrackData {
  /// What a search gives when nothing is there.
  static TrackData Dummy() { return {}; }

  /// One of the two is set.
  Ref<ActorController> actor;
  Ref<AreaBehaviour> area;
  float distance = std::numeric_limits<float>::max();
  /// The tracking side's wall that faces it.
  CardinalDirection direction = CardinalDirection::None;
};

/// Knows for each side what lies in front of its four walls, as of at most three seconds ago.
class ActorTracker {
 public:
  /// When the battle starts.
  void Initialize();
  /// Looks again if the last look is old enough.
  void UpdateData();

  TrackData GetClosestActor(const ActorController& actor) const;
  /// Of those that the side could take.
  TrackData GetClosestArea(const ActorController& actor) const;
  TrackData GetClosestActorByDirection(const ActorController& actor, CardinalDirection direction) const;

 private:
  struct Table {
    void Record(const TrackData& entry);
    bool Lists(const AreaBehaviour& area) const;

    Ref<ActorController> actor;
    /// North, East, South and West, each with the nearest first.
    std::array<std::vector<TrackData>, 4> lists;
  };

  static bool CheckDirection(Table& table, Table& target, CardinalDirection direction);
  static bool CheckDirection(Table& table, AreaBehaviour& area, CardinalDirection direction);
  static void FindAreas(Table& table);
  static void FindAreasByRaycast(Table& table, CardinalDirection direction);

  template <class Test>
  std::optional<TrackData> Closest(const ActorController& actor, Test matches) const;

  std::vector<Table> _actorData;
  /// In game time.
  float _lastUpdateTime = std::numeric_limits<float>::lowest();
};

}  // namespace battle
