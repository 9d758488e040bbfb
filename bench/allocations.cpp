/*
 * Replaces the C library's malloc, calloc and realloc with versions that add one to a per-thread
 * count and pass the call on to glibc. An AllocationCounter reads that count when it is built and
 * again when it is destroyed, so it sees what its own thread requested in between.
 */
#include "allocations.h"

#include <cstddef>

namespace {

constexpr bool kCanCount = !__has_feature(address_sanitizer);

// With constant initialization the first malloc of a thread can use the count without running any
// initializer.
thread_local constinit size_t allocationCount = 0;

}  // namespace

#if !__has_feature(address_sanitizer)
// Counting in malloc sees the libraries' allocations as well as ours.
// NOLINTBEGIN
extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_calloc(size_t count, size_t size);
extern "C" void* __libc_realloc(void* memory, size_t size);
extern "C" void* malloc(size_t size) {
  ++allocationCount;
  return __libc_malloc(size);
}
extern "C" void* calloc(size_t count, size_t size) {
  ++allocationCount;
  return __libc_calloc(count, size);
}
// A resize counts as one allocation, even if the block could grow in place.
extern "C" void* realloc(void* memory, size_t size) {
  ++allocationCount;
  return __libc_realloc(memory, size);
}
// NOLINTEND
#endif

namespace bench {

AllocationCounter::AllocationCounter(benchmark::State& state, int framesPerIteration)
    : _state(state), _framesPerIteration(framesPerIteration), _atStart(allocationCount) {}

AllocationCounter::~AllocationCounter() {
  if (!kCanCount) return;
  const double perFrame = static_cast<double>(allocationCount - _atStart) / _framesPerIteration;
  // The library divides by the iterations as well: 6000 allocations over 2 iterations of 50 frames
  // become 120 here and are reported as 60.
  _state.counters["allocations"] = benchmark::Counter(perFrame, benchmark::Counter::kAvgIterations);
}

}  // namespace bench
