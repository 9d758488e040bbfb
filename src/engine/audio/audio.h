#pragma once

#include "engine/audio/sound_clip.h"

namespace engine {

/// The machine's sound output.
class Speaker {
 public:
  virtual ~Speaker() = default;

  /// Starts the sound over those that are playing. A pitch of 2 plays it an octave higher, and in half the time.
  virtual void Play(Sound sound, float volume, float pitch) = 0;
  /// Loops the music beneath the sounds from now on, crossfading over `fadeSeconds` from the music before. The
  /// music that loops already only fades to the new volume; an empty one fades out.
  virtual void PlayMusic(Sound music, float volume, float fadeSeconds) = 0;
  /// Ends the sounds and the music at once.
  virtual void StopAll() = 0;
  /// While the app is paused it is silent: the sounds that were playing end, and what is started then is not
  /// heard. The music waits, and fades back in afterwards.
  virtual void SetPaused(bool paused) = 0;
};

/// The game's sounds, which have no place in the world and pay no heed to the time scale.
class Audio {
 public:
  /// Seconds over which one music gives way to the next.
  static constexpr float kMusicFade = 1.5f;

  /// Plays the sound once, unless as many copies of it as its limits allow are sounding, or one has only just
  /// started. Each copy strays from `volume` and `pitch` as the sound's variety allows. An empty one is silence.
  static void Play(const Sound& sound, float volume = 1, float pitch = 1);
  /// Loops the music from now on, in place of what looped before. An empty one fades the music out. It is the
  /// same music after the listener's volume has been 0.
  static void PlayMusic(const Sound& music, float volume = 1);

  /// Scales every sound that starts, and the music, from 0 to 1; 1 at first. Setting 0 also ends what is playing.
  static float ListenerVolume();
  static void SetListenerVolume(float volume);
};

}  // namespace engine
