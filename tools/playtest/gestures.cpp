/*
 * Turns wishes about the battlefield into finger movements, by projecting between screen pixels
 * and the ground plane at height zero. Panning searches the screen for a drag that starts on free
 * ground, and is repeated until the target is reached or the view stops moving. Taking and
 * dropping units are two halves of one gesture: a sweep that succeeds leaves the finger down, and
 * a drop steers the bunch and lifts it.
 */
#include "playtest/gestures.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "battle/camera/in_game_camera.h"
#include "battle/hands/unit_collect_controller.h"
#include "battle/session/session_controller.h"
#include "battle/sides/player_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "engine/core/plane.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "foundation/input/input_controller.h"
#include "playtest/bystanders.h"

namespace playtest {
namespace {

using battle::InGameCamera;
using battle::SessionController;
using battle::UnitBehaviour;

const battle::UnitCollectController& Hand() { return *SessionController::Player()->Collector(); }

/// The pixels that a thumb reaches comfortably.
Rect Reach() {
  // At 540x960 this spans 21.6 to 518.4 across and 38.4 to 864 in the other direction.
  const Vec2 size = Camera::Main()->PixelSize();
  return {size * Vec2(0.04f, 0.04f), size * Vec2(0.96f, 0.9f)};
}

/// For a pixel of the sky, a point far off.
Vec3 GroundAt(Vec2 pixel) {
  constexpr float kFarOff = 1000;
  const Ray ray = Camera::Main()->ScreenPointToRay(pixel);
  return Plane{.point = {}, .normal = kUp}.Raycast(ray).value_or(ray.origin + ray.direction * kFarOff);
}

bool IsField(Vec2 pixel) {
  const Ref<SceneObject> target = Canvas::PressTargetAt(pixel);
  return Reach().Contains(pixel) && target && target->Get<foundation::InputController>();
}

/// The pixel to which the finger must go from `pixel` for the ground under it to change by `way`, or the last one
/// within reach in that direction.
Vec2 StrokeEnd(Vec2 pixel, Vec3 way) {
  constexpr int kSteps = 24;
  const Vec3 start = GroundAt(pixel);
  // Tries the whole way first, then 23/24 of it and so on, so the first hit is the longest part
  // within reach. The steps are even on the ground, not in pixels. If none fits, the pixel itself
  // comes back: a stroke of no length.
  for (int step = kSteps; step > 0; --step) {
    const Vec3 end = Camera::Main()->WorldToScreenPoint(start + way * (static_cast<float>(step) / kSteps));
    if (end.z > 0 && Reach().Contains(Vec2(end))) return {end};
  }
  return pixel;
}

/// Moves the pressed finger so that it comes to point `way` further along the ground.
void Steer(Playtest& test, Vec3 way) { test.Finger().MoveTo(StrokeEnd(Input::PointerPosition(), way)); }

/// Whether a pan that starts there would leave all of the player's units standing.
bool IsClearOfUnits(Vec3 from) {
  constexpr float kClearance = 3;
  return std::ranges::none_of(SessionController::Player()->OwnedUnits(), [&](const Ref<UnitBehaviour>& unit) {
    return glm::distance(unit->Position(), from) < kClearance;
  });
}

/// The longest drag over free ground that takes the view along `way`.
std::optional<std::pair<Vec2, Vec2>> FindPan(Vec3 way) {
  constexpr int kGrid = 7;
  std::optional<std::pair<Vec2, Vec2>> best;
  float bestLength = 0;
  for (int cell = 0; cell < kGrid * kGrid; ++cell) {
    // Starts lie in the middle of the cells of a 7 by 7 grid over the reachable area: cell 8 is
    // column 1, row 1, and so 1.5/7 of the way along both axes.
    const Vec2 from = Reach().At((Vec2(cell % kGrid, cell / kGrid) + 0.5f) / static_cast<float>(kGrid));
    const Vec2 to = StrokeEnd(from, -way);
    const Vec3 stroke = GroundAt(to) - GroundAt(from);
    // A stroke must beat the best so far by more than one unit of ground, so very short ones are
    // never taken. This stands before the costlier look at units and press targets.
    if (glm::length(stroke) <= bestLength + 1) continue;
    if (!IsClearOfUnits(GroundAt(from)) || !IsField(from)) continue;
    best = {from, to};
    bestLength = glm::length(stroke);
  }
  return best;
}

/// Tells whether the view moved.
bool PanTowards(Playtest& test, Vec3 point) {
  if (!InGameCamera::IsEnabled()) return false;
  test.AwaitNextGesture();
  const Vec3 before = MiddleOfView();
  if (const auto pan = FindPan((point - before) * Vec3(1, 0, 1))) test.Finger().Drag(pan->first, pan->second);
  // Measured, not inferred from the drag: where the view can go no further, this false is what
  // ends the loops in LookAt and BringIntoView.
  return glm::distance(before, MiddleOfView()) > 1;
}

void Carry(Playtest& test, const std::function<Vec3()>& target) {
  constexpr int kCorrections = 4;
  constexpr float kNearEnough = 0.5f;
  constexpr float kAimSeconds = 0.05f;
  // One aim and up to four corrections. The way is measured from where the hand would drop, not
  // from the finger, and the target is asked for again each time because it may move.
  for (int stroke = 0; stroke <= kCorrections && !Hand().IsEmpty(); ++stroke) {
    const Vec3 way = (target() - Hand().DropPoint()) * Vec3(1, 0, 1);
    if (glm::length(way) < kNearEnough) break;
    Steer(test, way);
    test.Wait(kAimSeconds);
  }
  test.Finger().Release();
}

}  // namespace

Vec2 OnScreen(Vec3 point) { return {Camera::Main()->WorldToScreenPoint(point)}; }

Vec3 KeepOf(const battle::ActorController& side) {
  constexpr float kHeight = 3;
  return side.Castle()->Object().Position() + kHeight * kUp;
}

Vec3 MiddleOfView() { return GroundAt(Camera::Main()->PixelSize() / 2.0f); }

bool IsInView(Vec3 point) { return Camera::Main()->WorldToScreenPoint(point).z > 0 && IsField(OnScreen(point)); }

void LookAt(Playtest& test, Vec3 point) {
  constexpr float kNearEnough = 5;
  // The point's height is dropped because the middle of the view lies on the ground: a point 10 up
  // could otherwise never come within 5 of it.
  while (glm::distance(MiddleOfView(), point * Vec3(1, 0, 1)) > kNearEnough && PanTowards(test, point)) {
  }
}

bool BringIntoView(Playtest& test, Vec3 point) {
  while (!IsInView(point)) {
    if (!PanTowards(test, point)) return false;
  }
  return true;
}

bool TapAt(Playtest& test, Vec3 point) {
  if (!BringIntoView(test, point)) return false;
  test.AwaitNextGesture();
  // The game goes on during the wait for the gesture, so something may have covered the point
  // since.
  if (!IsInView(point)) return false;
  test.Finger().Tap(OnScreen(point));
  return true;
}

bool Sweep(Playtest& test, Units units) {
  constexpr float kGrabSeconds = 0.1f;
  const auto isGone = [](const Ref<UnitBehaviour>& unit) { return !unit || unit->HasDied() || unit->Collected(); };
  test.AwaitNextGesture();
  test.WaitUntil("the last drop to end", [] { return !Hand().IsDropping(); });
  // Filtered after both waits, since units may have died or been taken meanwhile. Members that are
  // out of view leave the group here, and so count as bystanders below.
  std::erase_if(units, [&](const auto& unit) { return isGone(unit) || !IsInView(MiddleOf(*unit)); });
  const Bystanders bystanders(units);
  const auto first = std::ranges::find_if(units, [&](const auto& unit) { return bystanders.MayPressOn(*unit); });
  if (first == units.end()) return false;

  test.Finger().Press(OnScreen(MiddleOf(**first)));
  test.Wait(kGrabSeconds);
  const game_data::UnitTypes kind = Hand().CurrentType();
  // Units taken in passing are erased before each choice, and the chosen one right after its
  // stroke. The list shrinks every round, so the loop ends even if a unit escapes the finger.
  for (std::erase_if(units, isGone); !Hand().IsEmpty(); std::erase_if(units, isGone)) {
    const Vec2 finger = test.Finger().Position();
    std::ranges::sort(units, {}, [&](const auto& unit) { return glm::distance(OnScreen(MiddleOf(*unit)), finger); });
    const auto next = std::ranges::find_if(units, [&](const auto& unit) {
      return IsInView(MiddleOf(*unit)) && bystanders.MayStroke(finger, OnScreen(MiddleOf(*unit)), kind);
    });
    if (next == units.end()) break;
    test.Finger().MoveTo(OnScreen(MiddleOf(**next)));
    units.erase(next);
  }
  test.Wait(kGrabSeconds);
  if (Hand().IsEmpty()) test.Finger().Release();
  return test.Finger().IsDown();
}

void DropAt(Playtest& test, Vec3 point) {
  Carry(test, [point] { return point; });
}

void DropAtWall(Playtest& test, Ref<battle::CityWall> wall) {
  constexpr float kInset = 1.6f;
  // Nearer to a corner, the next wall could take the drop.
  constexpr float kCornerClearance = 4.5f;
  const Vec3 along = wall->Object().Right();
  // On a wall 20 long the drop may lie up to 10 - 4.5 = 5.5 from the middle; a wall of 9 or less
  // leaves no room, and gets it at the middle.
  const float room = std::max(0.0f, wall->Length() / 2 - kCornerClearance);
  const float offset = std::clamp(glm::dot(Hand().DropPoint() - wall->Center(), along), -room, room);
  // The offset along the wall is settled once, while the centre is read anew for each correction.
  Carry(test, [=] { return wall->Center() + along * offset - wall->PushDirection() * kInset; });
}

}  // namespace playtest
