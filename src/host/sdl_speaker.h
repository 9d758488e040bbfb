#pragma once

#include <cstdint>
#include <mutex>

#include "engine/audio/audio.h"
#include "host/layer.h"
#include "host/mixer.h"
#include "host/sdl_subsystem.h"

namespace host {

/// The default sound device. Without one, the game is silent.
class SdlSpeaker final : public Speaker {
 public:
  SdlSpeaker();
  ~SdlSpeaker() override;

  void Play(Sound sound, float volume, float pitch) override;
  void PlayMusic(Sound music, float volume, float fadeSeconds) override;
  void StopAll() override;
  void SetPaused(bool paused) override;

 private:
  uint32_t OpenDevice();
  /// Called on the sound thread.
  static void Fill(void* self, uint8_t* bytes, int byteCount);

  SdlSubsystem _audio;
  std::mutex _mixerLock;
  Mixer _mixer;
  uint32_t _device = 0;
};

}  // namespace host
