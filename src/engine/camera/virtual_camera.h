#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

/// Where a camera stands, and what it takes in.
struct CameraShot {
  Vec3 position;
  Quat rotation;
  float fieldOfView = 60;
};

/// A view that the main camera can take: see `CameraBrain`. Without targets it is its object's pose.
class VirtualCamera final : public Component {
 public:
  struct Fields {
    int priority = 10;
    /// From the bottom to the top, in degrees.
    float fieldOfView = 60;
    /// The object moves so that this target stays in the middle of the view.
    Ref<SceneObject> follow;
    /// From the followed target to the point that is framed, in world axes.
    Vec3 followOffset;
    /// From the framed point back to the camera, along the object's forward axis.
    float cameraDistance = 0;
    /// The shot turns to this target; the object keeps its rotation.
    Ref<SceneObject> lookAt;
  };

  explicit VirtualCamera(Fields fields) : _fields(fields) {}

  /// The enabled one of the highest priority, and of those the one enabled last. Empty if there is none.
  static Ref<VirtualCamera> Foremost();

  int Priority() const { return _fields.priority; }
  void SetFieldOfView(float degrees) { _fields.fieldOfView = degrees; }

  void SetFollow(Ref<SceneObject> target) { _fields.follow = target; }
  void SetLookAt(Ref<SceneObject> target) { _fields.lookAt = target; }
  float CameraDistance() const { return _fields.cameraDistance; }
  void SetCameraDistance(float distance) { _fields.cameraDistance = distance; }

  /// Catches up with the targets and tells what the view is now.
  CameraShot TakeShot();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Fields _fields;
};

}  // namespace engine
