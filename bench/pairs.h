#pragma once

#include <chrono>
#include <functional>

#include <benchmark/benchmark.h>

namespace bench {

using Seconds = std::chrono::duration<double>;

template <class Play>
Seconds TimeOf(const Play& play) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  play();
  return Clock::now() - start;
}

/// Times a second of the one and then a second of the other, once for each iteration, so that each pair meets the
/// machine at one speed. The counter `ratio` is the median of the pairs' ratios of the first to the second, which
/// holds while the machine's speed drifts. Each returns how long its second took.
void ReportRatioOfPairs(benchmark::State& state, const std::function<Seconds()>& first,
                        const std::function<Seconds()>& second);

}  // namespace bench
