#pragma once

#include <chrono>
#include <span>
#include <vector>

#include "engine/audio/audio.h"
#include "host/mixer.h"
#include "virtual_host/virtual_clock.h"

namespace test_support {

/// Hears the game as its sound device would: through the real mixer, read out in step with the virtual clock.
///
///     SoundRecorder recorder(_host.clock);
///     _host.speaker.next = &recorder;
class SoundRecorder final : public engine::Speaker {
 public:
  explicit SoundRecorder(const virtual_host::VirtualClock& clock) : _clock(clock), _start(clock.Monotonic()) {}

  void Play(engine::Sound sound, float volume, float pitch) override;
  void PlayMusic(engine::Sound music, float volume, float fadeSeconds) override;
  void StopAll() override;
  void SetPaused(bool paused) override;

  /// What came out of the mixer from the recorder's start until now.
  std::span<const float> Samples();
  /// Those of the last seconds.
  std::span<const float> Last(double seconds);

 private:
  /// Reads the mixer out up to the clock.
  void CatchUp();

  const virtual_host::VirtualClock& _clock;
  std::chrono::nanoseconds _start;
  host::Mixer _mixer;
  std::vector<float> _samples;
};

}  // namespace test_support
