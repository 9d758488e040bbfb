#include "engine/audio/audio.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/class_state.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/platform.h"
#include "engine/time/time.h"

namespace engine {
namespace {

/// A quick fade, for music that only changes its volume.
constexpr float kVolumeFade = 0.1f;
/// Of one name, no more copies than these are told apart; limits that allow more allow this many.
constexpr size_t kMostVoices = 8;
/// Sounds whose recent copies are remembered. An idle one makes room for another, so none is ever refused.
constexpr size_t kRemembered = 64;

/// When the recent copies of a sound started, the latest last.
struct Starts {
  Sound sound;
  std::array<double, kMostVoices> times{};
  size_t count = 0;

  std::span<const double> Times() const { return std::span(times).first(count); }
  /// Forgets those that the sound's limits no longer weigh.
  void ForgetBefore(double time) {
    const auto kept = std::ranges::remove_if(std::span(times).first(count), [&](double start) { return start < time; });
    count -= kept.size();
  }
  void Add(double time) {
    if (count == times.size()) ForgetOldest();
    times.at(count++) = time;
  }
  void ForgetOldest() {
    std::shift_left(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(count), 1);
    --count;
  }
};

struct State {
  State() { starts.reserve(kRemembered); }

  float listenerVolume = 1;
  /// What the limits remember. Its room is taken once, so a battle that plays sounds allocates nothing for them.
  std::vector<Starts> starts;
  /// Only sounds draw from it, so that what is heard never changes a battle.
  RandomStream variety{0x50d};
  Sound music;
  float musicVolume = 1;
};

/// How long a copy counts towards the limits after it starts.
double Weighed(const SoundClip& sound) { return std::max(sound.Seconds(), sound.Limits().gap); }

Starts& StartsOf(State& state, const Sound& sound) {
  const auto found = std::ranges::find(state.starts, sound, &Starts::sound);
  if (found != state.starts.end()) return *found;
  if (state.starts.size() < kRemembered) return state.starts.emplace_back(Starts{.sound = sound});
  // All are taken: the one that has been quiet longest gives way.
  Starts& idle = *std::ranges::min_element(state.starts, {}, [](const Starts& each) {
    return each.count == 0 ? -std::numeric_limits<double>::infinity() : each.times.at(each.count - 1);
  });
  idle = Starts{.sound = sound};
  return idle;
}

/// Whether the sound's limits let a copy start now. If they do, it counts as started.
bool MakesRoom(State& state, const Sound& sound) {
  const double now = Time::RealNow();
  const SoundLimits& limits = sound->Limits();
  Starts& starts = StartsOf(state, sound);
  starts.ForgetBefore(now - Weighed(*sound));
  const auto sounding =
      std::ranges::count_if(starts.Times(), [&](double start) { return now - start < sound->Seconds(); });
  const bool tooSoon = starts.count > 0 && now - starts.Times().back() < limits.gap;
  if (sounding >= std::min<ptrdiff_t>(limits.voices, kMostVoices) || tooSoon) return false;
  starts.Add(now);
  return true;
}

void SendMusic(const State& state, float fadeSeconds) {
  CurrentPlatform().speaker.PlayMusic(state.music, state.musicVolume * state.listenerVolume, fadeSeconds);
}

}  // namespace

void Audio::Play(const Sound& sound, float volume, float pitch) {
  State& state = ClassState<State>();
  const float heard = volume * state.listenerVolume;
  if (!sound || heard <= 0 || !MakesRoom(state, sound)) return;
  const SoundVariety& variety = sound->Variety();
  const float level = variety.level > 0 ? 1 - state.variety.Range(0.0f, variety.level) : 1;
  const float stray = variety.pitch > 0 ? 1 + state.variety.Range(-variety.pitch, variety.pitch) : 1;
  CurrentPlatform().speaker.Play(sound, heard * level, pitch * stray);
}

void Audio::PlayMusic(const Sound& music, float volume) {
  State& state = ClassState<State>();
  if (music == state.music && volume == state.musicVolume) return;
  const bool isNew = music != state.music;
  state.music = music;
  state.musicVolume = volume;
  if (state.listenerVolume > 0) SendMusic(state, isNew ? kMusicFade : kVolumeFade);
}

float Audio::ListenerVolume() { return ClassState<State>().listenerVolume; }

void Audio::SetListenerVolume(float volume) {
  State& state = ClassState<State>();
  const float before = std::exchange(state.listenerVolume, Clamp01(volume));
  if (state.listenerVolume <= 0) {
    CurrentPlatform().speaker.StopAll();
  } else if (state.music && state.listenerVolume != before) {
    SendMusic(state, before <= 0 ? kMusicFade : kVolumeFade);
  }
}

}  // namespace engine
