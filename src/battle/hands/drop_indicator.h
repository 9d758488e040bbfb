#pragma once

#include <optional>

#include "battle/layer.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace battle {

enum class DropIndicatorType { Red = 0, Green = 1 };

/// The mark on the ground where the player's units would land: green in the territory, red outside it. The green
/// mark shows arrows the way that the drop would push, and is plain when it would push nothing.
class DropIndicator final : public Component {
 public:
  struct Fields {
    Ref<SceneObject> content;
    Ref<SceneObject> greenIndicator;
    Ref<SceneObject> redIndicator;
    /// Part of the green mark. They point along its forward axis.
    Ref<SceneObject> pushArrows;
  };

  explicit DropIndicator(Fields fields) : _fields(fields) {}

  void Enable() const { _fields.content->SetActive(true); }
  void Disable() const { _fields.content->SetActive(false); }

  void ChangeIndicator(DropIndicatorType type) const {
    _fields.greenIndicator->SetActive(type == DropIndicatorType::Green);
    _fields.redIndicator->SetActive(type == DropIndicatorType::Red);
  }

  /// Turns the arrows to that direction over the ground; without one, hides them.
  void ShowPush(std::optional<Vec3> direction) const {
    _fields.pushArrows->SetActive(direction.has_value());
    if (direction) _fields.pushArrows->SetRotation(LookRotation(*direction));
  }

 private:
  Fields _fields;
};

}  // namespace battle
