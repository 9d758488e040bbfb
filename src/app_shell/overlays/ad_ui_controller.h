#pragma once

#include "app_shell/layer.h"
#include "engine/scene/component.h"

namespace app_shell {

/// Where an advertising network's screens are hooked up, before the first scene is built. The game has no such network.
class AdUiController final : public Component {
 public:
  static void Initialize() {}
};

}  // namespace app_shell
