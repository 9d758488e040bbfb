/*
 * Polls the network's reachability and turns changes into two events. `Initialize` polls once
 * directly, then starts a routine that goes on polling for the engine's lifetime. The state hangs
 * on the class and not on an object, so handlers can be added before `Initialize`.
 */
#include "foundation/device/internet_connection_controller.h"

#include <utility>

#include "engine/core/class_state.h"
#include "engine/network/http.h"
#include "foundation/routines/coroutine_controller.h"

namespace foundation {
namespace {

constexpr float kPollInterval = 1;

struct State {
  Event<bool> statusChanged;
  Event<bool> connectionSourceChanged;
  NetworkReachability reachability = NetworkReachability::NotReachable;
  bool hasConnection = false;
  bool isInitialized = false;
};

void Poll() {
  State& state = ClassState<State>();
  const NetworkReachability reachability = Http::Reachability();
  // Stores the new kind while comparing it, so each change is reported once. As the state starts
  // at `NotReachable`, a start without a network raises nothing.
  if (std::exchange(state.reachability, reachability) == reachability) return;
  state.connectionSourceChanged.Invoke(state.hasConnection);
  const bool isReachable = reachability != NetworkReachability::NotReachable;
  // A switch between two kinds of network raises only the event above, because `hasConnection`
  // stays true.
  if (std::exchange(state.hasConnection, isReachable) != isReachable) state.statusChanged.Invoke(isReachable);
}

}  // namespace

void InternetConnectionController::Initialize() {
  // The flag is set before the poll, so a handler that calls `Initialize` again starts no second
  // loop.
  if (std::exchange(ClassState<State>().isInitialized, true)) return;
  Poll();
  CoroutineController::StartCoroutine(EngineLifetime(), CheckInternetConnectionRoutine());
}

bool InternetConnectionController::HasConnection() { return ClassState<State>().hasConnection; }

void InternetConnectionController::DoAfterConnectionAvailable(Action action) {
  if (HasConnection()) return action();
  // Without a connection, the next change can only be to one.
  const Lifetime owner = action.OwnerLifetime();
  // The owner is read beforehand because arguments are evaluated in no fixed order, and the move
  // could come first.
  StatusChanged().AddOnce(owner, std::move(action));
}

Event<bool>& InternetConnectionController::StatusChanged() { return ClassState<State>().statusChanged; }

Event<bool>& InternetConnectionController::ConnectionSourceChanged() {
  return ClassState<State>().connectionSourceChanged;
}

Routine InternetConnectionController::CheckInternetConnectionRoutine() {
  for (;;) {
    Poll();
    co_await RealSeconds(kPollInterval);
  }
}

}  // namespace foundation
