#pragma once

#include "battle/layer.h"
#include "engine/core/math.h"

namespace battle {

/// Something that an archer can aim at and hurt.
class IDamagable {
 public:
  virtual ~IDamagable() = default;

  virtual Vec3 Position() const = 0;
  virtual float CurrentHealth() const = 0;
  /// Whether it may be shot at. `TakeDamage` does not ask; its callers do.
  virtual bool CanTakeDamage() const = 0;
  virtual void TakeDamage(float damage) = 0;
};

}  // namespace battle
