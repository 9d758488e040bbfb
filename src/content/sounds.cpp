#include "content/sounds.h"

namespace content {
namespace {

// Hertz, of the notes that the tunes are made of.
constexpr float kC4 = 261.63f;
constexpr float kEb4 = 311.13f;
constexpr float kE4 = 329.63f;
constexpr float kF4 = 349.23f;
constexpr float kG4 = 392.00f;
constexpr float kAb4 = 415.30f;
constexpr float kA4 = 440.00f;
constexpr float kC5 = 523.25f;
constexpr float kD5 = 587.33f;
constexpr float kEb5 = 622.25f;
constexpr float kE5 = 659.26f;
constexpr float kF5 = 698.46f;
constexpr float kG5 = 783.99f;
constexpr float kA5 = 880.00f;
constexpr float kB5 = 987.77f;
constexpr float kC6 = 1046.50f;
constexpr float kD6 = 1174.66f;
constexpr float kE6 = 1318.51f;
constexpr float kG6 = 1567.98f;
constexpr float kC7 = 2093.00f;
constexpr float kG7 = 3135.96f;

/// A small variety, for what comes in crowds.
constexpr SoundVariety kCrowd{.pitch = 0.06f, .level = 0.25f};

}  // namespace

/// A soft wooden tick.
Sound ButtonClick() {
  return SoundClip::Make(
      {{.pitch = 1400, .slide = 0.6f, .seconds = 0.04f, .volume = 0.252f},
       {.waveform = Waveform::Triangle, .pitch = 700, .slide = 0.8f, .seconds = 0.05f, .volume = 0.126f}},
      {.voices = 2, .gap = 0.06f});
}

/// A muffled knock, twice and lower: softer than a click, and plainly not one.
Sound Denied() {
  return SoundClip::Make(
      {{.waveform = Waveform::Triangle, .pitch = 620, .slide = 0.9f, .seconds = 0.06f, .volume = 0.14f},
       {.waveform = Waveform::Triangle,
        .pitch = 460,
        .slide = 0.85f,
        .delay = 0.09f,
        .seconds = 0.09f,
        .volume = 0.14f}},
      {.voices = 1, .gap = 0.25f});
}

/// A small pop, a few times a second at most however fast the finger sweeps.
Sound UnitPickedUp() {
  return SoundClip::Make(
      {{.pitch = 520, .slide = 1.8f, .seconds = 0.06f, .volume = 0.318f},
       {.waveform = Waveform::Triangle, .pitch = 1040, .slide = 1.6f, .seconds = 0.04f, .volume = 0.095f}},
      {.voices = 2, .gap = 0.1f}, {.level = 0.15f});
}

/// Feet landing together: a knock and a slap over a low thud.
Sound UnitsDropped() {
  return SoundClip::Make(
      {{.pitch = 130, .slide = 0.4f, .seconds = 0.22f, .volume = 0.222f},
       {.waveform = Waveform::Triangle, .pitch = 560, .slide = 0.5f, .seconds = 0.09f, .volume = 0.412f},
       {.waveform = Waveform::Noise, .pitch = 2400, .slide = 0.4f, .delay = 0.01f, .seconds = 0.06f, .volume = 0.285f},
       {.waveform = Waveform::Noise,
        .pitch = 1800,
        .slide = 0.6f,
        .delay = 0.02f,
        .seconds = 0.16f,
        .hold = 0.2f,
        .volume = 0.349f}},
      {.voices = 2, .gap = 0.15f}, kCrowd);
}

/// A short, dull "uh-uh": two falling notes, for a drop that is sent home.
Sound Refused() {
  return SoundClip::Make(
      {{.waveform = Waveform::Triangle, .pitch = kD5, .slide = 0.92f, .seconds = 0.09f, .volume = 0.302f},
       {.pitch = kD5 / 2, .slide = 0.92f, .seconds = 0.09f, .volume = 0.063f},
       {.waveform = Waveform::Triangle,
        .pitch = kAb4,
        .slide = 0.85f,
        .delay = 0.12f,
        .seconds = 0.15f,
        .volume = 0.302f},
       {.pitch = kAb4 / 2, .slide = 0.85f, .delay = 0.12f, .seconds = 0.15f, .volume = 0.063f}},
      {.voices = 1, .gap = 0.3f});
}

/// Stone grinding over the ground as the wall sets off, with grit that cracks in it.
Sound WallMoving() {
  return SoundClip::Make(
      {{.waveform = Waveform::Noise,
        .pitch = 2000,
        .slide = 0.8f,
        .seconds = 0.6f,
        .attack = 0.1f,
        .hold = 0.3f,
        .volume = 0.202f},
       {.waveform = Waveform::Noise,
        .pitch = 1400,
        .slide = 0.8f,
        .seconds = 0.65f,
        .attack = 0.12f,
        .hold = 0.3f,
        .volume = 0.269f},
       {.waveform = Waveform::Noise, .pitch = 120, .seconds = 0.6f, .attack = 0.1f, .hold = 0.3f, .volume = 0.112f},
       {.waveform = Waveform::Noise, .pitch = 2600, .delay = 0.08f, .seconds = 0.05f, .volume = 0.18f},
       {.waveform = Waveform::Noise, .pitch = 2200, .delay = 0.24f, .seconds = 0.05f, .volume = 0.157f},
       {.waveform = Waveform::Noise, .pitch = 2800, .delay = 0.41f, .seconds = 0.05f, .volume = 0.135f}},
      {.voices = 2, .gap = 0.3f}, {.pitch = 0.06f, .level = 0.15f});
}

/// Farther off and lighter than the player's: a thin scrape without the weight beneath it.
Sound OpponentWallMoving() {
  return SoundClip::Make(
      {{.waveform = Waveform::Noise, .pitch = 2400, .slide = 0.7f, .seconds = 0.4f, .attack = 0.08f, .volume = 0.1f},
       {.waveform = Waveform::Noise, .pitch = 1200, .slide = 0.8f, .seconds = 0.45f, .attack = 0.1f, .volume = 0.12f}},
      {.voices = 2, .gap = 0.35f}, {.pitch = 0.08f, .level = 0.3f});
}

/// Two walls crash together: a knock, a crack and a ring of iron.
Sound WallClash() {
  return SoundClip::Make(
      {{.pitch = 170, .slide = 0.5f, .seconds = 0.18f, .volume = 0.188f},
       {.waveform = Waveform::Triangle,
        .pitch = 480,
        .slide = 0.5f,
        .delay = 0.01f,
        .seconds = 0.12f,
        .volume = 0.246f},
       {.waveform = Waveform::Noise, .pitch = 4800, .slide = 0.4f, .seconds = 0.14f, .volume = 0.188f},
       {.waveform = Waveform::Noise, .pitch = 2000, .slide = 0.5f, .delay = 0.02f, .seconds = 0.2f, .volume = 0.151f},
       {.waveform = Waveform::Triangle,
        .pitch = 1170,
        .slide = 0.98f,
        .seconds = 0.32f,
        .hold = 0.2f,
        .volume = 0.094f},
       {.waveform = Waveform::Triangle,
        .pitch = 1630,
        .slide = 0.98f,
        .seconds = 0.26f,
        .hold = 0.2f,
        .volume = 0.076f}},
      {.voices = 2, .gap = 0.2f}, {.pitch = 0.04f, .level = 0.1f});
}

/// A club on a shield: a dull crack that is never twice the same.
Sound FightHit() {
  return SoundClip::Make(
      {{.waveform = Waveform::Noise, .pitch = 3000, .slide = 0.5f, .seconds = 0.04f, .volume = 0.212f},
       {.waveform = Waveform::Triangle, .pitch = 640, .slide = 0.6f, .seconds = 0.07f, .volume = 0.233f},
       {.waveform = Waveform::Triangle, .pitch = 1380, .slide = 0.9f, .seconds = 0.05f, .volume = 0.074f}},
      {.voices = 2, .gap = 0.22f}, {.pitch = 0.15f, .level = 0.4f});
}

/// The string's twang, and the arrow's hiss as it leaves.
Sound ArrowLoosed() {
  return SoundClip::Make(
      {{.waveform = Waveform::Triangle, .pitch = 880, .slide = 0.75f, .seconds = 0.08f, .volume = 0.151f},
       {.waveform = Waveform::Noise,
        .pitch = 3400,
        .slide = 0.5f,
        .seconds = 0.16f,
        .attack = 0.04f,
        .volume = 0.126f}},
      {.voices = 2, .gap = 0.09f}, {.pitch = 0.1f, .level = 0.35f});
}

/// A thunk into the ground, or into somebody.
Sound ArrowLanded() {
  return SoundClip::Make(
      {{.waveform = Waveform::Triangle, .pitch = 700, .slide = 0.5f, .seconds = 0.05f, .volume = 0.201f},
       {.waveform = Waveform::Noise, .pitch = 1800, .slide = 0.5f, .seconds = 0.03f, .volume = 0.126f}},
      {.voices = 2, .gap = 0.09f}, {.pitch = 0.12f, .level = 0.35f});
}

/// A small "oof", and the body on the ground.
Sound UnitFell() {
  return SoundClip::Make(
      {{.waveform = Waveform::Triangle, .pitch = 640, .slide = 0.55f, .seconds = 0.14f, .volume = 0.189f},
       {.pitch = 320, .slide = 0.6f, .seconds = 0.16f, .volume = 0.05f},
       {.waveform = Waveform::Noise, .pitch = 1100, .slide = 0.5f, .delay = 0.1f, .seconds = 0.06f, .volume = 0.126f}},
      {.voices = 2, .gap = 0.12f}, {.pitch = 0.12f, .level = 0.35f});
}

/// A bell struck high and low, twice over: rare, and meant to be heard over a crowded battle.
Sound Alarm() {
  constexpr float kHigh = kE6;
  constexpr float kLow = kB5;
  constexpr float kStep = 0.16f;
  return SoundClip::Make(
      {{.waveform = Waveform::Triangle, .pitch = kHigh, .seconds = 0.22f, .volume = 0.381f},
       {.pitch = kHigh / 2, .seconds = 0.2f, .volume = 0.157f},
       {.waveform = Waveform::Triangle, .pitch = kLow, .delay = kStep, .seconds = 0.22f, .volume = 0.381f},
       {.pitch = kLow / 2, .delay = kStep, .seconds = 0.2f, .volume = 0.157f},
       {.waveform = Waveform::Triangle, .pitch = kHigh, .delay = 2 * kStep, .seconds = 0.22f, .volume = 0.381f},
       {.pitch = kHigh / 2, .delay = 2 * kStep, .seconds = 0.2f, .volume = 0.157f},
       {.waveform = Waveform::Triangle, .pitch = kLow, .delay = 3 * kStep, .seconds = 0.4f, .volume = 0.381f},
       {.pitch = kLow / 2, .delay = 3 * kStep, .seconds = 0.35f, .volume = 0.157f}},
      {.voices = 1, .gap = 1});
}

Sound CoinTick() {
  return SoundClip::Make({{.waveform = Waveform::Triangle, .pitch = kC7, .seconds = 0.05f, .volume = 0.184f},
                          {.pitch = kG7, .seconds = 0.04f, .volume = 0.085f}},
                         {.voices = 3, .gap = 0.07f}, {.pitch = 0.01f, .level = 0.2f});
}

/// A bright chord that climbs.
Sound AreaTaken() {
  return SoundClip::Make(
      {{.waveform = Waveform::Triangle, .pitch = kC5, .seconds = 0.5f, .volume = 0.232f},
       {.waveform = Waveform::Triangle, .pitch = kE5, .delay = 0.07f, .seconds = 0.5f, .volume = 0.214f},
       {.waveform = Waveform::Triangle, .pitch = kG5, .delay = 0.14f, .seconds = 0.5f, .volume = 0.205f},
       {.pitch = kC6, .delay = 0.21f, .seconds = 0.6f, .volume = 0.25f},
       {.pitch = kE6, .delay = 0.21f, .seconds = 0.5f, .volume = 0.089f}},
      {.voices = 1, .gap = 0.3f});
}

/// Two low notes that fall, muffled: somebody else has gained, and it is not good news.
Sound OpponentAreaTaken() {
  return SoundClip::Make(
      {{.waveform = Waveform::Triangle, .pitch = kG5, .seconds = 0.3f, .volume = 0.12f},
       {.pitch = kG4, .seconds = 0.3f, .volume = 0.05f},
       {.waveform = Waveform::Triangle, .pitch = kEb5, .delay = 0.14f, .seconds = 0.45f, .volume = 0.13f},
       {.pitch = kEb4, .delay = 0.14f, .seconds = 0.45f, .volume = 0.05f}},
      {.voices = 1, .gap = 0.5f});
}

/// Wood cracks, and a chime runs up.
Sound CrateOpening() {
  return SoundClip::Make(
      {{.waveform = Waveform::Noise, .pitch = 1800, .slide = 0.3f, .seconds = 0.12f, .volume = 0.26f},
       {.waveform = Waveform::Triangle, .pitch = 190, .slide = 0.5f, .seconds = 0.15f, .volume = 0.3f},
       {.pitch = kG5, .delay = 0.08f, .seconds = 0.2f, .volume = 0.2f},
       {.pitch = kB5, .delay = 0.15f, .seconds = 0.2f, .volume = 0.2f},
       {.pitch = kD6, .delay = 0.22f, .seconds = 0.25f, .volume = 0.2f},
       {.pitch = kG6, .delay = 0.29f, .seconds = 0.5f, .volume = 0.22f}},
      // A second chime over the first would only be louder.
      {.voices = 1, .gap = 0.4f});
}

/// A two-note chime, like a till. Each of several purchases in a row is heard.
Sound Purchase() {
  return SoundClip::Make(
      {{.pitch = kB5, .seconds = 0.2f, .volume = 0.3f},
       {.pitch = kE6, .delay = 0.07f, .seconds = 0.4f, .volume = 0.32f},
       {.waveform = Waveform::Triangle, .pitch = kE5, .delay = 0.07f, .seconds = 0.25f, .volume = 0.12f}},
      {.voices = 2, .gap = 0.08f}, {.pitch = 0.01f});
}

/// A deep rumble and stones that keep falling, over a groan that sinks: the player's own castle is lost.
Sound CastleFalling() {
  return SoundClip::Make(
      {{.pitch = 75, .slide = 0.5f, .seconds = 0.8f, .volume = 0.157f},
       {.waveform = Waveform::Noise, .pitch = 160, .slide = 0.5f, .seconds = 1.2f, .attack = 0.02f, .volume = 0.135f},
       {.waveform = Waveform::Noise,
        .pitch = 1600,
        .slide = 0.6f,
        .seconds = 1.1f,
        .attack = 0.03f,
        .hold = 0.25f,
        .volume = 0.291f},
       {.waveform = Waveform::Noise, .pitch = 1600, .slide = 0.5f, .delay = 0.04f, .seconds = 0.14f, .volume = 0.179f},
       {.waveform = Waveform::Noise, .pitch = 2400, .slide = 0.5f, .delay = 0.16f, .seconds = 0.14f, .volume = 0.157f},
       {.waveform = Waveform::Noise, .pitch = 1300, .slide = 0.5f, .delay = 0.3f, .seconds = 0.14f, .volume = 0.157f},
       {.waveform = Waveform::Noise, .pitch = 2000, .slide = 0.5f, .delay = 0.46f, .seconds = 0.14f, .volume = 0.135f},
       {.waveform = Waveform::Noise, .pitch = 1500, .slide = 0.5f, .delay = 0.62f, .seconds = 0.14f, .volume = 0.112f},
       {.waveform = Waveform::Triangle,
        .pitch = kC5,
        .slide = 0.7f,
        .delay = 0.05f,
        .seconds = 1.2f,
        .attack = 0.05f,
        .hold = 0.3f,
        .volume = 0.202f},
       {.waveform = Waveform::Triangle,
        .pitch = kAb4,
        .slide = 0.7f,
        .delay = 0.05f,
        .seconds = 1.2f,
        .attack = 0.05f,
        .hold = 0.3f,
        .volume = 0.157f}},
      {.voices = 2, .gap = 0.15f});
}

/// The stones crash down, and brass rings out over them: an opponent's castle is taken.
Sound OpponentCastleFalling() {
  return SoundClip::Make(
      {{.pitch = 75, .slide = 0.5f, .seconds = 0.6f, .volume = 0.157f},
       {.waveform = Waveform::Noise, .pitch = 160, .slide = 0.5f, .seconds = 0.9f, .attack = 0.02f, .volume = 0.135f},
       {.waveform = Waveform::Noise, .pitch = 1800, .slide = 0.5f, .seconds = 0.3f, .attack = 0.01f, .volume = 0.247f},
       {.waveform = Waveform::Noise, .pitch = 1200, .slide = 0.6f, .seconds = 0.7f, .attack = 0.02f, .volume = 0.179f},
       {.waveform = Waveform::Triangle,
        .pitch = kG4,
        .delay = 0.12f,
        .seconds = 0.18f,
        .attack = 0.02f,
        .volume = 0.269f},
       {.waveform = Waveform::Triangle,
        .pitch = kC5,
        .delay = 0.26f,
        .seconds = 0.9f,
        .attack = 0.02f,
        .hold = 0.3f,
        .volume = 0.247f},
       {.waveform = Waveform::Triangle,
        .pitch = kE5,
        .delay = 0.28f,
        .seconds = 0.9f,
        .attack = 0.02f,
        .hold = 0.3f,
        .volume = 0.168f},
       {.pitch = kG5, .delay = 0.3f, .seconds = 0.8f, .attack = 0.02f, .hold = 0.3f, .volume = 0.135f},
       {.pitch = kC6, .delay = 0.34f, .seconds = 0.6f, .volume = 0.078f}},
      {.voices = 2, .gap = 0.15f});
}

/// A horn call, low then high: the battle begins.
Sound BattleHorn() {
  // A horn is bright with overtones, and swells into each note.
  constexpr float kFirst = kG4;
  constexpr float kSecond = kC5;
  constexpr float kAt = 0.32f;
  return SoundClip::Make(
      {{.waveform = Waveform::Triangle, .pitch = kFirst, .seconds = 0.3f, .attack = 0.05f, .volume = 0.349f},
       {.pitch = 2 * kFirst, .seconds = 0.3f, .attack = 0.05f, .volume = 0.158f},
       {.pitch = 3 * kFirst, .seconds = 0.28f, .attack = 0.06f, .volume = 0.079f},
       {.waveform = Waveform::Triangle,
        .pitch = kSecond,
        .delay = kAt,
        .seconds = 0.9f,
        .attack = 0.07f,
        .volume = 0.38f},
       {.pitch = 2 * kSecond, .delay = kAt, .seconds = 0.85f, .attack = 0.08f, .volume = 0.174f},
       {.pitch = 3 * kSecond, .delay = kAt, .seconds = 0.8f, .attack = 0.1f, .volume = 0.079f}},
      {.voices = 1, .gap = 1});
}

/// A bell struck twice, calmer than the alarm.
Sound OneMinuteLeft() {
  return SoundClip::Make(
      {{.pitch = kA5, .seconds = 0.6f, .volume = 0.22f},
       {.waveform = Waveform::Triangle, .pitch = kA4, .seconds = 0.5f, .volume = 0.12f},
       {.pitch = kA5 * 2.76f, .seconds = 0.2f, .volume = 0.04f},
       {.pitch = kE5, .delay = 0.3f, .seconds = 0.8f, .volume = 0.22f},
       {.waveform = Waveform::Triangle, .pitch = kE4, .delay = 0.3f, .seconds = 0.7f, .volume = 0.12f}},
      {.voices = 1, .gap = 1});
}

/// The clock's tick; the caller raises it as the end comes near.
Sound ClockTick() {
  return SoundClip::Make(
      {{.waveform = Waveform::Noise, .pitch = 3200, .seconds = 0.015f, .volume = 0.12f},
       {.waveform = Waveform::Triangle, .pitch = 1500, .slide = 0.9f, .seconds = 0.05f, .volume = 0.16f}},
      {.voices = 1, .gap = 0.5f});
}

/// Up the major chord to a held top note.
Sound Victory() {
  return SoundClip::Make(
      {{.waveform = Waveform::Triangle, .pitch = kG4, .seconds = 0.2f, .volume = 0.378f},
       {.pitch = kG5, .seconds = 0.2f, .volume = 0.101f},
       {.waveform = Waveform::Triangle, .pitch = kC5, .delay = 0.13f, .seconds = 0.2f, .volume = 0.378f},
       {.pitch = kC6, .delay = 0.13f, .seconds = 0.2f, .volume = 0.101f},
       {.waveform = Waveform::Triangle, .pitch = kE5, .delay = 0.26f, .seconds = 0.2f, .volume = 0.378f},
       {.pitch = kE6, .delay = 0.26f, .seconds = 0.2f, .volume = 0.101f},
       {.waveform = Waveform::Triangle, .pitch = kG5, .delay = 0.39f, .seconds = 1.1f, .hold = 0.4f, .volume = 0.327f},
       {.pitch = kC5, .delay = 0.41f, .seconds = 1.1f, .attack = 0.02f, .hold = 0.4f, .volume = 0.176f},
       {.pitch = kE5, .delay = 0.43f, .seconds = 1.0f, .attack = 0.02f, .hold = 0.4f, .volume = 0.151f},
       {.pitch = kD6, .delay = 0.52f, .seconds = 0.2f, .volume = 0.101f},
       {.pitch = kG6, .delay = 0.56f, .seconds = 0.8f, .volume = 0.088f}},
      {.voices = 1, .gap = 1});
}

/// Down, step by step, to a low note that sinks.
Sound Defeat() {
  return SoundClip::Make(
      {{.waveform = Waveform::Triangle, .pitch = kG5, .seconds = 0.3f, .hold = 0.3f, .volume = 0.277f},
       {.pitch = kG4, .seconds = 0.3f, .hold = 0.3f, .volume = 0.176f},
       {.waveform = Waveform::Triangle, .pitch = kF5, .delay = 0.22f, .seconds = 0.3f, .hold = 0.3f, .volume = 0.277f},
       {.pitch = kF4, .delay = 0.22f, .seconds = 0.3f, .hold = 0.3f, .volume = 0.176f},
       {.waveform = Waveform::Triangle, .pitch = kE5, .delay = 0.44f, .seconds = 0.3f, .hold = 0.3f, .volume = 0.277f},
       {.pitch = kE4, .delay = 0.44f, .seconds = 0.3f, .hold = 0.3f, .volume = 0.176f},
       {.waveform = Waveform::Triangle,
        .pitch = kC5,
        .slide = 0.94f,
        .delay = 0.66f,
        .seconds = 0.8f,
        .hold = 0.4f,
        .volume = 0.277f},
       {.pitch = kC4, .slide = 0.94f, .delay = 0.66f, .seconds = 0.8f, .hold = 0.4f, .volume = 0.176f},
       {.waveform = Waveform::Triangle,
        .pitch = kAb4,
        .slide = 0.94f,
        .delay = 0.68f,
        .seconds = 0.8f,
        .hold = 0.4f,
        .volume = 0.151f}},
      {.voices = 1, .gap = 1});
}

}  // namespace content
