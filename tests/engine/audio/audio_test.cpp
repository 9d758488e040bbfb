#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/time/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using AudioTest = test_support::EngineTest;
using Played = virtual_host::VirtualSpeaker::Played;

TEST_F(AudioTest, TheListenerVolumeScalesSoundsAndSilencesThemAtZero) {
  const Sound coin = SoundClip::Make("Coin", {{}});
  Audio::SetListenerVolume(0.5f);
  Audio::Play(coin, 0.5f);
  Audio::Play(nullptr);
  Audio::SetListenerVolume(0);
  Audio::Play(coin);
  EXPECT_THAT(_host.speaker.played, testing::ElementsAre(Played{"Coin", 0.25f}));
  EXPECT_EQ(_host.speaker.stops, 1);
}

TEST_F(AudioTest, ASoundStartsOnlyAsOftenAndAsManyTimesOverAsItsLimitsAllowInRealTime) {
  const Sound tick = SoundClip::Make("Tick", {{.seconds = 0.5f}}, {.voices = 2, .gap = 0.1f});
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
  EXPECT_EQ(playAfter(0.25), 3);
}

TEST(SoundClip, AToneWaitsForItsDelayKeepsItsPitchAndEndsWithoutAClick) {
  const Sound sound = SoundClip::Make("Note", {{.pitch = 200, .delay = 0.5f, .seconds = 0.5f, .volume = 3}});
  const std::span<const float> samples = sound->Samples();
  ASSERT_EQ(samples.size(), SoundClip::kSampleRate);
  EXPECT_EQ(std::ranges::max(samples.first(samples.size() / 2 + 1)), 0);
  EXPECT_EQ(std::ranges::max(samples), 1);
  EXPECT_NEAR(samples.back(), 0, 1e-4);

  int waves = 0;
  for (size_t index = 1; index < samples.size(); ++index) waves += samples[index - 1] > 0 && samples[index] <= 0;
  EXPECT_EQ(waves, 100);
}

}  // namespace
}  // namespace engine
