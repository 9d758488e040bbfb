#include "gm_client/live_tune/kov_gm_fps_sampler.h"

#include <utility>

#include "engine/time/time.h"
#include "foundation/routines/coroutine_controller.h"

namespace gm_client {
namespace {

Routine SampleFrameRate(int sampleCount, int sampleRate, Callback<float> onComplete) {
  std::vector<float> samples;
  while (std::ssize(samples) < sampleCount) {
    co_await RealSeconds(1.0f / static_cast<float>(sampleRate));
    if (Time::RealDelta() > 0) samples.push_back(1 / Time::RealDelta());
  }
  onComplete(MeanWithoutOutliers(samples));
}

}  // namespace

float MeanWithoutOutliers(std::span<const float> values, double k) {
  // Rounding can put two equally frequent rates both just outside one deviation.
  const std::vector<float> kept = SkipOutliers(values, k);
  return static_cast<float>(kept.empty() ? Mean(values) : Mean(kept));
}

void KovGmFpsSampler::TakeSample(int sampleCount, int sampleRate, Callback<float> onComplete) {
  const Lifetime owner = onComplete.OwnerLifetime();
  foundation::CoroutineController::StartCoroutine(owner,
                                                  SampleFrameRate(sampleCount, sampleRate, std::move(onComplete)));
}

}  // namespace gm_client
