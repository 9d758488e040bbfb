#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/layer.h"

namespace foundation {

/// The host of all that `CoroutineController` runs: a hidden object that survives scene loads, so that a routine
/// does not depend on the activity of whoever started it.
class CoroutineWorker final : public Component {
 public:
  /// Made on first use.
  static CoroutineWorker& Instance();

  /// Runs the routine's first step now, and the rest while both the owner and the worker live.
  RoutineHandle Run(Lifetime owner, Routine routine);

 private:
  void OnDestroy() override;

  std::vector<RoutineHandle> _running;
};

}  // namespace foundation
