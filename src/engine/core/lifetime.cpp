#include "engine/core/lifetime.h"

#include <stdexcept>

namespace engine {
namespace {

// Plain arrays have no destructor, so an owner may die at any point of the process's exit.
constinit std::array<uint32_t, 1U << 20> freeSlots{};
constinit uint32_t freeCount = 0;
constinit uint32_t firstUnusedSlot = 1;

}  // namespace

Lifetime Lifetime::Begin() {
  static_assert(freeSlots.size() == kSlotCount);
  if (freeCount == 0 && firstUnusedSlot == kSlotCount) throw std::length_error("Too many live objects.");
  Lifetime lifetime;
  lifetime._slot = freeCount > 0 ? freeSlots[--freeCount] : firstUnusedSlot++;
  lifetime._generation = _generations[lifetime._slot];
  return lifetime;
}

void Lifetime::End() const {
  if (!IsAlive()) return;
  ++_generations[_slot];
  ++_endCount;
  freeSlots[freeCount++] = _slot;
}

}  // namespace engine
