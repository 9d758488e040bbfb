#include "engine/audio/audio.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/class_state.h"
#include "engine/core/math.h"
#include "engine/platform.h"
#include "engine/time/time.h"

namespace engine {
namespace {

struct State {
  float listenerVolume = 1;
  /// By a sound's name, the real times at which its recent copies started, the latest last.
  std::map<std::string, std::vector<double>, std::less<>> starts;
};

/// Whether the sound's limits let a copy start now. If they do, it counts as started.
bool MakesRoom(State& state, const SoundClip& sound) {
  const double now = Time::RealNow();
  const SoundLimits& limits = sound.Limits();
  std::vector<double>& starts = state.starts[sound.Name()];
  std::erase_if(starts, [&](double start) { return now - start >= std::max(sound.Seconds(), limits.gap); });
  const auto sounding = std::ranges::count_if(starts, [&](double start) { return now - start < sound.Seconds(); });
  if (sounding >= limits.voices || (!starts.empty() && now - starts.back() < limits.gap)) return false;
  starts.push_back(now);
  return true;
}

}  // namespace

void Audio::Play(const Sound& sound, float volume) {
  State& state = ClassState<State>();
  const float heard = volume * state.listenerVolume;
  if (sound && heard > 0 && MakesRoom(state, *sound)) CurrentPlatform().speaker.Play(sound, heard);
}

float Audio::ListenerVolume() { return ClassState<State>().listenerVolume; }

void Audio::SetListenerVolume(float volume) {
  ClassState<State>().listenerVolume = Clamp01(volume);
  if (volume <= 0) CurrentPlatform().speaker.StopAll();
}

}  // namespace engine
