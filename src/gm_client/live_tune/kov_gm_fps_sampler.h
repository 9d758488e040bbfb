#pragma once

#include <span>
#include <vector>

#include "engine/core/callback.h"
#include "gm_client/layer.h"

namespace gm_client {

/// Of the whole population; 0 for no values.
double StandardDeviation(std::span<const float> values);

/// The values that lie at most `k` standard deviations from their mean, in their order.
std::vector<float> SkipOutliers(std::span<const float> values, double k);

/// The mean of the values within `k` standard deviations, or of all when that leaves none.
float MeanWithoutOutliers(std::span<const float> values, double k = 1);

/// Measures the frame rate.
class KovGmFpsSampler {
 public:
  /// Samples it `sampleRate` times a real second, and gives the typical rate. Refused while another measurement runs.
  static void TakeSample(int sampleCount, int sampleRate, Callback<float> onComplete);
};

}  // namespace gm_client
