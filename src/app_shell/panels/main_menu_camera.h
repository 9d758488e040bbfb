#pragma once

#include "app_shell/layer.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace app_shell {

/// Circles slowly round a target, at its own height, and looks at it.
class MainMenuCamera final : public Component {
 public:
  struct Fields {
    Ref<SceneObject> target;
  };

  explicit MainMenuCamera(Fields fields) : _fields(fields) {}

 private:
  void Update() override;

  Fields _fields;
};

}  // namespace app_shell
