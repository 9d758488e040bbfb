/*
 * Runs actions at once while open, and otherwise parks them in a one-shot event.
 */
#include "foundation/core/ready_gate.h"

#include <utility>

namespace foundation {

void ReadyGate::Do(Action action) {
  if (_isOpen) return action();
  const Lifetime owner = action.OwnerLifetime();
  // Passes through `Do` again, so an action reached after a `Close` waits anew.
  _opened.AddOnce(owner, [this, waiting = std::move(action)]() mutable { Do(std::move(waiting)); });
}

void ReadyGate::Open() {
  // Set before invoking, or the waiting actions would queue themselves again.
  _isOpen = true;
  _opened.Invoke();
}

}  // namespace foundation
