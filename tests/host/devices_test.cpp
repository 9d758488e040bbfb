#include <algorithm>
#include <cmath>
#include <fstream>
#include <span>
#include <vector>

#include <gmock/gmock.h>

#include "host/frame_pacer.h"
#include "host/language_name.h"
#include "host/linux_device.h"
#include "host/mixer.h"
#include "support/temp_folder.h"

namespace host {
namespace {

using namespace std::chrono_literals;

TEST(LinuxDevice, EachInstallationKeepsAnIdOfItsOwn) {
  const test_support::TempFolder first;
  const test_support::TempFolder second;
  const std::string id = LinuxDevice(first.Path()).Facts().uniqueId;
  EXPECT_EQ(LinuxDevice(first.Path()).Facts().uniqueId, id);
  EXPECT_NE(LinuxDevice(second.Path()).Facts().uniqueId, id);

  std::ofstream(first.Path() / "device-id") << "0123";
  EXPECT_THAT(LinuxDevice(first.Path()).Facts().uniqueId, testing::MatchesRegex("[0-9a-f]{16}"));
}

TEST(LinuxDevice, ALocaleGivesItsLanguagesEnglishName) {
  EXPECT_EQ(LanguageName("de_AT.UTF-8"), "German");
  EXPECT_EQ(LanguageName("tr"), "Turkish");
  for (const char* locale : {"", "C.UTF-8", "fil_PH"}) EXPECT_EQ(LanguageName(locale), "Unknown");
}

TEST(FramePacer, OversleepingIsMadeUpForButASlowFrameIsNot) {
  FramePacer pacer;
  pacer.WaitAfterFrame(1000ms, 50);
  EXPECT_EQ(pacer.WaitAfterFrame(1005ms, 50), 15ms);
  EXPECT_EQ(pacer.WaitAfterFrame(1027ms, 50), 13ms);
  EXPECT_EQ(pacer.WaitAfterFrame(1500ms, 50), 0ms);
  EXPECT_EQ(pacer.WaitAfterFrame(1505ms, 50), 15ms);
}

TEST(Mixer, SoundsAddUpPlayOnceAndNeverOverflow) {
  const Sound sound = SoundClip::Make("Beep", {{.seconds = 0.1f, .volume = 0.02f}});
  const size_t length = sound->Samples().size();
  std::vector<float> samples(length - 2000);
  Mixer mixer;
  mixer.Play(sound, 1);
  mixer.Play(sound, 0.5f);
  mixer.Fill(samples);
  EXPECT_NEAR(samples[225], 1.5f * sound->Samples()[225], 1e-4);
  mixer.Fill(samples);
  EXPECT_NEAR(samples[20], 1.5f * sound->Samples()[length - 1980], 1e-5);
  EXPECT_THAT(std::span(samples).subspan(2000), testing::Each(0));

  for (size_t count = 0; count < 2 * Mixer::kVoices; ++count) mixer.Play(sound, 100);
  mixer.Fill(samples);
  EXPECT_EQ(std::ranges::max(samples), 1);
}

TEST(Mixer, APauseFadesWhatPlaysOutWithoutAStepAndThenStaysSilent) {
  const Sound sound = SoundClip::Make("Hum", {{.seconds = 0.5f, .volume = 0.1f}});
  const std::span<const float> tone = sound->Samples();
  constexpr size_t kBefore = 1000;
  std::vector<float> samples(kBefore);
  Mixer mixer;
  mixer.Play(sound, 1);
  mixer.Fill(samples);

  mixer.SetPaused(true);
  mixer.Play(sound, 1);
  // In two pieces, as the sound thread asks for them.
  std::vector<float> fade(Mixer::kPauseFade + 100);
  mixer.Fill(std::span(fade).first(50));
  mixer.Fill(std::span(fade).subspan(50));
  EXPECT_FLOAT_EQ(fade[0], tone[kBefore]) << "the fade starts where the sound was";
  float largestStep = std::abs(fade[0] - samples.back());
  for (size_t index = 1; index < Mixer::kPauseFade; ++index) {
    EXPECT_LE(std::abs(fade[index]), std::abs(tone[kBefore + index]) + 1e-6f);
    largestStep = std::max(largestStep, std::abs(fade[index] - fade[index - 1]));
  }
  const float toneStep = std::abs(tone[kBefore + 1] - tone[kBefore]) * 2;
  EXPECT_LE(largestStep, std::max(toneStep, 0.01f));
  EXPECT_THAT(std::span(fade).subspan(Mixer::kPauseFade), testing::Each(0.0f));

  mixer.SetPaused(false);
  mixer.Fill(samples);
  EXPECT_THAT(samples, testing::Each(0.0f)) << "what the pause faded does not come back";
  mixer.Play(sound, 1);
  mixer.Fill(samples);
  EXPECT_FLOAT_EQ(samples[100], tone[100]);
}

}  // namespace
}  // namespace host
