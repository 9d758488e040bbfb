#pragma once

#include "engine/scene/scene_object.h"
#include "foundation/layer.h"

namespace foundation {

/// While it is enabled, scales an element by how much wider the screen's shape is than the reference's.
class UIScaleUtility final : public Component {
 public:
  struct Fields {
    Vec2 referenceResolution{1125, 2436};
    /// The largest factor; the smallest is a half.
    float clampScale = 1.7f;
    /// Scales `content`, or without one the first child, in place of the component's own object.
    bool scaleContent = false;
    Ref<SceneObject> content;
  };

  explicit UIScaleUtility(Fields fields) : _fields(fields) {}

  /// Applies the factor once more.
  void ScaleUI();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<SceneObject> Scaled() const { return _fields.scaleContent ? _fields.content : Object(); }

  Fields _fields;
  Vec3 _initScale{1};
};

}  // namespace foundation
