#pragma once

#include "battle/layer.h"
#include "engine/scene/scene_object.h"

namespace battle {

enum class DropIndicatorType { Red = 0, Green = 1 };

/// The mark on the ground where the player's units would land: green in the territory, red outside it.
class DropIndicator final : public Component {
 public:
  struct Fields {
    Ref<SceneObject> content;
    Ref<SceneObject> greenIndicator;
    Ref<SceneObject> redIndicator;
  };

  explicit DropIndicator(Fields fields) : _fields(fields) {}

  void Enable() const { _fields.content->SetActive(true); }
  void Disable() const { _fields.content->SetActive(false); }

  void ChangeIndicator(DropIndicatorType type) const {
    _fields.greenIndicator->SetActive(type == DropIndicatorType::Green);
    _fields.redIndicator->SetActive(type == DropIndicatorType::Red);
  }

 private:
  Fields _fields;
};

}  // namespace battle
