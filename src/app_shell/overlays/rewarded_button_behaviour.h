#pragma once

#include "app_shell/layer.h"
#include "engine/scene/component.h"

namespace app_shell {

/// Marks a button that asks for a video to watch for a reward.
class RewardedButtonBehaviour final : public Component {};

}  // namespace app_shell
