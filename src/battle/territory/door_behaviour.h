#pragma once

#include <utility>

#include "battle/layer.h"
#include "engine/scene/scene_object.h"
#include "foundation/core/ready_gate.h"

namespace battle {

/// A hinge that swings its leaf open or shut at a steady rate.
class DoorBehaviour final : public Component {
 public:
  struct Fields {
    /// The leaf, shut.
    Ref<SceneObject> doorTransform;
    float openAngle = 120;
    /// Degrees a second.
    float angularSpeed = 360;
    bool reverse = false;
    /// In the leaf's own space.
    Vec3 axis = kForward;
  };

  explicit DoorBehaviour(Fields fields) : _fields(fields) {}

  void Open(Action onOpened = {});
  void Close(Action onClosed = {});
  void DoAfterInitialized(Action action) { _initialized.Do(std::move(action)); }

 private:
  void Awake() override;

  void SwingTo(Quat rotation, const Action& onDone);

  Fields _fields;
  foundation::ReadyGate _initialized;
  Quat _openedRotation;
  Quat _closedRotation;
};

}  // namespace battle
