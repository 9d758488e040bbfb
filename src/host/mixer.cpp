#include "host/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace host {

void Mixer::Play(Sound sound, float volume) {
  Voice& voice = *std::ranges::min_element(_voices, {}, [](const Voice& each) { return each.rest.size(); });
  voice.rest = sound->Samples();
  voice.sound = std::move(sound);
  voice.volume = volume;
}

void Mixer::Fill(std::span<float> samples) {
  std::ranges::fill(samples, 0.0f);
  for (Voice& voice : _voices) {
    const size_t count = std::min(samples.size(), voice.rest.size());
    for (size_t index = 0; index < count; ++index) samples[index] += voice.rest[index] * voice.volume;
    voice.rest = voice.rest.subspan(count);
  }
  // Rounds off what a crowd of sounds would otherwise clip harshly.
  for (float& sample : samples) sample = std::tanh(sample);
}

}  // namespace host
