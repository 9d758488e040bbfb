#pragma once

#include "battle/layer.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace battle {

class IPushable;

/// Something that adds its power to a wall or a castle.
class IPusher {
 public:
  virtual ~IPusher() = default;

  virtual bool IsPushing() const = 0;
  virtual float GetPower() const = 0;
  /// Called by what it is attached to. With `usePhysic` it drives itself that way, to keep up with a wall.
  virtual void Push(Vec3 direction, bool usePhysic, Ref<IPushable> pushable) = 0;
  virtual void StopPushing() = 0;
};

}  // namespace battle
