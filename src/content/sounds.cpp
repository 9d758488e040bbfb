#include "content/sounds.h"

namespace content {
namespace {

// Hertz, of the notes that the tunes are made of.
constexpr float kAb3 = 207.65f;
constexpr float kC4 = 261.63f;
constexpr float kE4 = 329.63f;
constexpr float kF4 = 349.23f;
constexpr float kG4 = 392.00f;
constexpr float kC5 = 523.25f;
constexpr float kE5 = 659.26f;
constexpr float kG5 = 783.99f;
constexpr float kB5 = 987.77f;
constexpr float kC6 = 1046.50f;
constexpr float kD6 = 1174.66f;
constexpr float kE6 = 1318.51f;
constexpr float kG6 = 1567.98f;
constexpr float kC7 = 2093.00f;
constexpr float kG7 = 3135.96f;

}  // namespace

/// A soft wooden tick.
Sound ButtonClick() {
  return SoundClip::Make(
      "ButtonClick",
      {{.pitch = 1400, .slide = 0.6f, .seconds = 0.04f, .volume = 0.12f},
       {.waveform = Waveform::Triangle, .pitch = 700, .slide = 0.8f, .seconds = 0.05f, .volume = 0.06f}},
      {.voices = 2, .gap = 0.06f});
}

/// A small pop, a few times a second at most however fast the finger sweeps.
Sound UnitPickedUp() {
  return SoundClip::Make("UnitPickedUp", {{.pitch = 480, .slide = 1.8f, .seconds = 0.07f, .volume = 0.14f}},
                         {.voices = 1, .gap = 0.25f});
}

/// A low thud as the bunch lands.
Sound UnitsDropped() {
  return SoundClip::Make("UnitsDropped",
                         {{.pitch = 130, .slide = 0.4f, .seconds = 0.24f, .volume = 0.28f},
                          {.waveform = Waveform::Noise, .pitch = 600, .slide = 0.4f, .seconds = 0.09f, .volume = 0.1f}},
                         {.voices = 2, .gap = 0.15f});
}

/// Stone scraping on the ground as the wall sets off.
Sound WallMoving() {
  return SoundClip::Make(
      "WallMoving",
      {{.waveform = Waveform::Noise, .pitch = 260, .slide = 0.7f, .seconds = 0.6f, .attack = 0.12f, .volume = 0.24f},
       {.waveform = Waveform::Noise, .pitch = 90, .seconds = 0.65f, .attack = 0.1f, .volume = 0.22f},
       {.waveform = Waveform::Triangle, .pitch = 58, .slide = 0.9f, .seconds = 0.5f, .attack = 0.08f, .volume = 0.12f}},
      {.voices = 2, .gap = 0.3f});
}

/// Two walls crash together: a knock, a crack and a ring of iron.
Sound WallClash() {
  return SoundClip::Make(
      "WallClash",
      {{.pitch = 170, .slide = 0.5f, .seconds = 0.18f, .volume = 0.2f},
       {.waveform = Waveform::Noise, .pitch = 4800, .slide = 0.4f, .seconds = 0.14f, .volume = 0.13f},
       {.waveform = Waveform::Triangle, .pitch = 1170, .slide = 0.98f, .seconds = 0.32f, .volume = 0.07f},
       {.waveform = Waveform::Triangle, .pitch = 1630, .slide = 0.98f, .seconds = 0.26f, .volume = 0.05f}},
      {.voices = 2, .gap = 0.2f});
}

/// A bell struck high and low, twice over: rare, and meant to be heard over a crowded battle.
Sound Alarm() {
  constexpr float kHigh = kE6;
  constexpr float kLow = kB5;
  constexpr float kStep = 0.16f;
  return SoundClip::Make(
      "Alarm",
      {{.waveform = Waveform::Triangle, .pitch = kHigh, .seconds = 0.22f, .volume = 0.3f},
       {.pitch = kHigh / 2, .seconds = 0.2f, .volume = 0.12f},
       {.waveform = Waveform::Triangle, .pitch = kLow, .delay = kStep, .seconds = 0.22f, .volume = 0.3f},
       {.pitch = kLow / 2, .delay = kStep, .seconds = 0.2f, .volume = 0.12f},
       {.waveform = Waveform::Triangle, .pitch = kHigh, .delay = 2 * kStep, .seconds = 0.22f, .volume = 0.3f},
       {.pitch = kHigh / 2, .delay = 2 * kStep, .seconds = 0.2f, .volume = 0.12f},
       {.waveform = Waveform::Triangle, .pitch = kLow, .delay = 3 * kStep, .seconds = 0.4f, .volume = 0.3f},
       {.pitch = kLow / 2, .delay = 3 * kStep, .seconds = 0.35f, .volume = 0.12f}},
      {.voices = 1, .gap = 1});
}

Sound CoinTick() {
  return SoundClip::Make("CoinTick",
                         {{.waveform = Waveform::Triangle, .pitch = kC7, .seconds = 0.05f, .volume = 0.09f},
                          {.pitch = kG7, .seconds = 0.04f, .volume = 0.04f}},
                         {.voices = 3, .gap = 0.07f});
}

/// A bright chord that climbs.
Sound AreaTaken() {
  return SoundClip::Make(
      "AreaTaken",
      {{.waveform = Waveform::Triangle, .pitch = kC5, .seconds = 0.5f, .volume = 0.16f},
       {.waveform = Waveform::Triangle, .pitch = kE5, .delay = 0.07f, .seconds = 0.5f, .volume = 0.15f},
       {.waveform = Waveform::Triangle, .pitch = kG5, .delay = 0.14f, .seconds = 0.5f, .volume = 0.14f},
       {.pitch = kC6, .delay = 0.21f, .seconds = 0.6f, .volume = 0.18f},
       {.pitch = kE6, .delay = 0.21f, .seconds = 0.5f, .volume = 0.06f}},
      {.voices = 1, .gap = 0.3f});
}

/// Wood cracks, and a chime runs up.
Sound CrateOpening() {
  return SoundClip::Make(
      "CrateOpening",
      {{.waveform = Waveform::Noise, .pitch = 1800, .slide = 0.3f, .seconds = 0.12f, .volume = 0.3f},
       {.waveform = Waveform::Triangle, .pitch = 190, .slide = 0.5f, .seconds = 0.15f, .volume = 0.4f},
       {.pitch = kG5, .delay = 0.08f, .seconds = 0.2f, .volume = 0.25f},
       {.pitch = kB5, .delay = 0.15f, .seconds = 0.2f, .volume = 0.25f},
       {.pitch = kD6, .delay = 0.22f, .seconds = 0.25f, .volume = 0.25f},
       {.pitch = kG6, .delay = 0.29f, .seconds = 0.55f, .volume = 0.3f}},
      // A second chime over the first would only be louder.
      {.voices = 1, .gap = 0.4f});
}

/// A two-note chime, like a till.
Sound Purchase() {
  return SoundClip::Make(
      "Purchase",
      {{.pitch = kB5, .seconds = 0.25f, .volume = 0.24f},
       {.pitch = kE6, .delay = 0.08f, .seconds = 0.5f, .volume = 0.26f},
       {.waveform = Waveform::Triangle, .pitch = kE5, .delay = 0.08f, .seconds = 0.3f, .volume = 0.08f}},
      {.voices = 1, .gap = 0.1f});
}

/// A deep rumble, and stones that keep falling.
Sound CastleFalling() {
  return SoundClip::Make(
      "CastleFalling",
      {{.pitch = 75, .slide = 0.5f, .seconds = 0.7f, .volume = 0.31f},
       {.waveform = Waveform::Noise, .pitch = 150, .slide = 0.5f, .seconds = 1.2f, .attack = 0.02f, .volume = 0.29f},
       {.waveform = Waveform::Noise, .pitch = 60, .seconds = 1.3f, .attack = 0.05f, .volume = 0.22f},
       {.waveform = Waveform::Noise, .pitch = 700, .slide = 0.5f, .delay = 0.18f, .seconds = 0.16f, .volume = 0.1f},
       {.waveform = Waveform::Noise, .pitch = 500, .slide = 0.5f, .delay = 0.42f, .seconds = 0.16f, .volume = 0.09f},
       {.waveform = Waveform::Noise, .pitch = 600, .slide = 0.5f, .delay = 0.7f, .seconds = 0.16f, .volume = 0.07f}},
      {.voices = 2, .gap = 0.15f});
}

/// Up the major chord to a held top note.
Sound Victory() {
  return SoundClip::Make(
      "Victory",
      {{.waveform = Waveform::Triangle, .pitch = kG4, .seconds = 0.2f, .volume = 0.22f},
       {.waveform = Waveform::Triangle, .pitch = kC5, .delay = 0.13f, .seconds = 0.2f, .volume = 0.22f},
       {.waveform = Waveform::Triangle, .pitch = kE5, .delay = 0.26f, .seconds = 0.2f, .volume = 0.22f},
       {.waveform = Waveform::Triangle, .pitch = kG5, .delay = 0.39f, .seconds = 0.9f, .volume = 0.24f},
       {.pitch = kC5, .delay = 0.39f, .seconds = 0.9f, .volume = 0.12f},
       {.pitch = kE5, .delay = 0.39f, .seconds = 0.9f, .volume = 0.1f},
       {.pitch = kD6, .delay = 0.52f, .seconds = 0.2f, .volume = 0.08f},
       {.pitch = kG6, .delay = 0.52f, .seconds = 0.7f, .volume = 0.06f}},
      {.voices = 1, .gap = 1});
}

/// Down, step by step, to a low note that sinks.
Sound Defeat() {
  return SoundClip::Make(
      "Defeat",
      {{.waveform = Waveform::Triangle, .pitch = kG4, .seconds = 0.3f, .volume = 0.26f},
       {.waveform = Waveform::Triangle, .pitch = kF4, .delay = 0.22f, .seconds = 0.3f, .volume = 0.26f},
       {.waveform = Waveform::Triangle, .pitch = kE4, .delay = 0.44f, .seconds = 0.3f, .volume = 0.26f},
       {.waveform = Waveform::Triangle, .pitch = kC4, .slide = 0.94f, .delay = 0.66f, .seconds = 0.8f, .volume = 0.3f},
       {.pitch = kAb3, .slide = 0.94f, .delay = 0.66f, .seconds = 0.8f, .volume = 0.12f}},
      {.voices = 1, .gap = 1});
}

/// A short, dull "uh-uh": two falling notes, for a drop that is sent home.
Sound Refused() {
  return SoundClip::Make("Refused",
                         {{.pitch = 440, .slide = 0.9f, .seconds = 0.08f, .volume = 0.16f},
                          {.pitch = 311, .slide = 0.85f, .delay = 0.11f, .seconds = 0.13f, .volume = 0.16f}},
                         {.voices = 1, .gap = 0.3f});
}

}  // namespace content
