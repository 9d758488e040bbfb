/*
 * Measures what lies straight out from the four walls of each side that still stands, and keeps it
 * in one table per side for the closest queries. `Initialize` makes the tables, and `UpdateData`
 * only refills those that exist. A refill clears the lists, compares the sides pair by pair so
 * that one measurement serves both, and then adds areas, first by geometry and then by rays. Lists
 * stay sorted by distance, which the queries rely on.
 */
#include "battle/session/actor_tracker.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "battle/areas/area_behaviour.h"
#include "battle/session/session_controller.h"
#include "battle/sides/actor_controller.h"
#include "battle/territory/castle_wall_controller.h"
#include "engine/physics/physics.h"
#include "foundation/update/game_engine_utility.h"

namespace battle {
namespace {

using enum CardinalDirection;

constexpr std::array kListOrder = {North, East, South, West};
/// Each stands for its opposite too.
constexpr std::array kAxes = {North, East};

/// A wall as seen from above.
class Front {
 public:
  Front(const ActorController& actor, CardinalDirection direction) : _outward(V3(direction)) {
    const auto corners = actor.WallController()->GetCorners(direction);
    _corner = corners[0]->Object().Position();
    // Puts the span in order whichever corner comes first, as both overlap tests need `_low <=
    // _high`.
    std::tie(_low, _high) = std::minmax({Along(_corner), Along(corners[1]->Object().Position())});
  }

  /// To a parallel wall with which it overlaps sideways.
  std::optional<float> DistanceTo(const Front& other) const {
    // Spans that only touch still overlap: 0 to 4 meets 4 to 9, but not 5 to 9.
    if (other._high < _low || _high < other._low) return {};
    return std::abs(Ahead(other._corner));
  }

  /// To an area that lies in front of it, or has not quite come in behind it.
  std::optional<float> DistanceTo(const AreaBehaviour& area) const {
    constexpr float kNearest = 0.01f;
    const Vec3 center = area.Object().Position();
    // The area's centre must lie within the wall's span. With a capture radius of 3, a centre 2
    // behind the wall still counts and one 3 behind does not.
    if (Along(center) < _low || _high < Along(center) || Ahead(center) <= -area.CaptureRadius()) return {};
    // A centre on or behind the wall would give zero or less, so it is listed at 0.01 instead.
    return std::max(Ahead(center), kNearest);
  }

 private:
  // Signed: positive outside the wall, negative behind it.
  float Ahead(Vec3 point) const { return glm::dot(point - _corner, _outward); }
  // A wall that faces along z runs along x, and the other way round.
  float Along(Vec3 point) const { return _outward.x == 0 ? point.x : point.z; }

  Vec3 _outward;
  Vec3 _corner;
  float _low = 0;
  float _high = 0;
};

/// The nearer of what `measure` gives for a direction and for its opposite, which wins a tie.
std::optional<TrackData> NearerOnAxis(CardinalDirection direction, const auto& measure) {
  const std::optional<float> ahead = measure(direction);
  const std::optional<float> behind = measure(Opposite(direction));
  if (ahead && (!behind || *ahead < *behind)) return TrackData{.distance = *ahead, .direction = direction};
  if (behind) return TrackData{.distance = *behind, .direction = Opposite(direction)};
  return {};
}

// An area that another side holds counts too; only the side's own is left out.
bool IsWorthTaking(const AreaBehaviour& area, const ActorController& actor) {
  return area.CanBeCaptured() && area.OwnerId() != actor.Id();
}

}  // namespace

void ActorTracker::Table::Record(const TrackData& entry) {
  // A direction that is not in `kListOrder`, such as `None`, gives index 4, for which `at` throws.
  std::vector<TrackData>& list = lists.at(std::ranges::find(kListOrder, entry.direction) - kListOrder.begin());
  // An entry goes behind those of equal distance, so the one recorded first stays first.
  list.insert(std::ranges::upper_bound(list, entry.distance, {}, &TrackData::distance), entry);
}

bool ActorTracker::Table::Lists(const AreaBehaviour& area) const {
  const auto isArea = [&](const TrackData& entry) { return entry.area.Get() == &area; };
  return std::ranges::any_of(lists, [&](const auto& list) { return std::ranges::any_of(list, isArea); });
}

void ActorTracker::Initialize() {
  _actorData.clear();
  for (const Ref<ActorController>& actor : SessionController::Actors()) _actorData.push_back({.actor = actor});
  UpdateData();
}

void ActorTracker::UpdateData() {
  constexpr float kInterval = 3;
  const float now = foundation::GameEngineUtility::CTime();
  // `_lastUpdateTime` begins at the lowest float, so the first call gets through at any game time.
  if (now - _lastUpdateTime < kInterval) return;
  _lastUpdateTime = now;

  // All lists are emptied before any is filled, because a comparison writes into the tables of
  // both sides.
  for (Table& table : _actorData) {
    if (table.actor->IsDefeated()) continue;
    for (std::vector<TrackData>& list : table.lists) list.clear();
  }
  for (auto table = _actorData.begin(); table != _actorData.end(); ++table) {
    if (table->actor->IsDefeated()) continue;
    // Starting behind `table` measures each pair once. East is tried only if the walls do not
    // overlap on the north-south axis, so a pair is never listed on both.
    for (auto target = table + 1; target != _actorData.end(); ++target) {
      if (!target->actor->IsDefeated() && !CheckDirection(*table, *target, North)) {
        CheckDirection(*table, *target, East);
      }
    }
    FindAreas(*table);
  }
}

bool ActorTracker::CheckDirection(Table& table, Table& target, CardinalDirection direction) {
  const std::optional<TrackData> found = NearerOnAxis(direction, [&](CardinalDirection side) {
    // Compares walls that face each other. With the table's walls at -5 and 5 on the axis and the
    // target's at 15 and 25, one way gives 15 - 5 = 10 and the other 25 + 5 = 30, so the nearer
    // result also names the right wall.
    return Front(*table.actor, side).DistanceTo(Front(*target.actor, Opposite(side)));
  });
  if (!found) return false;
  table.Record({.actor = target.actor, .distance = found->distance, .direction = found->direction});
  target.Record({.actor = table.actor, .distance = found->distance, .direction = Opposite(found->direction)});
  return true;
}

bool ActorTracker::CheckDirection(Table& table, AreaBehaviour& area, CardinalDirection direction) {
  const std::optional<TrackData> found =
      NearerOnAxis(direction, [&](CardinalDirection side) { return Front(*table.actor, side).DistanceTo(area); });
  if (found) table.Record({.area = area, .distance = found->distance, .direction = found->direction});
  return found.has_value();
}

void ActorTracker::FindAreas(Table& table) {
  for (const Ref<AreaBehaviour>& area : SessionController::Areas()) {
    if (IsWorthTaking(*area, *table.actor) && !CheckDirection(table, *area, North)) CheckDirection(table, *area, East);
  }
  // The rays find those that only reach into a wall's path.
  for (const CardinalDirection axis : kAxes) {
    FindAreasByRaycast(table, axis);
    FindAreasByRaycast(table, Opposite(axis));
  }
}

// Casts from both corners of the wall. The check against the table keeps out areas that the
// geometry found, and the second corner's hit on an area that the first has just recorded.
void ActorTracker::FindAreasByRaycast(Table& table, CardinalDirection direction) {
  for (const Ref<WallSection>& corner : table.actor->WallController()->GetCorners(direction)) {
    const Ray ray{corner->Object().Position(), V3(direction)};
    const auto hit = Physics::Raycast(ray, SessionController::Map().Size().x, LayerMask::Of({"Area"}));
    const Ref<AreaBehaviour> area = hit ? hit->collider->Object().Get<AreaBehaviour>() : nullptr;
    if (hit && area && IsWorthTaking(*area, *table.actor) && !table.Lists(*area)) {
      table.Record({.area = area, .distance = hit->distance, .direction = direction});
    }
  }
}

// The first match in a sorted list is its nearest, so comparing one entry per list is enough. On a
// tie the earlier list wins, in the order of `kListOrder`. A side without a table gives nothing.
template <class Test>
std::optional<TrackData> ActorTracker::Closest(const ActorController& actor, Test matches) const {
  std::optional<TrackData> best;
  for (const Table& table : _actorData) {
    if (table.actor.Get() != &actor) continue;
    for (const std::vector<TrackData>& list : table.lists) {
      const auto first = std::ranges::find_if(list, matches);
      if (first != list.end() && (!best || first->distance < best->distance)) best = *first;
    }
  }
  return best;
}

TrackData ActorTracker::GetClosestActor(const ActorController& actor) const {
  return Closest(actor, [](const TrackData& entry) { return !entry.area; }).value_or(TrackData::Dummy());
}

TrackData ActorTracker::GetClosestArea(const ActorController& actor) const {
  return Closest(actor, [](const TrackData& entry) { return !entry.actor; }).value_or(TrackData::Dummy());
}

TrackData ActorTracker::GetClosestActorByDirection(const ActorController& actor, CardinalDirection direction) const {
  const auto isSideThere = [direction](const TrackData& entry) { return !entry.area && entry.direction == direction; };
  // With no side there the distance is 0, where the other two queries give the largest float, so
  // the empty `actor` is what tells this case.
  return Closest(actor, isSideThere).value_or(TrackData{.distance = 0, .direction = {}});
}

}  // namespace battle
