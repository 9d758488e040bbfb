/*
 * Checks what reaches the speaker when sounds and music are asked for, and what samples a tone is
 * made of. Most tests play through Audio and then read the virtual speaker's record of names,
 * volumes, pitches and stops. Whether a sound starts depends on the listener volume and on the
 * sound's own limits of voices and gap, so the time run between two plays matters.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/time/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using AudioTest = test_support::EngineTest;

// Given no name, the sound takes that of the function that makes it. The gap of one second holds
// back a second play of the same sound.
Sound Chime() { return SoundClip::Make({{.seconds = 0.5f}}, {.voices = 1, .gap = 1}); }
using Played = virtual_host::VirtualSpeaker::Played;

TEST_F(AudioTest, TheListenerVolumeScalesSoundsAndSilencesThemAtZero) {
  const Sound coin = SoundClip::Make("Coin", {{}});
  Audio::SetListenerVolume(0.5f);
  Audio::Play(coin, 0.5f);
  Audio::Play(nullptr);
  Audio::SetListenerVolume(0);
  Audio::Play(coin);
  // The coin is heard at 0.5 times 0.5. The null sound is ignored, and the play at volume zero
  // does not reach the speaker.
  EXPECT_THAT(_host.speaker.played, testing::ElementsAre(Played{"Coin", 0.25f}));
  EXPECT_EQ(_host.speaker.stops, 1);
}

TEST_F(AudioTest, ASoundStartsOnlyAsOftenAndAsManyTimesOverAsItsLimitsAllowInRealTime) {
  const Sound tick = SoundClip::Make("Tick", {{.seconds = 0.5f}}, {.voices = 2, .gap = 0.1f});
  // With game time standing still, the limits can only run out in real time.
  Time::SetScale(0);
  const auto playAfter = [&](double seconds) {
    RunSeconds(seconds);
    Audio::Play(tick);
    return _host.speaker.played.size();
  };
  EXPECT_EQ(playAfter(0), 1);
  EXPECT_EQ(playAfter(0), 1) << "too soon";
  EXPECT_EQ(playAfter(0.15), 2);
  EXPECT_EQ(playAfter(0.15), 2) << "both voices are sounding";
  // The plays come at 0, 0, 0.15, 0.3 and 0.55 seconds. The first copy ends at 0.5, which frees a
  // voice for the last.
  EXPECT_EQ(playAfter(0.25), 3);
}

TEST_F(AudioTest, EachCopyStraysAsTheSoundsVarietyAllowsAndNoFurther) {
  const Sound hit =
      SoundClip::Make("Hit", {{.seconds = 0.01f}}, {.voices = 1, .gap = 0.02f}, {.pitch = 0.05f, .level = 0.2f});
  for (int copy = 0; copy < 40; ++copy) {
    // The pause exceeds both the gap and the sound's length, so the limits hold none of the 40
    // copies back.
    RunSeconds(0.05);
    Audio::Play(hit, 0.5f, 2);
  }
  ASSERT_EQ(_host.speaker.played.size(), 40);
  const auto [low, high] = std::ranges::minmax(_host.speaker.played, {}, &Played::pitch);
  EXPECT_GE(low.pitch, 1.9f);
  EXPECT_LE(high.pitch, 2.1f);
  EXPECT_GT(high.pitch - low.pitch, 0.1f) << "they vary";
  const auto [soft, loud] = std::ranges::minmax(_host.speaker.played, {}, &Played::volume);
  // Pitch strays both ways, 2 by up to 5 percent, but level only lowers the volume: 0.5 less at
  // most 20 percent is 0.4.
  EXPECT_GE(soft.volume, 0.4f);
  EXPECT_LE(loud.volume, 0.5f);
  EXPECT_GT(loud.volume - soft.volume, 0.04f);
}

TEST_F(AudioTest, TheMusicFollowsTheListenerVolumeAndComesBackAfterTheSwitch) {
  const Sound menu = SoundClip::MakeLoop("Menu", {}, 1);
  const Sound battle = SoundClip::MakeLoop("Battle", {}, 1);
  Audio::PlayMusic(menu, 0.5f);
  Audio::PlayMusic(menu, 0.5f);
  Audio::SetListenerVolume(0);
  // Music asked for in silence is remembered: Battle starts at 0.5 times 0.5 once the volume is
  // back. The repeated request for Menu did not restart it.
  Audio::PlayMusic(battle, 0.5f);
  EXPECT_EQ(_host.speaker.stops, 1);
  Audio::SetListenerVolume(0.5f);
  Audio::PlayMusic(nullptr);
  EXPECT_THAT(_host.speaker.musicPlayed,
              testing::ElementsAre(Played{"Menu", 0.5f}, Played{"Battle", 0.25f}, Played{"", 0.5f}));
}

TEST_F(AudioTest, ASoundIsNamedAfterItsMakerAndKeepsItsLimitsToItself) {
  const Sound chime = Chime();
  EXPECT_EQ(chime->Name(), "Chime");
  Audio::Play(chime);
  Audio::Play(chime);
  Audio::Play(Chime());
  EXPECT_THAT(_host.speaker.played, testing::ElementsAre(Played{"Chime", 1}, Played{"Chime", 1}))
      << "another sound of the same name is not held back by the first";
}

TEST(SoundClip, AToneWaitsForItsDelayKeepsItsPitchAndEndsWithoutAClick) {
  const Sound sound = SoundClip::Make("Note", {{.pitch = 200, .delay = 0.5f, .seconds = 0.5f, .volume = 3}});
  const std::span<const float> samples = sound->Samples();
  ASSERT_EQ(samples.size(), SoundClip::kSampleRate);
  // The first half is the delay, and the extra sample is the wave's own start at zero.
  EXPECT_EQ(std::ranges::max(samples.first(samples.size() / 2 + 1)), 0);
  // The volume of 3 is held to the full scale of 1.
  EXPECT_EQ(std::ranges::max(samples), 1);
  EXPECT_NEAR(samples.back(), 0, 1e-4);

  int waves = 0;
  // Counts the falls through zero, one for each wave: 200 a second for half a second make 100.
  for (size_t index = 1; index < samples.size(); ++index) waves += samples[index - 1] > 0 && samples[index] <= 0;
  EXPECT_EQ(waves, 100);
}

}  // namespace
}  // namespace engine
