#pragma once

#include <cmath>
#include <functional>
#include <ranges>
#include <span>
#include <vector>

#include "engine/core/callback.h"
#include "gm_client/layer.h"

namespace gm_client {

// `selector` gives the number of an element, and there may be no elements: their mean and deviation are then 0.

template <class Selector = std::identity>
double Mean(const std::ranges::sized_range auto& elements, Selector selector = {}) {
  double sum = 0;
  for (const auto& element : elements) sum += std::invoke(selector, element);
  return std::ranges::empty(elements) ? 0 : sum / static_cast<double>(std::ranges::size(elements));
}

/// Of the whole population.
template <class Selector = std::identity>
double StandardDeviation(const std::ranges::sized_range auto& elements, Selector selector = {}) {
  const auto squaredDeviation = [&, mean = Mean(elements, selector)](const auto& element) {
    const double deviation = std::invoke(selector, element) - mean;
    return deviation * deviation;
  };
  return std::sqrt(Mean(elements, squaredDeviation));
}

/// The elements that lie at most `k` standard deviations from their mean, in their order.
template <std::ranges::sized_range Elements, class Selector = std::identity>
auto SkipOutliers(const Elements& elements, double k, Selector selector = {}) {
  const double mean = Mean(elements, selector);
  const double limit = k * StandardDeviation(elements, selector);
  std::vector<std::ranges::range_value_t<Elements>> kept;
  for (const auto& element : elements) {
    if (std::abs(std::invoke(selector, element) - mean) <= limit) kept.push_back(element);
  }
  return kept;
}

/// The mean of the values within `k` standard deviations, or of all when that leaves none.
float MeanWithoutOutliers(std::span<const float> values, double k = 1);

/// Measures the frame rate.
class KovGmFpsSampler {
 public:
  /// Samples it `sampleRate` times a real second, and gives the typical rate. Refused while another measurement runs.
  static void TakeSample(int sampleCount, int sampleRate, Callback<float> onComplete);
};

}  // namespace gm_client
