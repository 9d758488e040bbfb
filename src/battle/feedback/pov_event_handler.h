#pragma once

#include "battle/layer.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace battle {

/// Reports when the renderer on its object, the player's castle, comes into view or leaves it.
class POVEventHandler final : public Component {
 public:
  static Event<bool>& CastleBecameVisible();

 private:
  void Awake() override;
};

}  // namespace battle
