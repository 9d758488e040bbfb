#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class Waveform { Sine, Triangle, Noise };

/// One note of a sound. It swells quickly and then dies away, like something struck.
struct Tone {
  Waveform waveform = Waveform::Sine;
  /// Hertz. The higher it is, the brighter `Noise` sounds.
  float pitch = 440;
  /// The pitch at the note's end, as a multiple of that at its start.
  float slide = 1;
  /// Seconds from the start of the sound.
  float delay = 0;
  float seconds = 0.2f;
  float volume = 0.5f;
};

/// A short mono sound, synthesised when it is made and shared by all who play it.
class SoundClip {
 public:
  static constexpr int kSampleRate = 44100;

  /// `SoundClip::Make("Coin", {{.pitch = 988, .seconds = 0.1f}, {.pitch = 1319, .delay = 0.08f}})`.
  static std::shared_ptr<const SoundClip> Make(std::string name, std::initializer_list<Tone> tones);

  const std::string& Name() const { return _name; }
  /// From -1 to 1.
  std::span<const float> Samples() const { return _samples; }

 private:
  void Mix(const Tone& tone);

  std::string _name;
  std::vector<float> _samples;
};

using Sound = std::shared_ptr<const SoundClip>;

}  // namespace engine
