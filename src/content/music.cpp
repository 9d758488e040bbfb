#include "content/music.h"

#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace content {
namespace {

/// Hertz of a note, by semitones from A4.
float Note(int semitones) { return 440.0f * std::exp2(static_cast<float>(semitones) / 12); }

// Semitones from A4 of the notes that the loops are made of.
constexpr int kC = -9;
constexpr int kD = -7;
constexpr int kE = -5;
constexpr int kF = -4;
constexpr int kG = -2;
constexpr int kGs = -1;
constexpr int kA = 0;
constexpr int kB = 2;
constexpr int kOctave = 12;
constexpr int kRest = 100;

/// A chord by its notes in the fourth octave, the lowest first.
using Chord = std::array<int, 3>;
constexpr Chord kCMajor{kC, kE, kG};
constexpr Chord kDMinor{kD, kF, kA};
constexpr Chord kEMajor{kE, kGs, kB};
constexpr Chord kFMajor{kF, kA, kC + kOctave};
constexpr Chord kGMajor{kG, kB, kD + kOctave};
constexpr Chord kAMinor{kA - kOctave, kC, kE};

/// One note of a tune: its pitch, and its length in beats.
struct Step {
  int note = kRest;
  float beats = 1;
};

/// Lays out notes on a grid of beats.
class Score {
 public:
  Score(float beatsPerMinute, float gain) : _beat(60 / beatsPerMinute), _gain(gain) {}

  float Seconds(float beats) const { return beats * _beat; }

  void Add(Tone tone, float atBeat) {
    tone.delay = Seconds(atBeat);
    tone.volume *= _gain;
    _tones.push_back(tone);
  }

  /// A tune from `atBeat`, one note after another; each rings a little past its length.
  void AddTune(std::span<const Step> steps, float atBeat, Tone sound, float ring) {
    for (const Step& step : steps) {
      if (step.note != kRest) {
        sound.pitch = Note(step.note);
        sound.seconds = Seconds(step.beats) * ring;
        Add(sound, atBeat);
      }
      atBeat += step.beats;
    }
  }

  std::span<const Tone> Tones() const { return _tones; }

 private:
  float _beat;
  float _gain;
  std::vector<Tone> _tones;
};

constexpr int kBeatsInBar = 4;

float BarStart(size_t bar) { return static_cast<float>(bar * kBeatsInBar); }

/// A bar of the battle's loop: drums, a bass in eighths, the chord struck on the off-beats, and in the first half a
/// held chord beneath, so that the tune stands out in the second.
void AddMarchingBar(Score& score, const Chord& chord, size_t bar, size_t bars) {
  const float start = BarStart(bar);
  for (int beat = 0; beat < kBeatsInBar; ++beat) {
    const auto at = start + static_cast<float>(beat);
    if (beat % 2 == 0) {
      // The kick: a low knock with a click on it.
      score.Add({.pitch = 120, .slide = 0.45f, .seconds = 0.14f, .volume = 0.1f}, at);
      score.Add({.waveform = Waveform::Triangle, .pitch = 600, .slide = 0.5f, .seconds = 0.03f, .volume = 0.02f}, at);
    } else {
      // The snare.
      score.Add({.waveform = Waveform::Noise, .pitch = 2600, .slide = 0.7f, .seconds = 0.12f, .volume = 0.045f}, at);
      score.Add({.waveform = Waveform::Triangle, .pitch = 330, .slide = 0.7f, .seconds = 0.08f, .volume = 0.03f}, at);
      for (const int note : chord) {
        score.Add({.waveform = Waveform::Triangle, .pitch = Note(note), .seconds = 0.2f, .volume = 0.018f}, at + 0.5f);
      }
    }
    // A light tick on each off-beat.
    score.Add({.waveform = Waveform::Noise, .pitch = 6000, .seconds = 0.03f, .volume = 0.012f}, at + 0.5f);
    // The bass drives in eighths, an octave jump on the last.
    for (const float half : {0.0f, 0.5f}) {
      const bool jumps = beat == kBeatsInBar - 1 && half > 0;
      score.Add({.waveform = Waveform::Triangle,
                 .pitch = Note(chord[0] - kOctave + (jumps ? kOctave : 0)),
                 .seconds = 0.24f,
                 .hold = 0.2f,
                 .volume = 0.05f},
                at + half);
    }
  }
  if (bar >= bars / 2) return;
  for (const int note : chord) {
    score.Add(
        {.pitch = Note(note + kOctave), .seconds = score.Seconds(4.2f), .attack = 0.3f, .hold = 0.5f, .volume = 0.014f},
        start);
  }
}

}  // namespace

Sound MenuMusic() {
  static const Sound made = [] {
    constexpr std::array<Chord, 16> kChords{kCMajor, kCMajor, kAMinor, kAMinor, kFMajor, kFMajor, kGMajor, kGMajor,
                                            kFMajor, kFMajor, kCMajor, kCMajor, kDMinor, kDMinor, kGMajor, kGMajor};
    Score score(84, 0.6f);
    for (size_t bar = 0; bar < kChords.size(); ++bar) {
      const Chord& chord = kChords[bar];
      const float start = BarStart(bar);
      // Soft chords that swell in and hold.
      for (const int note : chord) {
        score.Add({.pitch = Note(note), .seconds = score.Seconds(4.6f), .attack = 0.5f, .hold = 0.5f, .volume = 0.024f},
                  start);
      }
      // The bass: the root, then the fifth.
      score.Add({.waveform = Waveform::Triangle,
                 .pitch = Note(chord[0] - kOctave),
                 .seconds = score.Seconds(2),
                 .attack = 0.02f,
                 .hold = 0.3f,
                 .volume = 0.05f},
                start);
      score.Add({.waveform = Waveform::Triangle,
                 .pitch = Note(chord[2] - kOctave),
                 .seconds = score.Seconds(2),
                 .attack = 0.02f,
                 .hold = 0.3f,
                 .volume = 0.04f},
                start + 2);
      // A music box runs over the chord in eighths.
      const std::array<int, 8> arpeggio{
          chord[0] + kOctave, chord[1] + kOctave, chord[2] + kOctave, chord[0] + 2 * kOctave,
          chord[2] + kOctave, chord[1] + kOctave, chord[0] + kOctave, chord[2]};
      for (size_t eighth = 0; eighth < arpeggio.size(); ++eighth) {
        score.Add({.pitch = Note(arpeggio[eighth]), .seconds = score.Seconds(1.5f), .volume = 0.026f},
                  start + static_cast<float>(eighth) / 2);
      }
    }
    // The tune, over the second half.
    constexpr std::array<Step, 19> kTune{{
        {kA + kOctave, 2},     {kG + kOctave, 1},     {kF + kOctave, 1},      // F
        {kC + 2 * kOctave, 3}, {kA + kOctave, 1},                             // F
        {kG + kOctave, 2},     {kE + kOctave, 1},     {kG + kOctave, 1},      // C
        {kC + 2 * kOctave, 4},                                                // C
        {kD + 2 * kOctave, 2}, {kC + 2 * kOctave, 1}, {kA + kOctave, 1},      // Dm
        {kF + kOctave, 3},     {kA + kOctave, 1},                             // Dm
        {kG + kOctave, 2},     {kB + kOctave, 1},     {kD + 2 * kOctave, 1},  // G
        {kB + kOctave, 2},     {kG + kOctave, 2},                             // G
    }};
    score.AddTune(kTune, BarStart(8), {.waveform = Waveform::Triangle, .attack = 0.03f, .hold = 0.3f, .volume = 0.05f},
                  1.1f);
    return SoundClip::MakeLoop("MenuMusic", score.Tones(), score.Seconds(BarStart(kChords.size())));
  }();
  return made;
}

Sound BattleMusic() {
  static const Sound made = [] {
    constexpr std::array<Chord, 16> kChords{kAMinor, kFMajor, kCMajor, kGMajor, kAMinor, kFMajor, kGMajor, kGMajor,
                                            kFMajor, kGMajor, kAMinor, kAMinor, kFMajor, kGMajor, kEMajor, kEMajor};
    Score score(116, 0.75f);
    for (size_t bar = 0; bar < kChords.size(); ++bar) AddMarchingBar(score, kChords[bar], bar, kChords.size());
    // A horn's call over the first half, and the tune that rises over the second.
    constexpr std::array<Step, 8> kCall{{
        {kE + kOctave, 4},
        {kF + kOctave, 4},
        {kE + kOctave, 4},
        {kD + kOctave, 4},
        {kE + kOctave, 4},
        {kA + kOctave, 4},
        {kB + kOctave, 4},
        {kD + kOctave, 4},
    }};
    score.AddTune(kCall, 0, {.waveform = Waveform::Triangle, .attack = 0.15f, .hold = 0.5f, .volume = 0.026f}, 0.95f);
    constexpr std::array<Step, 22> kTune{{
        {kA + kOctave, 1},     {kC + 2 * kOctave, 1},
        {kA + kOctave, 1},     {kF + kOctave, 1},  // F
        {kG + kOctave, 1.5f},  {kB + kOctave, 0.5f},
        {kD + 2 * kOctave, 2},  // G
        {kC + 2 * kOctave, 1}, {kB + kOctave, 1},
        {kA + kOctave, 2},                         // Am
        {kE + kOctave, 2},     {kA + kOctave, 2},  // Am
        {kF + kOctave, 1},     {kA + kOctave, 1},
        {kC + 2 * kOctave, 2},  // F
        {kD + 2 * kOctave, 1}, {kC + 2 * kOctave, 1},
        {kB + kOctave, 2},                         // G
        {kGs + kOctave, 2},    {kB + kOctave, 2},  // E
        {kE + 2 * kOctave, 3}, {kRest, 1},         // E
    }};
    score.AddTune(kTune, BarStart(8), {.waveform = Waveform::Triangle, .attack = 0.02f, .hold = 0.3f, .volume = 0.045f},
                  1.05f);
    return SoundClip::MakeLoop("BattleMusic", score.Tones(), score.Seconds(BarStart(kChords.size())));
  }();
  return made;
}

}  // namespace content
