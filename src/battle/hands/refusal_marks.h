#pragma once

#include "battle/layer.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace battle {

class UnitBehaviour;

/// The red, crossed signs by which the player's hand says no: over a unit that it will not take into a bundle of
/// another kind, and on the ground where a drop was sent home.
class RefusalMarks final : public Component {
 public:
  struct Fields {
    /// Faces the camera.
    Ref<SceneObject> unitSign;
    /// Lies on the ground.
    Ref<SceneObject> dropFlash;
  };

  explicit RefusalMarks(Fields fields) : _fields(fields) {}

  /// Over its head for a moment, and for as long as it is marked again.
  void MarkUnit(UnitBehaviour& unit);
  /// Pops up there and goes.
  void FlashDrop(Vec3 point);
  void HideUnitSign();

 private:
  void Awake() override;
  void LateUpdate() override;

  Fields _fields;
  Ref<UnitBehaviour> _markedUnit;
  /// Real time, so that a slowed battle shows it as long.
  double _unitSignUntil = 0;
};

}  // namespace battle
