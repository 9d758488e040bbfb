#include "engine/core/class_state.h"

#include <stdexcept>

namespace engine {
namespace {

constinit ClassStateStore* runningStore = nullptr;

}  // namespace

ClassStateStore::ClassStateStore() {
  if (runningStore != nullptr) throw std::logic_error("Only one engine can run at a time.");
  runningStore = this;
}

ClassStateStore::~ClassStateStore() {
  // A destructor may use a state that is gone already and so add a slot: take each out before it dies.
  while (!_slots.empty()) {
    const std::unique_ptr<SlotBase> slot = std::move(_slots.back());
    _slots.pop_back();
  }
  runningStore = nullptr;
}

ClassStateStore& ClassStateStore::Running() {
  if (runningStore == nullptr) throw std::logic_error("Class-level state was used while no engine runs.");
  return *runningStore;
}

}  // namespace engine
