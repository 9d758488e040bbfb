#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/audio/audio.h"
#include "host/layer.h"

namespace host {

/// Adds up the sounds that are playing over the music, as a speaker without a device: a sound thread reads its
/// samples out.
class Mixer final : public Speaker {
 public:
  static constexpr size_t kVoices = 48;
  /// Samples up to this magnitude pass unchanged. Above it they bend smoothly towards 1, which none passes.
  static constexpr float kKnee = 0.75f;
  /// A pause fades what is playing out over 5 ms, since a sound cut off at once clicks.
  static constexpr size_t kPauseFade = SoundClip::kSampleRate / 200;
  /// After a pause, the music comes back over a quarter of a second.
  static constexpr size_t kResumeFade = SoundClip::kSampleRate / 4;

  /// When every voice is busy, the sound that is nearest its end gives way.
  void Play(Sound sound, float volume, float pitch) override;
  void PlayMusic(Sound music, float volume, float fadeSeconds) override;
  void StopAll() override;
  /// What is playing fades out, and nothing is heard until the pause ends. Then the music fades back in where it
  /// was, and the sounds of before are over.
  void SetPaused(bool paused) override;

  /// Writes the next samples. It neither allocates nor frees, so the sound thread may call it.
  void Fill(std::span<float> samples);

 private:
  struct Voice {
    Sound sound;
    /// In samples of the sound, which a pitch other than 1 reads faster or slower than the output's.
    double position = 0;
    float pitch = 1;
    float volume = 0;

    bool IsDone() const { return !sound || position >= static_cast<double>(sound->Samples().size() - 1); }
    /// Output samples until it ends.
    double Left() const;
  };

  struct Loop {
    Sound music;
    size_t position = 0;
    float gain = 0;
    float target = 0;
    /// Gain per sample on the way to the target.
    float step = 0;

    void FadeTo(float volume, size_t samples);
  };

  void MixVoices(std::span<float> samples);
  void MixLoops(std::span<float> samples);

  std::array<Voice, kVoices> _voices;
  /// The music that is coming in or playing, and the one that is going out.
  Loop _music;
  Loop _fading;
  bool _isPaused = false;
  /// Samples still to be heard of the fade that a pause began.
  size_t _fadeLeft = 0;
};

}  // namespace host
