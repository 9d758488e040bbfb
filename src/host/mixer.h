#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/audio/sound_clip.h"
#include "host/layer.h"

namespace host {

/// Adds up the sounds that are playing.
class Mixer {
 public:
  static constexpr size_t kVoices = 24;

  /// When every voice is busy, the sound that is nearest its end gives way.
  void Play(Sound sound, float volume);
  void StopAll() { _voices = {}; }

  /// Writes the next samples. It neither allocates nor frees, so the sound thread may call it.
  void Fill(std::span<float> samples);

 private:
  struct Voice {
    Sound sound;
    std::span<const float> rest;
    float volume = 0;
  };

  std::array<Voice, kVoices> _voices;
};

}  // namespace host
