#pragma once

#include "battle/layer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class Image;
}  // namespace engine

namespace battle {

/// Shows how much of a capture area the player has enclosed.
class ProgressBar final : public Component {
 public:
  struct Fields {
    /// What shows, below this component's object.
    Ref<SceneObject> content;
    Ref<Image> progressImage;
    /// Whole bars a second.
    float fillSpeed = 0.05f;
  };

  explicit ProgressBar(Fields fields) : _fields(fields) {}

  /// Glides to a value from 0 to 1.
  void SetValue(float value);
  void ResetProgress() { JumpTo(0); }
  void FillProgress() { JumpTo(1); }

  void Enable() const { _fields.content->SetActive(true); }
  void Disable() const { _fields.content->SetActive(false); }
  void Dispose();

 private:
  void Awake() override { ResetProgress(); }

  void JumpTo(float value);

  Fields _fields;
  Tween _progressTweener;
};

}  // namespace battle
