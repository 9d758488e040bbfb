#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class Waveform { Sine, Triangle, Noise };

/// One note of a sound. It swells and then dies away, like something struck.
struct Tone {
  Waveform waveform = Waveform::Sine;
  /// Hertz. The higher it is, the brighter `Noise` sounds.
  float pitch = 440;
  /// The pitch at the note's end, as a multiple of that at its start.
  float slide = 1;
  /// Seconds from the start of the sound.
  float delay = 0;
  float seconds = 0.2f;
  /// Seconds of the swell. A long one scrapes or rumbles instead of striking.
  float attack = 0.004f;
  float volume = 0.5f;
};

/// How much of one sound a crowd of its moments lets through: more copies would only be louder, not clearer.
struct SoundLimits {
  /// Copies that may sound at once.
  int voices = 2;
  /// Real seconds from the start of one copy to the next, at least.
  float gap = 0.05f;
};

/// A short mono sound, synthesised when it is made and shared by all who play it.
class SoundClip {
 public:
  static constexpr int kSampleRate = 44100;

  /// `SoundClip::Make("Coin", {{.pitch = 988, .seconds = 0.1f}, {.pitch = 1319, .delay = 0.08f}})`.
  static std::shared_ptr<const SoundClip> Make(std::string name, std::initializer_list<Tone> tones,
                                               SoundLimits limits = {});

  /// Sounds of one name share their limits.
  const std::string& Name() const { return _name; }
  const SoundLimits& Limits() const { return _limits; }
  /// From -1 to 1.
  std::span<const float> Samples() const { return _samples; }
  float Seconds() const { return static_cast<float>(_samples.size()) / kSampleRate; }

 private:
  void Mix(const Tone& tone);

  std::string _name;
  SoundLimits _limits;
  std::vector<float> _samples;
};

using Sound = std::shared_ptr<const SoundClip>;

}  // namespace engine
