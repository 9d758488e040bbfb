#pragma once

#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace engine {

/// Looks along its object's forward axis and fills the screen.
///
/// Screen points are in pixels and viewport points run from 0 to 1, both from the lower left. The z of either is
/// the depth in front of the camera, in world units.
class Camera final : public Component {
 public:
  /// Width over height. A narrower screen shows as much from side to side as this one, and more above and below.
  static constexpr float kNarrowestAspect = 9.0f / 16.0f;

  struct Fields {
    /// From the bottom to the top, in degrees.
    float fieldOfView = 60;
    float nearDepth = 1;
    float farDepth = 600;
  };

  explicit Camera(Fields fields) : _fields(fields) {}

  /// The camera that is drawn: of the enabled ones, the one enabled first. Empty if there is none.
  static Ref<Camera> Main();

  float FieldOfView() const { return _fields.fieldOfView; }
  void SetFieldOfView(float degrees) { _fields.fieldOfView = degrees; }

  Vec2 PixelSize() const;
  View CurrentView() const;

  /// A point behind the camera comes out mirrored, with a negative depth.
  Vec3 WorldToViewportPoint(Vec3 point) const;
  Vec3 WorldToScreenPoint(Vec3 point) const;

  /// Rays start at the near depth.
  Ray ViewportPointToRay(Vec2 point) const;
  Ray ScreenPointToRay(Vec2 point) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Fields _fields;
};

}  // namespace engine
