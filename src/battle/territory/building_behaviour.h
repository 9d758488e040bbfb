#pragma once

#include "battle/layer.h"
#include "battle/sides/has_owner.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

namespace battle {

/// Something that can be conquered, and that sinks into the ground when it is destroyed.
class BuildingBehaviour : public Component, public IHasOwner {
 public:
  virtual void Initialize();
  virtual void Dispose();
  /// Lets it fall, once, and then disposes of it.
  virtual void Destroy();

  /// Raised by the first `Conquer`.
  Event<>& Conquered() { return _conquered; }
  bool IsConquered() const { return _isConquered; }
  void Conquer();

 protected:
  BuildingBehaviour() = default;

  bool IsDestroyed() const { return _isDestroyed; }

 private:
  Event<> _conquered;
  Tween _destroySequence;
  bool _isConquered = false;
  bool _isDestroyed = false;
};

}  // namespace battle
