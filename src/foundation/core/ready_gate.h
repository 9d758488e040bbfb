#pragma once

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "foundation/layer.h"

namespace foundation {

/// Holds actions back until something is ready. It is what stands behind every `DoAfterInitialized`:
///
///     void Door::DoAfterInitialized(Action action) { _initialized.Do(std::move(action)); }
///     void Door::Start() { ...; _initialized.Open(); }
///
/// A class whose static operations wait so takes `ClassReadyGate` instead.
class ReadyGate {
 public:
  bool IsOpen() const { return _isOpen; }

  /// Runs the action now if the gate is open, and otherwise once when it opens.
  void Do(Action action);

  /// Runs the waiting actions in the order in which they came. One that throws does not hold up the others.
  void Open();
  /// Actions wait again, those included that an opening under way has not reached.
  void Close() { _isOpen = false; }

 private:
  Event<> _opened;
  bool _isOpen = false;
};

}  // namespace foundation
