#include "host/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace host {
namespace {

/// Keeps a crowd of sounds within full scale. Below the knee nothing changes, so a usual mix is not coloured.
float Limit(float sample) {
  constexpr float kHeadroom = 1 - Mixer::kKnee;
  const float magnitude = std::abs(sample);
  if (magnitude <= Mixer::kKnee) return sample;
  return std::copysign(Mixer::kKnee + kHeadroom * std::tanh((magnitude - Mixer::kKnee) / kHeadroom), sample);
}

}  // namespace

void Mixer::Play(Sound sound, float volume) {
  if (_isPaused) return;
  Voice& voice = *std::ranges::min_element(_voices, {}, [](const Voice& each) { return each.rest.size(); });
  voice.rest = sound->Samples();
  voice.sound = std::move(sound);
  voice.volume = volume;
}

void Mixer::SetPaused(bool paused) {
  if (paused == _isPaused) return;
  _isPaused = paused;
  _fadeLeft = paused ? kPauseFade : 0;
  // A pause that ends within its fade does not bring back what it was fading.
  if (!paused) StopAll();
}

void Mixer::Fill(std::span<float> samples) {
  std::ranges::fill(samples, 0.0f);
  // While paused, only what is left of the fade is mixed.
  const std::span<float> heard = _isPaused ? samples.first(std::min(samples.size(), _fadeLeft)) : samples;
  for (Voice& voice : _voices) {
    const size_t count = std::min(heard.size(), voice.rest.size());
    for (size_t index = 0; index < count; ++index) heard[index] += voice.rest[index] * voice.volume;
    voice.rest = voice.rest.subspan(count);
  }
  for (float& sample : heard) sample = Limit(sample);
  if (!_isPaused) return;
  for (float& sample : heard) sample *= static_cast<float>(_fadeLeft--) / kPauseFade;
  if (_fadeLeft == 0) StopAll();
}

}  // namespace host
