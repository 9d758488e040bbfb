#pragma once

#include "battle/units/pusher_behaviour.h"
#include "content/layer.h"
#include "engine/scene/component.h"

namespace content {

/// Turns a pusher's figure to the camera while he has nothing to do: from behind and above he is only a helmet.
class FaceCamera final : public Component {
 public:
  struct Fields {
    /// On the parent.
    Ref<battle::PusherBehaviour> pusher;
  };

  explicit FaceCamera(Fields fields) : _fields(fields) {}

 private:
  void Awake() override;
  void LateUpdate() override;
  void OnStoppedPushing() { ResumeHook(FrameHook::LateUpdate); }

  Fields _fields;
  /// From the way that the pusher faces.
  float _degrees = 0;
};

}  // namespace content
