#pragma once

#include <benchmark/benchmark.h>

namespace bench {

/// Reports, as the counter `allocations`, the heap allocations per frame from its construction to its destruction.
/// The sanitizers bring their own allocator, so their build has no such counter.
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state, int framesPerIteration = 1);
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;
  ~AllocationCounter();

 private:
  benchmark::State& _state;
  int _framesPerIteration;
  size_t _atStart;
};

}  // namespace bench
