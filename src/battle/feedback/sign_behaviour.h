#pragma once

#include "battle/layer.h"
#include "engine/core/math.h"
#include "foundation/update/base_game_behaviour.h"

namespace battle {

/// The sign above a free area. It hides when the battle ends.
class SignBehaviour final : public foundation::BaseGameBehaviour {
 public:
  struct Fields {
    /// What shows, below this component's object.
    Ref<SceneObject> content;
    /// Optional. Its forward axis points at the camera, so a world canvas below it needs a half turn to be read.
    Ref<SceneObject> signObject;
  };

  explicit SignBehaviour(Fields fields) : _fields(fields) {}

  void Enable() const;
  void Disable() const;
  /// Ends whatever tweens the sign object.
  void Stop() const;
  /// Also puts it back as it stood when it woke.
  void ResetSign() const;

 private:
  void Awake() override;
  void OnUpdate() override;

  Fields _fields;
  Vec3 _initialPosition;
  Quat _initialRotation;
};

}  // namespace battle
