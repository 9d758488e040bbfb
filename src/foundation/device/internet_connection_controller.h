#pragma once

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/time/routine.h"
#include "foundation/layer.h"

namespace foundation {

/// Watches whether the device has a network.
class InternetConnectionController {
 public:
  /// Looks now, and from then on once every real second. A second call does nothing.
  static void Initialize();

  /// False until `Initialize`.
  static bool HasConnection();
  /// Runs the action now if there is a connection, and otherwise once when there is one.
  static void DoAfterConnectionAvailable(Action action);

  /// With the new `HasConnection`.
  static Event<bool>& StatusChanged();
  /// The kind of network has changed, to or from none included; with `HasConnection` as it was before.
  static Event<bool>& ConnectionSourceChanged();

 private:
  static Routine CheckInternetConnectionRoutine();
};

}  // namespace foundation
