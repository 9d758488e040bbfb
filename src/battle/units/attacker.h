#pragma once

#include "battle/layer.h"

namespace battle {

/// Something that looks out for enemies and attacks them.
class IAttacker {
 public:
  virtual ~IAttacker() = default;

  virtual void StartWatchRoutine() = 0;
  virtual void StopWatchRoutine() = 0;
};

}  // namespace battle
