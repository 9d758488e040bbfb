#pragma once

#include <string>
#include <utility>

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/time/routine.h"
#include "foundation/layer.h"

namespace foundation {

/// One keyed routine, as the events of `CoroutineController` show it.
class KovCoroutine {
 public:
  KovCoroutine(std::string key, Callback<bool> onFinished) : _key(std::move(key)), _onFinished(std::move(onFinished)) {}

  const std::string& Key() const { return _key; }
  bool Running() const { return _running && _wrapper.IsRunning(); }

  /// The routine takes no further step. Unlike `StopCoroutine`, this leaves its key held until its wait is over.
  void Stop() {
    _running = false;
    _stopped = true;
  }

  /// Raised after the starter's own `onFinished`, with whether the routine was stopped.
  Event<KovCoroutine&, bool>& Finished() { return _finished; }

 private:
  friend class CoroutineController;

  std::string _key;
  Callback<bool> _onFinished;
  Event<KovCoroutine&, bool> _finished;
  RoutineHandle _wrapper;
  bool _running = true;
  bool _stopped = false;
};

}  // namespace foundation
