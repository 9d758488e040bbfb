/*
 * Collects one ratio per iteration and reduces them to a single counter after the loop.
 */
#include "pairs.h"

#include <algorithm>
#include <vector>

namespace bench {

void ReportRatioOfPairs(benchmark::State& state, const std::function<Seconds()>& first,
                        const std::function<Seconds()>& second) {
  std::vector<double> ratios;
  for (auto _ : state) {
    // Stored first because C++ leaves the order of a division's operands open.
    const Seconds firstTook = first();
    ratios.push_back(firstTook / second());
  }
  // With 20 ratios this is index 10, the upper of the two middle ones.
  const auto median = ratios.begin() + std::ssize(ratios) / 2;
  std::ranges::nth_element(ratios, median);
  state.counters["ratio"] = *median;
}

}  // namespace bench
