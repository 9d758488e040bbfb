/*
 * Turns places in the battle into the screen points that hints show. Each point goes through
 * `ScreenPointOf`, which projects with the main camera at the moment of the call, so a result
 * holds only for the current view. Pick-up points start from a unit or the player's hand, while
 * drop points start from where units should land and work back to the finger.
 */
#include "app_shell/tutorial/aiming.h"

#include <ranges>

#include "app_shell/tutorial/scripted_units.h"
#include "battle/camera/camera_controller.h"
#include "battle/hands/unit_collect_controller.h"
#include "battle/sides/actor_controller.h"
#include "battle/territory/castle_wall.h"
#include "battle/territory/city_wall.h"
#include "battle/units/unit_behaviour.h"

namespace app_shell {
namespace {

using battle::UnitBehaviour;

/// A hand that points there hangs below the figure, which stays in sight. It is low enough on the body to catch it.
constexpr float kPressHeight = 0.3f;
/// How far from what they are to push units are best dropped.
constexpr float kDropGap = 1.7f;

// Takes the hand's own offset from collect point to drop point off the landing place. If units
// drop 2 units ahead of where they are collected, a landing at 10 along that line puts the finger
// at 8.
Vec2 FingerFor(const battle::ActorController& player, Vec3 landing) {
  const battle::UnitCollectController& hand = *player.Collector();
  return ScreenPointOf(landing - (hand.DropPoint() - hand.CollectPoint()));
}

/// The first that is not yet where it could push, or else the first.
Ref<UnitBehaviour> PusherToCarry(const battle::ActorController& player, auto units) {
  // Kept as the fallback for when every pusher already has something to push. It stays empty if
  // there is no pusher at all, which the caller has to check.
  Ref<UnitBehaviour> first;
  for (const Ref<UnitBehaviour>& unit : units) {
    if (!IsPusher(*unit)) continue;
    if (!player.GetNearestPushable(unit->Position())) return unit;
    if (!first) first = unit;
  }
  return first;
}

// `member` must be one of `units`: at distance 0 it counts itself, which keeps the division from
// being by zero.
Vec3 MiddleOfCrowd(std::span<const Ref<UnitBehaviour>> units, const UnitBehaviour& member) {
  constexpr float kCrowdRadius = 1.8f;
  Vec3 sum{};
  float count = 0;
  for (const Ref<UnitBehaviour>& unit : units) {
    if (glm::distance(unit->Position(), member.Position()) > kCrowdRadius) continue;
    sum += unit->Position();
    ++count;
  }
  return sum / count;
}

}  // namespace

Vec2 ScreenPointOf(Vec3 point) { return Vec2(battle::CameraController::MainCamera()->WorldToScreenPoint(point)); }

Vec2 PickUpPoint(const UnitBehaviour& unit) { return ScreenPointOf(unit.Position() + kUp * kPressHeight); }

Vec2 PickUpPoint(const battle::ActorController& player, bool isLastUnit) {
  const auto units = player.OwnedUnits();
  const Ref<UnitBehaviour> unit =
      isLastUnit ? PusherToCarry(player, units | std::views::reverse) : PusherToCarry(player, units);
  // Without a pusher to carry, the hand's collect point also stands in, so there is a point to aim
  // at in any case.
  if (!unit || !player.Collector()->IsEmpty()) return ScreenPointOf(player.Collector()->CollectPoint());
  return ScreenPointOf(MiddleOfCrowd(units, *unit) + kUp * kPressHeight);
}

Vec3 SpotOn(const battle::CityWall& wall) {
  constexpr float kPastCastle = 4.5f;
  return wall.Object().Position() - wall.Object().Right() * kPastCastle;
}

Vec2 DropPoint(const battle::ActorController& player, const battle::CityWall& wall) {
  return FingerFor(player, SpotOn(wall) - wall.PushDirection() * kDropGap);
}

Vec2 DropPoint(const battle::ActorController& player, const battle::CastleWall& wall) {
  return FingerFor(player, wall.Object().Position() - wall.PushDirection() * kDropGap);
}

bool IsWithinReach(Vec2 screenPoint) {
  constexpr float kEdge = 0.03f;
  // As a share of the screen the margin is the same at any resolution: at 1000 pixels wide, x must
  // lie between 30 and 970.
  const Vec2 share = screenPoint / battle::CameraController::MainCamera()->PixelSize();
  return std::min(share.x, share.y) > kEdge && std::max(share.x, share.y) < 1 - kEdge;
}

}  // namespace app_shell
