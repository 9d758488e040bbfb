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
  /// While the app is paused it is silent: what was playing ends, and what is started then is not heard.
  virtual void SetPaused(bool paused) = 0;
};

/// The game's sounds, which have no place in the world and pay no heed to the time scale.
class Audio {
 public:
  /// Plays the sound once, unless as many copies of it as its limits allow are sounding, or one has only just
  /// started. An empty one is silence.
  static void Play(const Sound& sound, float volume = 1);

  /// Scales every sound that starts, from 0 to 1; 1 at first. Setting 0 also ends those that are playing.
  static float ListenerVolume();
  static void SetListenerVolume(float volume);
};

}  // namespace engine
