/*
 * Turns the state of the battle into wishes for push power at each wall and for a push at the
 * castle. Goals are expressed as routes, the distances that walls still have to go, and the
 * shortest route wins. PlanWalls feeds them to a Budget in order of urgency; since that pays
 * whoever asks first, the order of its calls is the priority. SideToPushCastleAt uses the same
 * fronts and attack route, so castle and walls follow one plan.
 */
#include "playtest/battle_plan.h"

#include <algorithm>
#include <limits>

#include "battle/areas/area_behaviour.h"
#include "battle/session/scoreboard.h"
#include "battle/session/session_controller.h"
#include "battle/sides/player_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/units/pusher_behaviour.h"
#include "engine/scene/scene.h"
#include "game_data/game_config.h"

namespace playtest {
namespace {

using namespace battle;

constexpr float kEverything = std::numeric_limits<float>::max();

const ActorController& Player() { return *SessionController::Player(); }

std::span<const Ref<CityWall>> OwnWalls() { return Player().WallController()->Walls(); }

Ref<CityWall> WallOf(const ActorController& side, CardinalDirection direction) {
  return side.WallController()->GetWallByDirection(direction);
}

/// How far the wall would have to go to reach the point; negative once it is past.
float WayTo(const CityWall& wall, Vec3 point) { return glm::dot(point - wall.Center(), wall.PushDirection()); }

/// More than this makes a free wall no faster.
float FullPower(const CityWall& wall) { return wall.Length() * game_data::GameConfig::MaxWallSpeed(); }

/// How far each wall has to go for some purpose.
struct Route {
  struct Leg {
    Ref<CityWall> wall;
    float way = 0;
  };

  void Add(Ref<CityWall> wall, float way) {
    // A wall that is already far enough needs no leg, and must not shorten the route with a
    // negative way.
    if (way <= 0) return;
    legs.push_back({wall, way});
    length += way;
  }

  std::vector<Leg> legs;
  float length = 0;
};

Route RouteRound(const AreaBehaviour& area) {
  constexpr float kMargin = 0.2f;
  Route route;
  for (const Ref<CityWall>& wall : OwnWalls()) {
    // The wall must pass the area's far edge. One that is 5 short of the centre, with a radius of
    // 3, goes 5 + 3 + 0.2 = 8.2; one that is 10 past it gets -6.8 and is dropped.
    route.Add(wall, WayTo(*wall, area.Object().Position()) + area.CaptureRadius() + kMargin);
  }
  return route;
}

/// To the nearest area that no fight stands in the way of, if that is near enough to be worth the time.
Route RouteToArea() {
  constexpr float kLongestDetour = 13;
  // The limit doubles as the first length to beat; if no area does, the route has no legs and
  // Follow grants nothing.
  Route best{.legs = {}, .length = kLongestDetour};
  for (const Ref<AreaBehaviour>& area : SessionController::Areas()) {
    if (!area->CanBeCaptured() || area->IsCaptured()) continue;
    Route route = RouteRound(*area);
    const bool isOpen = std::ranges::none_of(route.legs, [](const auto& leg) { return leg.wall->InCombat(); });
    if (isOpen && route.length < best.length) best = std::move(route);
  }
  return best;
}

/// First the wall that must widen the ring until it faces the enemy, if any; then the one that attacks.
Route RouteAgainst(const ActorController& enemy, Ref<CityWall> wall) {
  constexpr float kGrip = 2;
  const auto gapTo = [&](const CityWall& own) {
    return WayTo(own, WallOf(enemy, Opposite(own.CardinalDirection()))->Center());
  };
  // More than 2 past the enemy wall that should face it, this wall cannot meet it. The huge length
  // keeps such a route from being chosen.
  if (gapTo(*wall) < -kGrip) return {.legs = {}, .length = kEverything};
  Route route;
  for (const Ref<CityWall>& flank : OwnWalls()) {
    // A flank must overlap the enemy by 2: one that ends 3 short goes 5, one that is 4 past goes
    // nowhere. Once the attacker is fighting, no widening is needed.
    if (flank->Direction() != wall->Direction() && !wall->InCombat()) route.Add(flank, gapTo(*flank) + kGrip);
  }
  // Added last, because SideToPushCastleAt reads the attacker from the last leg.
  route.Add(wall, WayTo(*wall, enemy.Castle()->Object().Position()));
  return route;
}

Route RouteToVictory() {
  // A fight that has begun is not given up lightly for another.
  constexpr float kFightBonus = 10;
  Route best{.legs = {}, .length = kEverything};
  for (const Ref<ActorController>& enemy : SessionController::ActiveAiActors()) {
    for (const Ref<CityWall>& wall : OwnWalls()) {
      Route route = RouteAgainst(*enemy, wall);
      // A fight 25 from the castle counts as 15 and beats a free attack of 18. An impossible route
      // stays impossible, as taking 10 from the largest float changes nothing.
      if (wall->InCombat()) route.length -= kFightBonus;
      if (route.length < best.length) best = std::move(route);
    }
  }
  return best;
}

bool IsAboutToTimeOut() {
  constexpr float kLastSeconds = 50;
  return Scene::Find<SessionController>()->DefeatTime() < kLastSeconds &&
         SessionController::Scoreboard().Loser()->IsPlayer();
}

/// Whether neither a wall nor an area would stop it at once.
bool CanCastleGo(CardinalDirection direction) {
  constexpr float kLookAhead = 3;
  constexpr float kCastleReach = 3.3f;
  const Vec3 ahead = Player().Castle()->Object().Position() + V3(direction) * kLookAhead;
  const auto isInTheWay = [ahead](const Ref<AreaBehaviour>& area) {
    const Vec3 apart = glm::abs(area->Object().Position() - ahead);
    // Treats the area as a square and ignores height: with a radius of 2, a centre 5 away in x and
    // 1 in z is in the way, as 5 < 5.3.
    return std::max(apart.x, apart.z) < area->CaptureRadius() + kCastleReach;
  };
  return Player().Castle()->IsInsideWalls(V3(direction) * kLookAhead) &&
         std::ranges::none_of(SessionController::Areas(), isInTheWay);
}

/// Hands the player's push power out to whoever asks first.
class Budget {
 public:
  Budget() {
    for (const Ref<UnitBehaviour>& unit : Player().OwnedUnits()) {
      if (unit.As<PusherBehaviour>()) _left += std::max(unit->Power(), 0.0f);
    }
  }

  /// Raises the wall's share to `power`, as far as that is left.
  void Grant(Ref<CityWall> wall, float power) {
    auto posting = std::ranges::find(_postings, wall, &Posting::wall);
    if (posting == _postings.end()) posting = _postings.insert(posting, {wall});
    // Raises to the level asked for, not by it: a wall with 4 that asks for 6 takes 2, and one
    // that asks for 3 takes none. What is left never falls below zero.
    const float more = wall->IsMaxPos() ? 0 : std::clamp(power - posting->power, 0.0f, _left);
    posting->power += more;
    _left -= more;
  }

  void Follow(const Route& route) {
    // A fighting wall takes all that is left, so legs after it get nothing.
    for (const auto& [wall, way] : route.legs) Grant(wall, wall->InCombat() ? kEverything : FullPower(*wall));
  }

  void Spread() {
    // Asking for 0 still creates a posting, so every own wall ends up in the plan.
    for (const Ref<CityWall>& wall : OwnWalls()) Grant(wall, wall->InCombat() ? 0 : FullPower(*wall));
  }

  const std::vector<Posting>& Postings() const { return _postings; }

 private:
  std::vector<Posting> _postings;
  float _left = 0;
};

}  // namespace

float RoomBehind(const CityWall& wall) {
  // The castle lies behind the wall's push direction, so the way to it is negative and is turned
  // round.
  return -WayTo(wall, SessionController::GetActorById(wall.OwnerId())->Castle()->Object().Position());
}

std::vector<Front> Fronts() {
  constexpr float kTouching = 2;
  std::vector<Front> fronts;
  for (const Ref<CityWall>& wall : OwnWalls()) {
    for (const Ref<ActorController>& enemy : SessionController::ActiveAiActors()) {
      const Ref<CityWall> other = WallOf(*enemy, Opposite(wall->CardinalDirection()));
      // Being in combat does not tell with whom; only the distance shows that these two are locked
      // together.
      if (wall->InCombat() && other->InCombat() && wall->GetDistance(*other) < kTouching) {
        fronts.push_back({wall, other});
      }
    }
  }
  std::ranges::stable_sort(fronts, {}, [](const Front& front) { return RoomBehind(*front.wall); });
  return fronts;
}

std::vector<Posting> PlanWalls() {
  constexpr float kSafeRoom = 16;
  Budget budget;
  for (const auto& [wall, enemyWall] : Fronts()) {
    // Matches the attacker's power and no more, leaving the rest for the goals below.
    if (RoomBehind(*wall) < kSafeRoom) budget.Grant(wall, enemyWall->PusherPower());
  }
  if (IsAboutToTimeOut()) budget.Spread();
  budget.Follow(RouteToArea());
  budget.Follow(RouteToVictory());
  budget.Spread();
  return budget.Postings();
}

std::optional<CardinalDirection> SideToPushCastleAt() {
  constexpr float kTooNear = 11;
  constexpr float kTooFar = 26;
  for (const Front& front : Fronts()) {
    const CardinalDirection side = front.wall->CardinalDirection();
    // The castle moves away from the side it is pushed at, so the way opposite must be free.
    if (front.wall->Motion() < 0 && RoomBehind(*front.wall) < kTooNear && CanCastleGo(Opposite(side))) return side;
  }
  const Route attack = RouteToVictory();
  if (attack.legs.empty()) return {};
  const CityWall& spearhead = *attack.legs.back().wall;
  // The castle follows only when the attack is at least 26 ahead of it and the way there is free.
  if (RoomBehind(spearhead) < kTooFar || !CanCastleGo(spearhead.CardinalDirection())) return {};
  return Opposite(spearhead.CardinalDirection());
}

}  // namespace playtest
