#pragma once

#include <vector>

#include "battle/layer.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace battle {

/// One of the few dummy figures that dangle from a hand in place of the units that it carries.
/// It is painted by the `UnitColorChanger` on its object.
class UnitRagdollModel final : public Component {
 public:
  struct Fields {
    /// What shows of it.
    std::vector<Ref<SceneObject>> meshes;
    /// What grows.
    Ref<SceneObject> hips;
  };

  explicit UnitRagdollModel(Fields fields) : _fields(std::move(fields)) {}

  /// Hides it, in its side's colour.
  void Initialize(Color color);
  void ChangeColor(Color color) const;

  bool IsActive() const { return _isActive; }
  /// Hiding also takes it back to its own size.
  void ToggleRagdollUnit(bool toggle);
  /// Bounces to 1 + `value` times its own size.
  void ScaleUp(float value);

 private:
  void OnAttached() override;

  Fields _fields;
  Vec3 _initialScale{1};
  bool _isActive = false;
};

}  // namespace battle
