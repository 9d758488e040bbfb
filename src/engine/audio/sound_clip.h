#pragma once

#include <initializer_list>
#include <memory>
#include <source_location>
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
  /// The share of its seconds that the note holds at full before it dies away: none for a note that is struck,
  /// much for a horn's call or a scrape.
  float hold = 0;
  float volume = 0.5f;
};

/// How much of one sound a crowd of its moments lets through: more copies would only be louder, not clearer.
struct SoundLimits {
  /// Copies that may sound at once.
  int voices = 2;
  /// Real seconds from the start of one copy to the next, at least.
  float gap = 0.05f;
};

/// How far each copy of a sound strays from the sound as made, at random, so that one heard many times over does
/// not grate. Both are fractions: a pitch of 0.05 plays each copy up to 5% higher or lower.
struct SoundVariety {
  float pitch = 0;
  /// Only ever softer.
  float level = 0;
};

/// A short mono sound, synthesised when it is made and shared by all who play it.
class SoundClip {
 public:
  static constexpr int kSampleRate = 44100;

  /// `SoundClip::Make("Coin", {{.pitch = 988, .seconds = 0.1f}, {.pitch = 1319, .delay = 0.08f}})`.
  static std::shared_ptr<const SoundClip> Make(std::string name, std::initializer_list<Tone> tones,
                                               SoundLimits limits = {}, SoundVariety variety = {});
  /// The same, named after the function that makes it: `Sound Coin() { return SoundClip::Make({...}); }` is "Coin".
  static std::shared_ptr<const SoundClip> Make(std::initializer_list<Tone> tones, SoundLimits limits = {},
                                               SoundVariety variety = {},
                                               std::source_location maker = std::source_location::current());
  /// A loop of exactly `seconds`, for music: what rings on past its end is heard again from its start, so that it
  /// runs on without a seam.
  static std::shared_ptr<const SoundClip> MakeLoop(std::string name, std::span<const Tone> tones, float seconds);

  /// For the log and for tests. Each sound keeps its limits to itself.
  const std::string& Name() const { return _name; }
  const SoundLimits& Limits() const { return _limits; }
  const SoundVariety& Variety() const { return _variety; }
  /// From -1 to 1.
  std::span<const float> Samples() const { return _samples; }
  float Seconds() const { return static_cast<float>(_samples.size()) / kSampleRate; }

 private:
  /// Adds the tone in. A loop's samples are laid out already, and what rings past their end is folded back in.
  void Mix(const Tone& tone, bool loops);

  std::string _name;
  SoundLimits _limits;
  SoundVariety _variety;
  std::vector<float> _samples;
};

using Sound = std::shared_ptr<const SoundClip>;

}  // namespace engine
