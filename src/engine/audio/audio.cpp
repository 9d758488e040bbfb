#include "engine/audio/audio.h"

#include "engine/core/class_state.h"
#include "engine/core/math.h"
#include "engine/platform.h"

namespace engine {
namespace {

struct State {
  float listenerVolume = 1;
};

}  // namespace

void Audio::Play(const Sound& sound, float volume) {
  const float heard = volume * ListenerVolume();
  if (sound && heard > 0) CurrentPlatform().speaker.Play(sound, heard);
}

float Audio::ListenerVolume() { return ClassState<State>().listenerVolume; }

void Audio::SetListenerVolume(float volume) {
  ClassState<State>().listenerVolume = Clamp01(volume);
  if (volume <= 0) CurrentPlatform().speaker.StopAll();
}

}  // namespace engine
