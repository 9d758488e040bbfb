#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/audio/audio.h"
#include "host/layer.h"

namespace host {

/// Adds up the sounds that are playing, as a speaker without a device: a sound thread reads its samples out.
class Mixer final : public Speaker {
 public:
  static constexpr size_t kVoices = 24;
  /// Samples up to this magnitude pass unchanged. Above it they bend smoothly towards 1, which none passes.
  static constexpr float kKnee = 0.75f;
  /// A pause fades what is playing out over 5 ms, since a sound cut off at once clicks.
  static constexpr size_t kPauseFade = SoundClip::kSampleRate / 200;

  /// When every voice is busy, the sound that is nearest its end gives way.
  void Play(Sound sound, float volume) override;
  void StopAll() override { _voices = {}; }
  /// What is playing fades out and ends, and nothing is heard until the pause ends.
  void SetPaused(bool paused) override;

  /// Writes the next samples. It neither allocates nor frees, so the sound thread may call it.
  void Fill(std::span<float> samples);

 private:
  struct Voice {
    Sound sound;
    std::span<const float> rest;
    float volume = 0;
  };

  std::array<Voice, kVoices> _voices;
  bool _isPaused = false;
  /// Samples still to be heard of the fade that a pause began.
  size_t _fadeLeft = 0;
};

}  // namespace host
