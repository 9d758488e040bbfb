#pragma once

#include <string>

#include "battle/layer.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace battle {

/// Passes the events of an animated object on to whoever listens. Its template binds the animator to it.
class AnimationEventHandler : public Component {
 public:
  Event<const std::string&>& AnimationEventReceived() { return _animationEventReceived; }
  void InvokeAnimationEvent(const std::string& animationEvent) { _animationEventReceived.Invoke(animationEvent); }

 private:
  Event<const std::string&> _animationEventReceived;
};

}  // namespace battle
