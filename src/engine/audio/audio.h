#pragma once

#include "engine/audio/sound_clip.h"

namespace engine {

/// The machine's sound output.
class Speaker {
 public:
  virtual ~Speaker() = default;

  /// Starts the sound over those that are playing.
  virtual void Play(Sound sound, float volume) = 0;
  virtual void StopAll() = 0;
};

/// The game's sounds, which have no place in the world and pay no heed to the time scale.
class Audio {
 public:
  /// Plays the sound once. An empty one is silence.
  static void Play(const Sound& sound, float volume = 1);

  /// Scales every sound that starts, from 0 to 1; 1 at first. Setting 0 also ends those that are playing.
  static float ListenerVolume();
  static void SetListenerVolume(float volume);
};

}  // namespace engine
