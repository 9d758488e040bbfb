#pragma once

#include <optional>

#include "battle/layer.h"
#include "engine/core/plane.h"
#include "engine/input/input.h"
#include "foundation/core/class_ready_gate.h"
#include "foundation/update/base_game_behaviour.h"

namespace battle {

/// The view that the player moves during a battle: one finger pans it over the ground, two zoom and turn it.
/// It sits beside a virtual camera without targets, and must be active when its level wakes.
class InGameCamera final : public foundation::BaseGameBehaviour, public foundation::ClassReadyGate<InGameCamera> {
 public:
  struct Fields {
    /// Divides the pan. At 1 the ground stays under the finger.
    float decreaseCameraPanSpeed = 1;
    /// Divides the pan while units are carried, when the view goes along with them. The carried units move over the
    /// ground by the finger's way and this share of it again, so the larger it is, the nearer to the finger they land.
    float decreaseCarryPanSpeed = 1;
    float cameraLowerHeightBound = 12;
  };

  explicit InGameCamera(Fields fields) : _fields(fields) {}

  // Gestures count only while the camera is enabled and not locked. Both switches outlast the level.

  static void Enable();
  static void Disable();
  static void Lock() { SetLocked(true); }
  static void UnLock() { SetLocked(false); }
  static bool IsLocked();
  static void SetLocked(bool locked);
  /// Enabled, and not locked.
  static bool IsEnabled();

  /// Whether a gesture of two fingers is under way.
  static bool HasMultiTouch();
  static void SetHasMultiTouch(bool hasMultiTouch);

  /// Takes over the main camera's pose, so that a cut to this view does not show.
  static void ResetPosition();

  /// The nearest point of the box that the view is panned in.
  Vec3 ClampPosition(Vec3 position) const;
  /// The ground under a screen point. None above the horizon, or before the battle has started.
  std::optional<Vec3> PlanePosition(Vec2 screenPosition) const;
  /// How far a finger's movement in this frame takes the view.
  Vec3 PlanePositionDelta(const Touch& touch) const;

 private:
  /// Where a finger is on the ground, and where it was a frame ago.
  struct Stroke {
    Vec3 before;
    Vec3 now;
  };

  void Awake() override;
  void OnDisable() override;
  void OnFixedUpdate() override;

  void OnSessionStarted();
  void ResetPositionInternal();

  Bounds PanBounds() const;
  std::optional<Stroke> StrokeOf(const Touch& touch) const;
  void Pan(const Touch& touch);
  void Pinch(const Touch& firstTouch, const Touch& secondTouch);
  void Zoom(Vec3 center, float ratio);
  void Twist(Vec3 center, float degrees);

  Fields _fields;
  Plane _plane;
};

}  // namespace battle
