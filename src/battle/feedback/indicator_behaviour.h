#pragma once

#include "battle/layer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_handle.h"

namespace battle {

/// A bobbing marker that shows where carried units would go to work.
class IndicatorBehaviour final : public Component {
 public:
  struct Fields {
    /// Bobs by one unit against its parent's x axis.
    Ref<SceneObject> mark;
  };

  explicit IndicatorBehaviour(Fields fields) : _mark(fields.mark) {}

  void Play();
  void Stop();
  void Toggle(bool playing) { playing ? Play() : Stop(); }
  bool IsPlaying() const { return _isPlaying; }

 private:
  void Awake() override;

  Ref<SceneObject> _mark;
  Vec3 _initialPoint;
  Tween _bob;
  bool _isPlaying = false;
};

}  // namespace battle
