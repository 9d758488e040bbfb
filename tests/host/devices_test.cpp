/*
 * Checks the device facts, frame timing and sound mixing against hand-worked numbers. The frame
 * tests pass in the time themselves, so no test sleeps and the results are exact. The mixer tests
 * play clips made on the spot, let the mixer fill a buffer, and compare it with the clip's own
 * samples. A mixer keeps its place from one fill to the next, so the buffer sizes and the order of
 * the calls decide which sample each check meets.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <ranges>
#include <span>
#include <vector>

#include <gmock/gmock.h>

#include "host/frame_pacer.h"
#include "host/frame_report.h"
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

  // The temporary stream closes at the end of the statement, so the four digits are on disk before
  // the next device reads them. An id of the wrong length must give way to sixteen hex digits.
  std::ofstream(first.Path() / "device-id") << "0123";
  EXPECT_THAT(LinuxDevice(first.Path()).Facts().uniqueId, testing::MatchesRegex("[0-9a-f]{16}"));
}

TEST(LinuxDevice, ALocaleGivesItsLanguagesEnglishName) {
  EXPECT_EQ(LanguageName("de_AT.UTF-8"), "German");
  EXPECT_EQ(LanguageName("tr"), "Turkish");
  // The three-letter code must not be cut to its first two letters, as "fi" would make it Finnish.
  for (const char* locale : {"", "C.UTF-8", "fil_PH"}) EXPECT_EQ(LanguageName(locale), "Unknown");
}

TEST(FramePacer, OversleepingIsMadeUpForButASlowFrameIsNot) {
  FramePacer pacer;
  // At 50 frames a second a frame is due every 20 ms: 1020, 1040, 1060. At 1005 that leaves 15 ms,
  // and at 1027, 7 ms late, 13 ms are left until 1040. By 1500 the plan is hopelessly behind, so
  // it starts anew from there and 1505 waits for 1520 instead of rushing to catch up.
  pacer.WaitAfterFrame(1000ms, 50);
  EXPECT_EQ(pacer.WaitAfterFrame(1005ms, 50), 15ms);
  EXPECT_EQ(pacer.WaitAfterFrame(1027ms, 50), 13ms);
  EXPECT_EQ(pacer.WaitAfterFrame(1500ms, 50), 0ms);
  EXPECT_EQ(pacer.WaitAfterFrame(1505ms, 50), 15ms);
}

TEST(FrameReport, EachPeriodCountsTheFramesBegunInItAndTheLongestGapThatEndsInIt) {
  FrameReport report;
  EXPECT_EQ(report.BeginFrame(1000ms), std::nullopt);
  for (std::chrono::milliseconds at = 1010ms; at < 6000ms; at += 10ms) {
    // A stall.
    if (at >= 3000ms && at <= 3030ms) continue;
    EXPECT_EQ(report.BeginFrame(at), std::nullopt) << at.count();
  }
  // The frames at 1000 and at 1010 to 5990 make 500, less the four of the stall. The one at 6000
  // opens the next period and is not counted here. The longest gap runs from 2990 to 3040.
  EXPECT_EQ(report.BeginFrame(6000ms), "Frames: 496 in the last 5 s, longest 50 ms");
  EXPECT_EQ(report.BeginFrame(7000ms), std::nullopt);
  // Frames at 6000 and 7000 count; the gap of 4000 ms belongs here because it ends as the period
  // does.
  EXPECT_EQ(report.BeginFrame(11000ms), "Frames: 2 in the last 5 s, longest 4000 ms");

  // A pause is no frame.
  report.Pause();
  EXPECT_EQ(report.BeginFrame(60000ms), std::nullopt);
  // Had the pause not cleared the last frame, the gap from 11000 to 60000 would be the longest.
  EXPECT_EQ(report.BeginFrame(65000ms), "Frames: 1 in the last 5 s, longest 5000 ms");
}

TEST(Mixer, SoundsAddUpPlayOnceAndNeverOverflow) {
  const Sound sound = SoundClip::Make("Beep", {{.seconds = 0.1f, .volume = 0.02f}});
  const size_t length = sound->Samples().size();
  // 2000 samples short of the sound, so that the second fill has to finish it.
  std::vector<float> samples(length - 2000);
  Mixer mixer;
  mixer.Play(sound, 1, 1);
  mixer.Play(sound, 0.5f, 1);
  mixer.Fill(samples);
  EXPECT_NEAR(samples[225], 1.5f * sound->Samples()[225], 1e-4);
  mixer.Fill(samples);
  // The second fill starts at length - 2000, so its sample 20 is the sound's length - 1980. Both
  // plays add up to 1 + 0.5 times the sound.
  EXPECT_NEAR(samples[20], 1.5f * sound->Samples()[length - 1980], 1e-5);
  // The first fill left its tone in this buffer, so zeros also show that a fill overwrites what it
  // is given.
  EXPECT_THAT(std::span(samples).subspan(2000), testing::Each(0));

  // Twice as many plays as there are voices, each a hundred times too loud: the extra ones must do
  // no harm and the sum must stop at 1.
  for (size_t count = 0; count < 2 * Mixer::kVoices; ++count) mixer.Play(sound, 100, 1);
  mixer.Fill(samples);
  EXPECT_EQ(std::ranges::max(samples), 1);
}

TEST(Mixer, APauseFadesWhatPlaysOutWithoutAStepAndThenStaysSilent) {
  const Sound sound = SoundClip::Make("Hum", {{.seconds = 0.5f, .volume = 0.1f}});
  const std::span<const float> tone = sound->Samples();
  constexpr size_t kBefore = 1000;
  std::vector<float> samples(kBefore);
  Mixer mixer;
  mixer.Play(sound, 1, 1);
  mixer.Fill(samples);

  mixer.SetPaused(true);
  // Played during the pause, this one must be dropped: it may neither add to the fade nor be heard
  // after it.
  mixer.Play(sound, 1, 1);
  // In two pieces, as the sound thread asks for them.
  std::vector<float> fade(Mixer::kPauseFade + 100);
  // The fade has to carry on from one fill to the next rather than start over.
  mixer.Fill(std::span(fade).first(50));
  mixer.Fill(std::span(fade).subspan(50));
  EXPECT_FLOAT_EQ(fade[0], tone[kBefore]) << "the fade starts where the sound was";
  float largestStep = std::abs(fade[0] - samples.back());
  for (size_t index = 1; index < Mixer::kPauseFade; ++index) {
    // With the tone as a ceiling, the fade can only take away; the small margin is for rounding.
    EXPECT_LE(std::abs(fade[index]), std::abs(tone[kBefore + index]) + 1e-6f);
    largestStep = std::max(largestStep, std::abs(fade[index] - fade[index - 1]));
  }
  const float toneStep = std::abs(tone[kBefore + 1] - tone[kBefore]) * 2;
  // Twice the tone's own step is allowed, or 0.01 where the tone is nearly flat at that point.
  EXPECT_LE(largestStep, std::max(toneStep, 0.01f));
  EXPECT_THAT(std::span(fade).subspan(Mixer::kPauseFade), testing::Each(0.0f));

  mixer.SetPaused(false);
  mixer.Fill(samples);
  EXPECT_THAT(samples, testing::Each(0.0f)) << "what the pause faded does not come back";
  mixer.Play(sound, 1, 1);
  mixer.Fill(samples);
  EXPECT_FLOAT_EQ(samples[100], tone[100]);
}

TEST(Mixer, APitchReadsTheSoundFasterOrSlowerAndPlaysItInThatMuchLessOrMoreTime) {
  const Sound sound = SoundClip::Make("Note", {{.pitch = 200, .seconds = 0.5f}});
  const auto crossings = [](std::span<const float> samples) {
    int count = 0;
    // Counts falls from above zero to zero or below, one for each wave.
    for (size_t index = 1; index < samples.size(); ++index) count += samples[index - 1] > 0 && samples[index] <= 0;
    return count;
  };
  for (const float pitch : {1.0f, 2.0f, 0.75f}) {
    // One second of room, enough for the slowest pitch, which takes 0.5 / 0.75 = 0.67 s.
    std::vector<float> samples(SoundClip::kSampleRate);
    Mixer mixer;
    mixer.Play(sound, 1, pitch);
    mixer.Fill(samples);
    // Searches from the end for the last sample that is not silent; its distance from rend is the
    // number of samples up to and including it.
    const auto heard = std::ranges::find_if(samples | std::views::reverse, [](float sample) { return sample != 0; });
    const double seconds = static_cast<double>(samples.rend() - heard) / SoundClip::kSampleRate;
    EXPECT_NEAR(seconds, 0.5 / pitch, 0.01) << pitch;
    // 200 waves a second for half a second make 100, whatever the pitch does to their length.
    EXPECT_NEAR(crossings(samples), 100, 1) << pitch << ": the same waves, each shorter or longer";
  }
}

TEST(Mixer, MusicLoopsWithoutASeamAndGivesWayToTheNextByACrossfade) {
  // A loop whose last samples lead back into its first.
  std::vector<Tone> notes{{.pitch = 441, .seconds = 0.5f, .volume = 0.2f}};
  // The note lasts 0.5 s and the loop 0.4 s, so its last 0.1 s has to sound over the loop's start.
  const Sound first = SoundClip::MakeLoop("First", notes, 0.4f);
  const Sound second = SoundClip::MakeLoop("Second", notes, 0.3f);
  const size_t length = first->Samples().size();
  ASSERT_EQ(length, SoundClip::kSampleRate * 4 / 10);
  Mixer mixer;
  mixer.PlayMusic(first, 1, 0);
  std::vector<float> samples(2 * length + 10);
  mixer.Fill(samples);
  float seam = 0;
  for (size_t index = 0; index < samples.size(); ++index) {
    ASSERT_FLOAT_EQ(samples[index], first->Samples()[index % length]) << index;
    if (index > 0) seam = std::max(seam, std::abs(samples[index] - samples[index - 1]));
  }
  EXPECT_LT(seam, 0.02f) << "the note that rings past the end goes on at the start";

  mixer.PlayMusic(first, 0.5f, 0.1f);
  std::vector<float> quieter(SoundClip::kSampleRate / 5);
  mixer.Fill(quieter);
  // The place counts on from the first fill: two loops and 10 samples, then half a loop, end at
  // half a loop plus 9. Starting the music over would end elsewhere.
  const size_t at = (samples.size() + quieter.size() - 1) % length;
  EXPECT_FLOAT_EQ(quieter.back(), 0.5f * first->Samples()[at]) << "the same music goes on, only softer";

  mixer.PlayMusic(second, 0.5f, 1);
  // Exactly as long as the crossfade, so the next fill holds the second music alone.
  std::vector<float> crossfade(SoundClip::kSampleRate);
  mixer.Fill(crossfade);
  float largestStep = 0;
  for (size_t index = 1; index < crossfade.size(); ++index) {
    largestStep = std::max(largestStep, std::abs(crossfade[index] - crossfade[index - 1]));
  }
  EXPECT_LT(largestStep, 0.01f) << "no step where one gives way";
  std::vector<float> after(1000);
  mixer.Fill(after);
  // The second music runs from its first sample since the crossfade began. The count of samples
  // played, wrapped to the loop, is one past the last one heard.
  const size_t into = (crossfade.size() + 1000) % second->Samples().size();
  EXPECT_FLOAT_EQ(after.back(), 0.5f * second->Samples()[into - 1]) << "only the second is left";

  // No music fades out what plays; half a second of fade leaves the end of the one-second buffer
  // silent.
  mixer.PlayMusic(nullptr, 0, 0.5f);
  std::vector<float> out(SoundClip::kSampleRate);
  mixer.Fill(out);
  EXPECT_THAT(std::span(out).last(100), testing::Each(0.0f));
}

TEST(Mixer, ThroughAPauseTheMusicWaitsAndComesBackWhereItWasWhileStopAllEndsIt) {
  std::vector<Tone> notes{{.pitch = 300, .seconds = 1, .volume = 0.2f}};
  const Sound music = SoundClip::MakeLoop("Music", notes, 1);
  Mixer mixer;
  mixer.PlayMusic(music, 1, 0);
  std::vector<float> samples(10000);
  mixer.Fill(samples);
  mixer.SetPaused(true);
  mixer.Fill(samples);
  EXPECT_THAT(std::span(samples).subspan(Mixer::kPauseFade), testing::Each(0.0f));
  mixer.SetPaused(false);
  std::vector<float> back(Mixer::kResumeFade + 100);
  mixer.Fill(back);
  EXPECT_LT(std::abs(back[10]), 0.01f) << "it fades in";
  // The music moves on while it fades out, then stands still for the rest of that fill. It
  // therefore resumes at 10000 + kPauseFade, and the last sample of back lies past the fade-in, at
  // full volume.
  const size_t resumed = 10000 + Mixer::kPauseFade + back.size() - 1;
  EXPECT_FLOAT_EQ(back.back(), music->Samples()[resumed]);

  mixer.StopAll();
  // Unlike a pause, stopping has no fade: the very first sample is silent.
  mixer.Fill(samples);
  EXPECT_THAT(samples, testing::Each(0.0f));
}

}  // namespace
}  // namespace host
