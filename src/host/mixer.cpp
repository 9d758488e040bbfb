/*
 * Mixes short sounds and looping music into one channel of float samples. Play and PlayMusic set
 * up voices and loops, and Fill advances them by the length of the buffer, adds them up and limits
 * the sum. Changes of music and pauses are faded over a count of samples, so they can run across
 * several calls of Fill. Nothing here takes a lock, so Fill must not overlap the other calls.
 */
#include "host/mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace host {
namespace {

/// Keeps a crowd of sounds within full scale. Below the knee nothing changes, so a usual mix is not coloured.
float Limit(float sample) {
  constexpr float kHeadroom = 1 - Mixer::kKnee;
  const float magnitude = std::abs(sample);
  if (magnitude <= Mixer::kKnee) return sample;
  // The curve leaves the knee at the slope of the straight part and never passes 1. With a knee of
  // 0.8, a sample of 1.0 would become 0.8 + 0.2 * tanh(1), about 0.95.
  return std::copysign(Mixer::kKnee + kHeadroom * std::tanh((magnitude - Mixer::kKnee) / kHeadroom), sample);
}

size_t SamplesIn(float seconds) { return static_cast<size_t>(std::max(seconds, 0.0f) * SoundClip::kSampleRate); }

}  // namespace

double Mixer::Voice::Left() const {
  // Counted in output samples: at position 50 of 101 samples, with a pitch of 2, 25 are left.
  return IsDone() ? 0 : (static_cast<double>(sound->Samples().size() - 1) - position) / pitch;
}

void Mixer::Loop::FadeTo(float volume, size_t samples) {
  target = volume;
  if (samples == 0) gain = volume;
  // The step has no sign; MixLoops picks the direction. From 0 to 0.5 over 1000 samples it is
  // 0.0005.
  step = samples == 0 ? 0 : std::abs(target - gain) / static_cast<float>(samples);
}

void Mixer::Play(Sound sound, float volume, float pitch) {
  // Mixing reads between two neighbouring samples, so a sound needs at least two.
  if (_isPaused || sound->Samples().size() < 2 || pitch <= 0) return;
  // Voices that are done have 0 left and are taken first; otherwise the one nearest its end is cut
  // off.
  Voice& voice = *std::ranges::min_element(_voices, {}, &Voice::Left);
  voice = {.sound = std::move(sound), .position = 0, .pitch = pitch, .volume = volume};
}

void Mixer::PlayMusic(Sound music, float volume, float fadeSeconds) {
  const size_t fade = SamplesIn(fadeSeconds);
  if (music != _music.music) {
    // Only one piece can fade out at a time, so one that was still fading is dropped. Asking for
    // the same music again skips this and only changes the volume.
    _fading = std::move(_music);
    _fading.FadeTo(0, fade);
    _music = {.music = std::move(music)};
  }
  // During a pause the volume is set at once, since SetPaused starts a fade of its own towards the
  // target. No music means a target of 0.
  _music.FadeTo(_music.music ? volume : 0, _isPaused ? 0 : fade);
}

void Mixer::StopAll() {
  _voices = {};
  _music = {};
  _fading = {};
}

void Mixer::SetPaused(bool paused) {
  if (paused == _isPaused) return;
  _isPaused = paused;
  _fadeLeft = paused ? kPauseFade : 0;
  if (paused) return;
  // A pause that ends within its fade does not bring back what it was fading.
  _voices = {};
  _fading = {};
  const float volume = _music.target;
  _music.gain = 0;
  _music.FadeTo(volume, kResumeFade);
}

void Mixer::MixVoices(std::span<float> samples) {
  for (Voice& voice : _voices) {
    if (voice.IsDone()) continue;
    const std::span<const float> source = voice.sound->Samples();
    const double last = static_cast<double>(source.size() - 1);
    for (float& sample : samples) {
      // Stops before the last sample, so `index + 1` stays within the sound.
      if (voice.position >= last) break;
      const auto index = static_cast<size_t>(voice.position);
      const auto fraction = static_cast<float>(voice.position - static_cast<double>(index));
      sample += (source[index] + (source[index + 1] - source[index]) * fraction) * voice.volume;
      voice.position += voice.pitch;
    }
  }
}

void Mixer::MixLoops(std::span<float> samples) {
  for (Loop* loop : {&_music, &_fading}) {
    if (!loop->music || (loop->gain <= 0 && loop->target <= 0)) continue;
    const std::span<const float> source = loop->music->Samples();
    for (float& sample : samples) {
      sample += source[loop->position] * loop->gain;
      loop->position = (loop->position + 1) % source.size();
      if (loop->gain < loop->target) {
        // Held to the target, so a last step that is too long does not overshoot and swing back.
        loop->gain = std::min(loop->target, loop->gain + loop->step);
      } else if (loop->gain > loop->target) {
        loop->gain = std::max(loop->target, loop->gain - loop->step);
      }
    }
  }
}

void Mixer::Fill(std::span<float> samples) {
  std::ranges::fill(samples, 0.0f);
  // While paused, only what is left of the fade is mixed.
  const std::span<float> heard = _isPaused ? samples.first(std::min(samples.size(), _fadeLeft)) : samples;
  MixLoops(heard);
  MixVoices(heard);
  for (float& sample : heard) sample = Limit(sample);
  if (!_isPaused) return;
  // If the fade is 1000 samples and the buffer 600, the first call fades 600 and the next 400,
  // with silence after. `heard` is never longer than what is left, so the count stops at 0.
  for (float& sample : heard) sample *= static_cast<float>(_fadeLeft--) / kPauseFade;
  // They end without giving their sounds back, which could free memory here.
  if (_fadeLeft == 0) {
    // Infinity lies past the end of any sound, so MixVoices adds nothing more from these voices.
    for (Voice& voice : _voices) voice.position = std::numeric_limits<double>::infinity();
  }
}

}  // namespace host
