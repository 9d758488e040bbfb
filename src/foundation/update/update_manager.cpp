/*
 * Keeps the event channels, the switch and the turn counter in one static state, so owners can
 * register before the component wakes. The switch stops relaying but leaves registrations in
 * place.
 */
#include "foundation/update/update_manager.h"

#include <array>

namespace foundation {
namespace {

constexpr int kTurnCounterPeriod = 10000;

struct State {
  /// By `UpdateType`.
  std::array<Event<>, 4> channels;
  int turnCounter = 0;
  bool isEnabled = false;
};

}  // namespace

bool UpdateManager::IsEnabled() { return ClassState<State>().isEnabled; }

void UpdateManager::Enable() { ClassState<State>().isEnabled = true; }

void UpdateManager::Disable() { ClassState<State>().isEnabled = false; }

void UpdateManager::TriggerTurnUpdate() {
  if (Instance()) TurnUpdate();
}

int UpdateManager::TurnCounter() { return ClassState<State>().turnCounter; }

Event<>* UpdateManager::Channel(UpdateType type) {
  auto& channels = ClassState<State>().channels;
  const auto index = static_cast<size_t>(type);
  return index < channels.size() ? &channels[index] : nullptr;
}

void UpdateManager::Relay(UpdateType type) {
  // The channel is not tested for null here, so callers must pass a named type.
  if (IsEnabled()) Channel(type)->Invoke();
}

void UpdateManager::TurnUpdate() {
  if (!IsEnabled()) return;
  // Counted before the event, so listeners read the new turn; after 9999 comes 0.
  ClassState<State>().turnCounter = (TurnCounter() + 1) % kTurnCounterPeriod;
  TurnUpdateEvent().Invoke();
}

void UpdateManager::Awake() {
  Enable();
  ClassState<State>().turnCounter = 0;
}

}  // namespace foundation
