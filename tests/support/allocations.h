#pragma once

#include <cstddef>

namespace test_support {

/// Whether this build lets a test count heap allocations: only the sanitizers' allocator tells of each one.
bool CanCountAllocations();

/// The allocations of this thread so far, by `malloc`, `calloc`, `realloc` and `new`; 0 if they cannot be counted.
size_t AllocationCount();

}  // namespace test_support
