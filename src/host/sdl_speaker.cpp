#include "host/sdl_speaker.h"

#include <utility>

#include <SDL.h>

#include "engine/core/log.h"
#include "host/driver_silence.h"

namespace host {

SdlSpeaker::SdlSpeaker() : _audio(SDL_INIT_AUDIO) {
  if (_audio.IsRunning()) _device = OpenDevice();
  if (_device == 0) {
    Log::Warning("The game will be silent: {}", SDL_GetError());
    return;
  }
  SDL_PauseAudioDevice(_device, 0);
}

SdlSpeaker::~SdlSpeaker() {
  if (_device != 0) SDL_CloseAudioDevice(_device);
}

void SdlSpeaker::Play(Sound sound, float volume, float pitch) {
  const std::scoped_lock lock(_mixerLock);
  _mixer.Play(std::move(sound), volume, pitch);
}

void SdlSpeaker::PlayMusic(Sound music, float volume, float fadeSeconds) {
  const std::scoped_lock lock(_mixerLock);
  _mixer.PlayMusic(std::move(music), volume, fadeSeconds);
}

void SdlSpeaker::StopAll() {
  const std::scoped_lock lock(_mixerLock);
  _mixer.StopAll();
}

void SdlSpeaker::SetPaused(bool paused) {
  // The device keeps running, so that the mixer's fade is heard; after it the mixer writes silence.
  const std::scoped_lock lock(_mixerLock);
  _mixer.SetPaused(paused);
}

uint32_t SdlSpeaker::OpenDevice() {
  const SDL_AudioSpec wanted{.freq = SoundClip::kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = 1,
                             .samples = 1024,
                             .callback = Fill,
                             .userdata = this};
  const DriverSilence silence;
  return SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
}

void SdlSpeaker::Fill(void* self, uint8_t* bytes, int byteCount) {
  SdlSpeaker& speaker = *static_cast<SdlSpeaker*>(self);
  const std::scoped_lock lock(speaker._mixerLock);
  speaker._mixer.Fill({reinterpret_cast<float*>(bytes), byteCount / sizeof(float)});
}

}  // namespace host
