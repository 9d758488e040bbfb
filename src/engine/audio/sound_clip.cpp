/*
 * Synthesises sounds sample by sample. Both kinds of clip add their tones one after another into a
 * single buffer and clamp the sum only at the end, so overlapping tones mix at full precision
 * first. For each tone an oscillator supplies the wave and an envelope its loudness. A one-shot's
 * buffer grows to fit its tones, while a loop's length is fixed before the first is mixed.
 */
#include "engine/audio/sound_clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace engine {
namespace {

size_t SamplesIn(float seconds) { return SaturatingCast<size_t>(seconds * SoundClip::kSampleRate); }

class Oscillator {
 public:
  explicit Oscillator(Waveform waveform) : _waveform(waveform) {}

  float Next(float pitch) {
    _phase += pitch / SoundClip::kSampleRate;
    if (_phase >= 1) {
      // A pitch above the sample rate passes more than one whole cycle in a step, so all of them
      // are taken off, not just 1.
      _phase -= std::floor(_phase);
      // The old target becomes the new start, so noise glides from one random value to the next
      // without a jump. The pitch sets how often a value is drawn.
      _noiseFrom = std::exchange(_noiseTo, _random.Range(-1.0f, 1.0f));
    }
    switch (_waveform) {
      case Waveform::Sine:
        return std::sin(2 * std::numbers::pi_v<float> * _phase);
      case Waveform::Triangle:
        return 4 * std::abs(_phase - 0.5f) - 1;
      case Waveform::Noise:
        return Lerp(_noiseFrom, _noiseTo, _phase);
    }
    return 0;
  }

 private:
  Waveform _waveform;
  float _phase = 0;
  float _noiseFrom = 0;
  float _noiseTo = 1;
  RandomStream _random;
};

/// Silent at both ends, or the note would click.
float Envelope(float progress, const Tone& tone) {
  constexpr float kShortestAttack = 0.001f;
  constexpr float kLongestHold = 0.9f;  // The rest dies away, or the note would end in a click.
  const float hold = std::clamp(tone.hold, 0.0f, kLongestHold);
  // With a hold of 0.5, a progress of 0.75 leaves 0.5, which is squared below to a quarter of the
  // loudness. The cap on the hold keeps the divisor from reaching 0.
  const float left = progress <= hold ? 1 : (1 - progress) / (1 - hold);
  return Clamp01(progress * tone.seconds / std::max(tone.attack, kShortestAttack)) * left * left;
}

}  // namespace

Sound SoundClip::Make(std::string name, std::initializer_list<Tone> tones, SoundLimits limits, SoundVariety variety) {
  auto clip = std::make_shared<SoundClip>();
  clip->_name = std::move(name);
  clip->_limits = limits;
  clip->_variety = variety;
  for (const Tone& tone : tones) clip->Mix(tone, false);
  for (float& sample : clip->_samples) sample = std::clamp(sample, -1.0f, 1.0f);
  return clip;
}

Sound SoundClip::Make(std::initializer_list<Tone> tones, SoundLimits limits, SoundVariety variety,
                      std::source_location maker) {
  // "engine::Sound content::(anonymous namespace)::Coin()": the last name before the parameters, which are last.
  const std::string_view signature = maker.function_name();
  const std::string_view qualified = signature.substr(0, signature.rfind('('));
  // Without a separator the search gives npos, and adding 1 wraps that to 0, so the whole name is
  // kept.
  const std::string_view name = qualified.substr(qualified.find_last_of(": ") + 1);
  return Make(std::string(name), tones, limits, variety);
}

Sound SoundClip::MakeLoop(std::string name, std::span<const Tone> tones, float seconds) {
  auto clip = std::make_shared<SoundClip>();
  clip->_name = std::move(name);
  // At least one sample, because mixing takes positions modulo the length.
  clip->_samples.resize(std::max<size_t>(SamplesIn(seconds), 1));
  for (const Tone& tone : tones) clip->Mix(tone, true);
  for (float& sample : clip->_samples) sample = std::clamp(sample, -1.0f, 1.0f);
  return clip;
}

void SoundClip::Mix(const Tone& tone, bool loops) {
  const size_t first = SamplesIn(tone.delay);
  const size_t count = SamplesIn(tone.seconds);
  if (!loops) _samples.resize(std::max(_samples.size(), first + count));
  const size_t length = _samples.size();
  Oscillator oscillator(tone.waveform);
  // Most tones keep their pitch, and then the pitch need not be worked out for every sample.
  const bool slides = tone.slide != 1;
  // A tone too short for one sample skips the loop, and with it the divisions by a count or length
  // of 0.
  for (size_t index = 0; index < count; ++index) {
    const float progress = static_cast<float>(index) / static_cast<float>(count);
    const float wave = oscillator.Next(slides ? tone.pitch * std::pow(tone.slide, progress) : tone.pitch);
    // In a loop of 100 samples, a tone that starts at 90 puts its eleventh sample at 0. A one-shot
    // was made long enough above, so there the modulo changes nothing.
    _samples[(first + index) % length] += wave * Envelope(progress, tone) * tone.volume;
  }
}

}  // namespace engine
