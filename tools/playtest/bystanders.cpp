#include "playtest/bystanders.h"

#include <algorithm>

#include "battle/hands/figure_reach.h"
#include "battle/hands/player_collect_controller.h"
#include "battle/session/session_controller.h"
#include "battle/sides/player_controller.h"
#include "battle/units/archer_behaviour.h"
#include "battle/units/pusher_behaviour.h"
#include "engine/render/camera.h"

namespace playtest {
namespace {

using battle::UnitBehaviour;

/// Pixels kept beyond the finger's width: figures walk and walls move while the finger does.
constexpr float kCaution = 8;

float FingerWidth() {
  return battle::SessionController::Player()->Collector().As<battle::PlayerCollectController>()->FingerReach();
}

bool IsOnTheGround(const Ref<UnitBehaviour>& unit) { return unit && unit->IsAlive() && !unit->Collected(); }

/// Pushing or on the way to a wall, or shooting: the others may come along.
bool IsAtWork(const UnitBehaviour& unit) {
  if (const auto* pusher = dynamic_cast<const battle::PusherBehaviour*>(&unit)) return !pusher->IsFree();
  const auto* archer = dynamic_cast<const battle::ArcherBehaviour*>(&unit);
  return archer && archer->IsAttacking();
}

float GapTo(const UnitBehaviour& unit, Vec2 from, Vec2 to) {
  return battle::GapOnScreen(unit, *Camera::Main(), {.from = from, .to = to}).pixels;
}

}  // namespace

Vec3 MiddleOf(const UnitBehaviour& unit) { return unit.Position() + kUp * (unit.Collider().Height() / 2); }

Bystanders::Bystanders(const Units& group) {
  for (const Ref<UnitBehaviour>& unit : battle::SessionController::Player()->OwnedUnits()) {
    if (!IsOnTheGround(unit) || std::ranges::find(group, unit) != group.end()) continue;
    _units.push_back(unit);
    if (IsAtWork(*unit)) _atWork.push_back(unit);
  }
}

bool Bystanders::MayPressOn(const UnitBehaviour& unit) const {
  const Vec2 press = OnScreen(MiddleOf(unit));
  // Of another kind, one that the finger does not cover is taken after the pressed unit, and so not at all.
  return MayStroke(press, press, unit.UnitType()) && std::ranges::all_of(_units, [&](const Ref<UnitBehaviour>& other) {
           return !IsOnTheGround(other) || GapTo(*other, press, press) > 0;
         });
}

bool Bystanders::MayStroke(Vec2 from, Vec2 to, game_data::UnitTypes kind) const {
  const float reach = FingerWidth() + kCaution;
  return std::ranges::all_of(_atWork, [&](const Ref<UnitBehaviour>& other) {
    return !IsOnTheGround(other) || other->UnitType() != kind || GapTo(*other, from, to) > reach;
  });
}

}  // namespace playtest
