/*
 * Plays one gesture per call of `Act`: a random pause, then the first of three moves that applies,
 * namely turning the view back to the castle, tapping a crate, or carrying idle units to a wall of
 * the player's ring. Each move is chosen by what projects onto the screen at that moment, so the
 * view has to be put right before the others are tried. The helpers read the running session's
 * static state and expect a player with a castle. Between calls, the class itself remembers just
 * the crates and when it first saw them.
 */
#include "playtest/novice.h"

#include <algorithm>
#include <array>
#include <limits>

#include "battle/areas/area_behaviour.h"
#include "battle/session/session_controller.h"
#include "battle/sides/player_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/units/pusher_behaviour.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "playtest/aim.h"
#include "playtest/gestures.h"

namespace playtest {
namespace {

using battle::CityWall;
using battle::SessionController;
using battle::UnitBehaviour;

constexpr float kPixelsPerSecond = 400;

const battle::ActorController& Player() { return *SessionController::Player(); }

Vec3 CastlePosition() { return Player().Castle()->Object().Position(); }

// Height is multiplied away, so walls are compared by distance on the ground alone. The result is
// dereferenced at once, so the ring must have at least one wall.
Ref<CityWall> NearestWallTo(Vec3 point) {
  const auto walls = Player().WallController()->Walls();
  return *std::ranges::min_element(walls, {}, [&](const Ref<CityWall>& wall) {
    return glm::distance(wall->Center() * Vec3(1, 0, 1), point * Vec3(1, 0, 1));
  });
}

/// The nearest area in sight that is still to be taken.
std::optional<Vec3> AreaInSight() {
  std::optional<Vec3> nearest;
  float nearestDistance = std::numeric_limits<float>::max();
  for (const Ref<battle::AreaBehaviour>& area : SessionController::Areas()) {
    const Vec3 place = area->Object().Position();
    if (!area->CanBeCaptured() || area->OwnerId() == battle::kPlayerId || !IsInView(place)) continue;
    // Nearness is measured from the castle, not from the units or the middle of the screen. Of two
    // areas equally far away, the first stays.
    if (const float distance = glm::distance(place, CastlePosition()); distance < nearestDistance) {
      nearest = place;
      nearestDistance = distance;
    }
  }
  return nearest;
}

/// The wall that faces the nearest opponent who still stands. It was seen on the way in, above the whole map.
Ref<CityWall> WallFacingNearestOpponent() {
  const std::vector<Ref<battle::ActorController>> opponents = SessionController::ActiveAiActors();
  const Ref<battle::ActorController> opponent =
      *std::ranges::min_element(opponents, {}, [](const Ref<battle::ActorController>& side) {
        return glm::distance(side->Castle()->Object().Position(), CastlePosition());
      });
  const Vec3 way = opponent->Castle()->Object().Position() - CastlePosition();
  const auto walls = Player().WallController()->Walls();
  // The wall whose push direction agrees best with the way to the opponent wins. With a way of
  // (10, 0, 0), a wall pushing along (1, 0, 0) scores 10, one pushing along (0, 0, 1) scores 0 and
  // the one at the back scores -10. The way needs no normalizing, since its length scales all
  // scores alike.
  return *std::ranges::max_element(walls, {},
                                   [&](const Ref<CityWall>& wall) { return glm::dot(wall->PushDirection(), way); });
}

// The same raised point that `IdleUnitsInSight` tests for being in view, so a unit counted as
// visible is also touched where it was tested.
Vec2 SeenAt(const Ref<UnitBehaviour>& unit) { return OnScreen(unit->Position() + kUp); }

/// A finger goes no further than the screen's edge.
Vec2 OnTheGlass(Vec2 pixel) { return glm::clamp(pixel, Vec2(0), Camera::Main()->PixelSize() - 1.0f); }

/// Own units that stand about in sight: not carried, not falling, and not at work on a wall.
Units IdleUnitsInSight() {
  Units units;
  for (const Ref<UnitBehaviour>& unit : Player().OwnedUnits()) {
    const auto pusher = unit.As<battle::PusherBehaviour>();
    // The last test concerns pushers alone: for another kind of unit the cast gives null, and it
    // counts as idle.
    if (unit->Collected() || unit->HasDied() || (pusher && !pusher->IsFree())) continue;
    if (IsInView(unit->Position() + kUp)) units.push_back(unit);
  }
  return units;
}

}  // namespace

void Novice::Act(Playtest& test) {
  Think(test);
  // Asked after the pause, because thinking runs frames and the battle may end in them.
  if (!SessionController::IsRunning()) return;
  // Each move returns true if it was made, which stops the chain, so a call makes one move at
  // most.
  if (!BringCastleBack(test) && !OpenCrate(test)) Carry(test);
}

void Novice::Think(Playtest& test) {
  constexpr float kShortestThought = 1.5f;
  constexpr float kLongestThought = 3;
  test.Wait(_random.Range(kShortestThought, kLongestThought));
}

Ref<CityWall> Novice::Target() const {
  if (const std::optional<Vec3> area = AreaInSight()) return NearestWallTo(*area);
  return WallFacingNearestOpponent();
}

bool Novice::BringCastleBack(Playtest& test) {
  // Its yard too, where new units come out.
  constexpr float kYard = 6;
  const Vec3 castle = CastlePosition();
  // Four points, 6 units ahead, behind and to either side, must all be in view. One that is off
  // the screen is enough to move the camera.
  const bool isInView = std::ranges::all_of(std::array{kForward, kRight, -kForward, -kRight},
                                            [&](Vec3 way) { return IsInView(castle + way * kYard); });
  if (isInView) return false;
  LookAt(test, castle);
  return true;
}

bool Novice::OpenCrate(Playtest& test) {
  constexpr double kNoticeSeconds = 1;
  std::erase_if(_crates, [](const auto& crate) { return !crate.first; });
  for (const Ref<battle::LootBoxBehaviour>& crate : Scene::FindAll<battle::LootBoxBehaviour>()) {
    const Vec3 lid = crate->Object().Position() + kUp;
    if (!IsInView(lid)) continue;
    const auto seen = std::ranges::find_if(_crates, [&](const auto& known) { return known.first == crate; });
    if (seen == _crates.end()) {
      // The first sight only notes the time. A crate first seen at 12.0 s is tapped by a look at
      // 13.0 s or later, which takes another call of `Act`.
      _crates.emplace_back(crate, test.Seconds());
    } else if (test.Seconds() - seen->second >= kNoticeSeconds) {
      test.AwaitNextGesture();
      // Projected after the wait, so that the tap goes by the view as it is now.
      test.Finger().Tap(OnScreen(lid));
      return true;
    }
  }
  return false;
}

bool Novice::Carry(Playtest& test) {
  constexpr float kSweepPixels = 120;
  constexpr float kGrabSeconds = 0.1f;
  constexpr float kLookAgainSeconds = 0.4f;
  Units units = IdleUnitsInSight();
  if (units.empty()) return false;
  test.AwaitNextGesture();
  const Ref<UnitBehaviour> first = units[_random.Range(0, static_cast<int>(units.size()))];
  const Vec2 start = SeenAt(first);
  // The first unit is already under the finger. Others join the sweep only if they were within 120
  // pixels of it.
  std::erase_if(units, [&](const Ref<UnitBehaviour>& unit) {
    return unit == first || glm::distance(SeenAt(unit), start) > kSweepPixels;
  });
  test.Finger().Press(start);
  test.Wait(kGrabSeconds);
  while (!units.empty()) {
    // Goes to whichever unit is nearest to the finger now, measured anew for each leg because
    // units move meanwhile. From x = 100, a unit at 130 is swept before one at 180.
    const auto next = std::ranges::min_element(units, {}, [&](const Ref<UnitBehaviour>& unit) {
      return glm::distance(SeenAt(unit), test.Finger().Position());
    });
    if (*next) test.Finger().Slide(SeenAt(*next), kPixelsPerSecond);
    units.erase(next);
  }
  const Ref<CityWall> wall = Target();
  // If the first slide reports false, the wall is projected again and the finger slides once more.
  // The second result is ignored: the units are let go wherever the finger is by then.
  if (!test.Finger().Slide(OnTheGlass(OnScreen(FaceOf(*wall))), kPixelsPerSecond, kLookAgainSeconds)) {
    test.Finger().Slide(OnTheGlass(OnScreen(FaceOf(*wall))), kPixelsPerSecond);
  }
  test.Finger().Release();
  return true;
}

}  // namespace playtest
