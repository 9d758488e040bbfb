/*
 * Plays a single drag gesture against a wall and reports whether it worked. The target is fixed on
 * the screen before the finger goes down, so a wall or view that moves during the stroke can make
 * it miss.
 */
#include "playtest/aim.h"

#include <algorithm>

#include "battle/session/session_controller.h"
#include "battle/sides/player_controller.h"
#include "battle/units/pusher_behaviour.h"
#include "playtest/gestures.h"

namespace playtest {

using battle::SessionController;

Vec3 FaceOf(const battle::CityWall& wall) {
  // Half the height that a wall is drawn.
  constexpr float kFaceHeight = 0.8f;
  return wall.Center() + kUp * kFaceHeight;
}

bool CarryStraightAt(Playtest& test, const Ref<battle::CityWall>& wall, float pixelsPerSecond) {
  constexpr float kGrabSeconds = 0.1f;
  constexpr float kLandingSeconds = 1.5f;
  test.AwaitNextGesture();
  // Measured only after the wait for the gesture, as the wall may move in the meantime.
  const Vec2 target = OnScreen(FaceOf(*wall));
  Units units;
  for (const Ref<battle::UnitBehaviour>& unit : SessionController::Player()->OwnedUnits()) {
    // The same raised point serves for the view test, the distance and the press, so the unit
    // chosen can be touched there.
    if (unit.As<battle::PusherBehaviour>() && !unit->Collected() && IsInView(unit->Position() + kUp)) {
      units.push_back(unit);
    }
  }
  if (units.empty()) throw Stuck("No unit of the player's is in view.");
  const Ref<battle::UnitBehaviour> unit = *std::ranges::max_element(
      units, {},
      [&](const Ref<battle::UnitBehaviour>& each) { return glm::distance(OnScreen(each->Position() + kUp), target); });
  test.Finger().Press(OnScreen(unit->Position() + kUp));
  test.Wait(kGrabSeconds);
  // Without this check, a press that missed would look like a carry that failed.
  if (!unit->Collected()) throw Stuck("The press took no unit.");
  test.Finger().Slide(target, pixelsPerSecond);
  test.Finger().Release();
  // The unit needs time to join the wall before the pushers are counted.
  test.Wait(kLandingSeconds);
  return std::ranges::count(wall->Pushers(), unit.As<battle::PusherBehaviour>()) > 0;
}

}  // namespace playtest
