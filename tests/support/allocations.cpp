#include "support/allocations.h"

#include <sanitizer/allocator_interface.h>

#include "engine/core/recycled_memory.h"

namespace test_support {
namespace {

thread_local constinit size_t allocations = 0;

[[maybe_unused]] void OnAllocation(const volatile void* /*memory*/, size_t /*size*/) { ++allocations; }
[[maybe_unused]] void OnFree(const volatile void* /*memory*/) {}

}  // namespace

bool CanCountAllocations() { return __has_feature(address_sanitizer); }

size_t AllocationCount() {
#if __has_feature(address_sanitizer)
  [[maybe_unused]] static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnAllocation, OnFree) != 0;
  // The heap serves recycled blocks too under the sanitizer, but those that a freed block would serve are no new
  // memory. Only differences count, so the two need not have begun together.
  return allocations - engine::recycled::ReusedTakes();
#else
  return 0;
#endif
}

}  // namespace test_support
