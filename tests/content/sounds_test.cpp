/*
 * Measures the samples of the game's sounds and music without playing them. The helpers turn
 * samples into a peak, an average level or a loudness in decibels, and a filter imitates a small
 * speaker so that loudness can be compared before and after it. The sounds are grouped in tiers
 * whose loudness must rise from one to the next, while the music has limits of its own and must
 * stay below a sound of the first tier.
 */
#include "content/sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include <gmock/gmock.h>

#include "content/music.h"
#include "host/mixer.h"

namespace content {
namespace {

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

double Rms(std::span<const float> samples) {
  double energy = 0;
  for (const float sample : samples) energy += static_cast<double>(sample) * sample;
  // The divisor is at least 1, so an empty span gives 0 and not 0 / 0.
  return std::sqrt(energy / static_cast<double>(std::max<size_t>(samples.size(), 1)));
}

// The floor of 1e-9 turns silence into -180 dB, where log10(0) would give minus infinity.
double Decibels(double level) { return 20 * std::log10(std::max(level, 1e-9)); }

/// How loud it is heard: the RMS of its loudest 400 ms, in dB below full scale.
double Loudness(std::span<const float> samples) {
  constexpr size_t kWindow = SoundClip::kSampleRate * 4 / 10;
  constexpr size_t kStep = SoundClip::kSampleRate / 100;
  // A shorter sound is treated as if silence filled the rest of the window: at half a window long,
  // its RMS is scaled by sqrt(0.5), about 0.71, and it reads 3 dB softer.
  if (samples.size() <= kWindow) return Decibels(Rms(samples) * std::sqrt(double(samples.size()) / kWindow));
  double loudest = 0;
  // The windows overlap, as each starts 10 ms after the last; a remainder shorter than that at the
  // very end goes unmeasured.
  for (size_t start = 0; start + kWindow <= samples.size(); start += kStep) {
    loudest = std::max(loudest, Rms(samples.subspan(start, kWindow)));
  }
  return Decibels(loudest);
}

/// What a phone's small speaker would play of it: a fourth-order high-pass at 500 Hz.
std::vector<float> ThroughAPhone(std::span<const float> samples) {
  constexpr double kCutoff = 500;
  // The coefficients of a second-order Butterworth high-pass, already divided by 1 + alpha. Two
  // passes make the fourth order; each takes 3 dB off at the cutoff, so 500 Hz comes out 6 dB
  // softer.
  const double turn = 2 * std::numbers::pi * kCutoff / SoundClip::kSampleRate;
  const double alpha = std::sin(turn) / std::numbers::sqrt2;
  const double cosine = std::cos(turn);
  const double b0 = (1 + cosine) / 2 / (1 + alpha);
  const double b1 = -(1 + cosine) / (1 + alpha);
  const double a1 = -2 * cosine / (1 + alpha);
  const double a2 = (1 - alpha) / (1 + alpha);
  std::vector<float> out(samples.begin(), samples.end());
  for (int stage = 0; stage < 2; ++stage) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& sample : out) {
      const double y = b0 * sample + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
      // The input must go into the history before the output overwrites it in place. The exchange
      // also hands the previous value on to the older slot.
      x2 = std::exchange(x1, static_cast<double>(sample));
      y2 = std::exchange(y1, y);
      sample = static_cast<float>(y);
    }
  }
  return out;
}

/// From those that come many times a second to the fall of a castle and the jingles.
std::vector<std::vector<Sound>> Tiers() {
  // The loudness test relies on the order of the tiers, from softest to loudest; the order inside
  // a tier is free.
  return {
      {ButtonClick(), Denied(), UnitPickedUp(), CoinTick(), FightHit(), ArrowLoosed(), ArrowLanded(), UnitFell(),
       ClockTick(), OpponentWallMoving()},
      {UnitsDropped(), Refused(), WallMoving(), WallClash(), OpponentAreaTaken()},
      {AreaTaken(), CrateOpening(), Purchase(), Alarm(), BattleHorn(), OneMinuteLeft()},
      {CastleFalling(), OpponentCastleFalling(), Victory(), Defeat()},
  };
}

TEST(Sounds, EachIsShortAndSilentAtBothEndsAndTheMoreOftenItComesTheSofterItIs) {
  const std::vector<std::vector<Sound>> tiers = Tiers();
  size_t voices = 0;
  for (const std::vector<Sound>& tier : tiers) {
    for (const Sound& sound : tier) {
      voices += static_cast<size_t>(sound->Limits().voices);
      const std::span<const float> samples = sound->Samples();
      EXPECT_EQ(samples.front(), 0) << sound->Name();
      EXPECT_NEAR(samples.back(), 0, 1e-3) << sound->Name();
      EXPECT_LE(sound->Seconds(), 1.6f) << sound->Name();
      EXPECT_LT(Peak(samples), 0.7f) << sound->Name() << " leaves the others no room";
    }
  }
  EXPECT_LE(voices, host::Mixer::kVoices) << "a crowd would cut sounds off";
  const auto loudness = [](const Sound& sound) { return Loudness(sound->Samples()); };
  for (size_t tier = 1; tier < tiers.size(); ++tier) {
    // Comparing neighbours is enough: if the loudest of one tier is below the softest of the next,
    // the order holds across all tiers.
    const Sound& loudest = std::ranges::max(tiers[tier - 1], {}, loudness);
    const Sound& softest = std::ranges::min(tiers[tier], {}, loudness);
    EXPECT_LT(loudness(loudest), loudness(softest)) << loudest->Name() << " and " << softest->Name();
  }
}

TEST(Sounds, EachKeepsItsCharacterWhereAPhonesSpeakerPlays) {
  for (const std::vector<Sound>& tier : Tiers()) {
    for (const Sound& sound : tier) {
      const std::span<const float> samples = sound->Samples();
      EXPECT_LT(Loudness(samples) - Loudness(ThroughAPhone(samples)), 10) << sound->Name();
    }
  }
}

TEST(Music, EachLoopRunsOnWithoutASeamBeneathTheSounds) {
  const double softestSound = Loudness(FightHit()->Samples());
  for (const Sound& music : {MenuMusic(), BattleMusic()}) {
    const std::span<const float> samples = music->Samples();
    EXPECT_GT(music->Seconds(), 30) << music->Name() << " would soon be heard over and over";
    EXPECT_LT(Peak(samples), 0.25f) << music->Name();
    // The average over the whole loop is compared with the loudest 400 ms of the sound.
    EXPECT_LT(Decibels(Rms(samples)), softestSound) << music->Name();
    EXPECT_GT(Decibels(Rms(samples)), -40) << music->Name() << " is barely there";
    EXPECT_LT(std::abs(samples.back() - samples.front()), 0.02f) << music->Name() << " clicks as it comes round";
    EXPECT_LT(Loudness(samples) - Loudness(ThroughAPhone(samples)), 12) << music->Name();
  }
}

}  // namespace
}  // namespace content
