/*
 * Turns the touches of each fixed update into movement of the view: one finger pans, and two zoom
 * and then twist it about the first finger's point on the ground. Screen points are cast onto a
 * plane that is set when the session starts, and panning is held to a box taken from the map. The
 * enabled, locked and multi-touch flags live in per-class state, so the static calls need no
 * instance. ResetPosition reaches the instance through an event, once the gate is open.
 */
#include "battle/camera/in_game_camera.h"

#include <cmath>
#include <span>

#include "battle/camera/camera_controller.h"
#include "battle/session/session_controller.h"
#include "battle/sides/player_controller.h"
#include "engine/core/callback.h"
#include "engine/core/class_state.h"
#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace battle {
namespace {

/// How far the view may go beyond the map's edge, and above its top.
constexpr float kSideMargin = 10;
constexpr float kTopMargin = 15;
/// Fingers that spread by more than this in one frame have jumped.
constexpr float kLargestPinchRatio = 2;

struct State {
  Event<> resetPosition;
  bool isEnabled = false;
  bool isLocked = false;
  bool hasMultiTouch = false;
};

bool PlayerCarriesUnits() {
  const Ref<PlayerController> player = SessionController::Player();
  return player && player->HasCollectedUnits();
}

}  // namespace

void InGameCamera::Enable() { ClassState<State>().isEnabled = true; }

void InGameCamera::Disable() { ClassState<State>().isEnabled = false; }

bool InGameCamera::IsLocked() { return ClassState<State>().isLocked; }

void InGameCamera::SetLocked(bool locked) { ClassState<State>().isLocked = locked; }

bool InGameCamera::IsEnabled() { return ClassState<State>().isEnabled && !IsLocked(); }

bool InGameCamera::HasMultiTouch() { return ClassState<State>().hasMultiTouch; }

void InGameCamera::SetHasMultiTouch(bool hasMultiTouch) { ClassState<State>().hasMultiTouch = hasMultiTouch; }

void InGameCamera::ResetPosition() {
  DoAfterInitialized({EngineLifetime(), [] { ClassState<State>().resetPosition.Invoke(); }});
}

Vec3 InGameCamera::ClampPosition(Vec3 position) const {
  const Bounds bounds = PanBounds();
  return glm::clamp(position, bounds.min, bounds.max);
}

std::optional<Vec3> InGameCamera::PlanePosition(Vec2 screenPosition) const {
  return _plane.Raycast(CameraController::MainCamera()->ScreenPointToRay(screenPosition));
}

Vec3 InGameCamera::PlanePositionDelta(const Touch& touch) const {
  const std::optional<Stroke> stroke = touch.phase == TouchPhase::Moved ? StrokeOf(touch) : std::nullopt;
  // A finger that did not move, or that misses the ground plane, gives a zero delta, so the view
  // stays where it is.
  if (!stroke) return {};
  // The view goes along with units that are carried, so that they can be taken beyond the screen's edge.
  return PlayerCarriesUnits() ? stroke->now - stroke->before : stroke->before - stroke->now;
}

void InGameCamera::Awake() {
  State& state = ClassState<State>();
  state.resetPosition.Add(this, &InGameCamera::ResetPositionInternal);
  SessionController::SessionStarted().Add(this, &InGameCamera::OnSessionStarted);
  // Calls of ResetPosition that have waited run from here on, so the event must have its listener
  // by now.
  OpenGate();
}

void InGameCamera::OnDisable() {
  BaseGameBehaviour::OnDisable();
  SetHasMultiTouch(false);  // Nobody would see the fingers lift.
}

void InGameCamera::OnFixedUpdate() {
  const std::span<const Touch> touches = Input::Touches();
  // Cleared ahead of the early returns, so that the flag drops even while the camera is disabled
  // or locked.
  if (touches.size() < 2) SetHasMultiTouch(false);
  if (!IsEnabled() || touches.empty()) return;
  if (touches.size() == 1) return Pan(touches[0]);
  if (PlayerCarriesUnits()) return;
  SetHasMultiTouch(true);
  Pinch(touches[0], touches[1]);
}

void InGameCamera::OnSessionStarted() {
  const SceneObject& side = SessionController::Player()->Object();
  // The ground is taken as flat, through the position of the player's side, so the rays ignore any
  // relief of the map.
  _plane = {.point = side.Position(), .normal = side.Up()};
}

void InGameCamera::ResetPositionInternal() {
  const SceneObject& camera = CameraController::MainCamera()->Object();
  Object().SetPosition(camera.Position());
  Object().SetRotation(camera.Rotation());
}

Bounds InGameCamera::PanBounds() const {
  const MapData& map = SessionController::Map();
  const Vec3 reach = map.HalfSize() + kSideMargin;
  // The box is centred on the origin in x and z: a half size of 100 with the margin of 10 lets the
  // view go from -110 to 110. The height runs from the configured lower bound to the map's height
  // plus 15.
  return {.min = {-reach.x, _fields.cameraLowerHeightBound, -reach.z},
          .max = {reach.x, map.Size().y + kTopMargin, reach.z}};
}

std::optional<InGameCamera::Stroke> InGameCamera::StrokeOf(const Touch& touch) const {
  // Taking off the delta gives the earlier screen point. Both points are cast with the camera's
  // present pose, so their difference is the finger's movement alone.
  const std::optional<Vec3> before = PlanePosition(touch.position - touch.delta);
  const std::optional<Vec3> now = PlanePosition(touch.position);
  if (!before || !now) return std::nullopt;
  return Stroke{*before, *now};
}

void InGameCamera::Pan(const Touch& touch) {
  const Vec3 from = Object().Position();
  const float divisor = PlayerCarriesUnits() ? _fields.decreaseCarryPanSpeed : _fields.decreaseCameraPanSpeed;
  const Vec3 to = from + PlanePositionDelta(touch) / divisor;
  // A pinch or another view may have left it outside the box. From there it can only come closer, and never jumps.
  const Vec3 allowed = ClampPosition(to);
  // Keeps each axis between from and to. With x at 130 and the edge at 110, a pan to 125 is
  // allowed in full, while a pan to 135 leaves x at 130.
  Object().SetPosition(glm::clamp(allowed, glm::min(from, to), glm::max(from, to)));
}

void InGameCamera::Pinch(const Touch& firstTouch, const Touch& secondTouch) {
  const std::optional<Stroke> first = StrokeOf(firstTouch);
  const std::optional<Stroke> second = StrokeOf(secondTouch);
  if (!first || !second) return;
  const Vec3 span = second->now - first->now;
  const Vec3 spanBefore = second->before - first->before;
  const float ratio = glm::length(span) / glm::length(spanBefore);
  // An earlier span of zero makes the ratio infinite or NaN, and fingers that meet make it 0, by
  // which Zoom would divide.
  if (!std::isfinite(ratio) || ratio == 0 || ratio > kLargestPinchRatio) return;
  Zoom(first->now, ratio);
  // The view turns from the new span back to the old one, against the fingers, so that the ground
  // seems to turn with them.
  if (second->now != second->before) Twist(first->now, _plane.SignedAngle(span, spanBefore));
}

void InGameCamera::Zoom(Vec3 center, float ratio) {
  // Divides the view's offset from the centre by the ratio. Fingers that spread to twice their
  // distance give 2, and a view 40 above the ground comes down to 20.
  const Vec3 position = center + (Object().Position() - center) / ratio;
  const Bounds bounds = PanBounds();
  // Only the height is checked, and a step that would leave its range is dropped whole, not cut
  // short. Sideways the view may leave the box.
  if (position.y >= bounds.min.y && position.y <= bounds.max.y) Object().SetPosition(position);
}

void InGameCamera::Twist(Vec3 center, float degrees) {
  const Quat turn = AngleAxis(degrees, _plane.normal);
  // Position and rotation take the same turn, so that the centre keeps its place on the screen.
  // Normalizing keeps rounding errors from building up in the rotation over many frames.
  Object().SetPosition(center + turn * (Object().Position() - center));
  Object().SetRotation(glm::normalize(turn * Object().Rotation()));
}

}  // namespace battle
