/*
 * Checks how the client picks a quality level, scales the render resolution with it and searches
 * for a better one from measured frame rates. The tests move a virtual clock by frames of chosen
 * length, so each frame rate is exact and no real time passes. A search step is TakeSnapshot, then
 * frames at one rate, then ApplyResult, in that order. Applied levels are collected in _applied,
 * which starts empty on each launch.
 */
#include "engine/time/time.h"
#include "gm_client/client_test.h"
#include "gm_client/live_tune/kov_gm_fps_sampler.h"
#include "gm_client/live_tune/kov_gm_live_tune.h"

namespace gm_client {
namespace {

class LiveTuneTest : public ClientTest {
 protected:
  void BuildScene() override { _applied.clear(); }

  // The reply is set before Restart so that the new run's handshake gets it. A null level is left
  // out of the reply altogether, since Welcome drops null members.
  void LaunchTuning(const Json& servedLevel = {}) {
    _host.http.Answer("/initialize",
                      Welcome({{"gameSettings", R"({"liveTuneEnabled":true})"}, {"qualitySetting", servedLevel}}));
    Restart();
    Launch();
    KovGm::LiveTune().QualitySettingsApplied().Add(EngineLifetime(), [this](int level) { _applied.push_back(level); });
  }

  void RunFrameOf(double seconds) {
    // Most rates give no whole number of nanoseconds: a frame at 60 fps is rounded to 16,666,667.
    _host.clock.Advance(std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds)));
    TheEngine().RunFrame();
  }

  void RunAt(double fps, double seconds) {
    // A fraction adds one more frame: 58.5 fps for 3 seconds is 175.5, so 176 frames run.
    for (int frame = 0; frame < fps * seconds; ++frame) RunFrameOf(1 / fps);
  }

  std::vector<int> _applied;
};

TEST_F(LiveTuneTest, TheLevelComesFromTheStoreThenTheServiceThenAMeasurement) {
  struct Case {
    int stored;
    Json served;
    double fps;
    std::vector<int> applied;
  };
  // A stored 0 beats the served 7 and is raised to 1, while -1 counts as nothing stored. The
  // served text "15" is read as a number and lowered to 10; "high" is no number, so the frame rate
  // decides. There 20 fps gives 4 and 44 fps gives 8, but 46 is fast enough to apply no level.
  for (const Case& test : std::vector<Case>{
           {0, 7, 20, {1}},
           {-1, 7, 20, {7}},
           {-1, "15", 20, {10}},
           {-1, "high", 20, {4}},
           {-1, {}, 44, {8}},
           {-1, {}, 46, {}},
       }) {
    SCOPED_TRACE(fmt::format("{} {} {}", test.stored, test.served.Text(), test.fps));
    Preferences::Set("qualitySetting", test.stored);
    LaunchTuning(test.served);
    RunAt(test.fps, 5);

    EXPECT_EQ(_applied, test.applied);
    // A served or measured level is not written back; only the end of a search stores one.
    EXPECT_EQ(Preferences::Get<int>("qualitySetting"), test.stored);
  }
  EXPECT_EQ(CountSent("/performance"), 0);
  EXPECT_EQ(KovGmLiveTune::CalculateQualitySetting(30, 60), 6);
  EXPECT_EQ(KovGmLiveTune::CalculateQualitySetting(10, 60), 2);
}

TEST_F(LiveTuneTest, NothingIsTunedUnlessBothTheServiceAndTheDeviceAllowIt) {
  // Level 1 would halve the resolution, so a full-size picture shows that the stored level was not
  // applied.
  Preferences::Set("qualitySetting", 1);
  LaunchUntilReady();
  RunAt(20, 5);
  EXPECT_EQ(Screen::RenderResolution(), Screen::Size());

  // This choice has to outlive the restart inside LaunchTuning, where the service does allow
  // tuning.
  KovGm::LiveTune().SetLiveTuneEnabled(false);
  LaunchTuning();
  RunAt(20, 5);
  EXPECT_THAT(_applied, IsEmpty());
}

TEST_F(LiveTuneTest, ALevelScalesTheRenderResolution) {
  _host.screen.size = {1080, 2340};
  LaunchTuning(10);
  std::vector<PixelSize> changes;
  KovGmControllerBase::ResolutionChanged().Add(EngineLifetime(), [&](int w, int h) { changes.push_back({w, h}); });
  RunSeconds(1);
  KovGm::LiveTune().SetQualitySetting(1);

  // The served level 10 raises no change, so the one entry is from level 1, which halves 1080 x
  // 2340.
  EXPECT_THAT(changes, ElementsAre(PixelSize{540, 1170}));
  EXPECT_EQ(Screen::RenderResolution(), (PixelSize{540, 1170}));
  EXPECT_EQ(Screen::VSyncCount(), 0);
}

TEST_F(LiveTuneTest, TheSearchEndsWithOneLevelThatIsStoredAndReported) {
  struct Case {
    const char* name;
    /// Of each snapshot in turn.
    std::vector<double> fps;
    std::vector<int> applied;
  };
  // The first snapshot after a served level only sets the mark for the second.
  for (const Case& test : std::vector<Case>{
           {"fast at once", {58.5, 58.5}, {9}},
           {"no change", {47.5, 48.5}, {9}},
           {"better, then reached", {30.5, 44.5, 56.5}, {9, 8}},
           {"overshot, then back up", {25.5, 32.5, 59.5, 57.5}, {9, 6, 8}},
           {"much worse, then lower", {25.5, 42.5, 28.5, 29.5}, {9, 7, 8}},
           {"a little worse, so back to the best", {48.5, 53.5, 46.5}, {9, 8, 9}},
           {"slow, so aiming at 30", {10.5, 16.5, 29.5, 28.5}, {9, 6, 8}},
       }) {
    SCOPED_TRACE(test.name);
    // Each case ends by storing its level, which would otherwise take precedence over the served 9
    // in the next one.
    Preferences::Delete("qualitySetting");
    _host.http.ForgetRequests();
    LaunchTuning(9);
    int completions = 0;
    KovGm::LiveTune().TuningCompleted().Add(EngineLifetime(), [&] { ++completions; });
    RunSeconds(1);
    for (const double fps : test.fps) {
      KovGm::LiveTune().TakeSnapshot(1);
      RunAt(fps, 3);
      KovGm::LiveTune().ApplyResult();
    }
    RunSeconds(1);

    EXPECT_EQ(_applied, test.applied);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Preferences::Get<int>("qualitySetting"), test.applied.back());
    EXPECT_THAT(Sent("/performance", "qualitySetting"), ElementsAre(std::to_string(test.applied.back())));
    EXPECT_THAT(Sent("/performance", "finalFps"), ElementsAre(std::to_string(Time::TargetFrameRate())));
  }
}

TEST_F(LiveTuneTest, AMeasurementIsFiniteWhateverTheFramesWere) {
  // With the 3 included the mean would be 45.75.
  EXPECT_EQ(MeanWithoutOutliers(std::vector<float>{60, 60, 60, 3}), 60);
  // Both values lie too far from the mean at this limit, so the plain mean of all is used instead
  // of dividing by zero.
  EXPECT_EQ(MeanWithoutOutliers(std::vector<float>{20, 40}, 0.5), 30) << "No sample is left";

  // So many samples a second that a wait ends in any frame, one of no length too.
  std::optional<float> average;
  KovGmFpsSampler::TakeSample(4, 1'000'000, {EngineLifetime(), [&](float fps) { average = fps; }});
  // Every second frame has no length and so no finite rate. The average must rest on the others: 1
  // / 0.02 is 50.
  for (int frame = 0; frame < 12; ++frame) RunFrameOf(frame % 2 == 0 ? 0.02 : 0);
  EXPECT_THAT(average, testing::Optional(testing::FloatEq(50)));
}

TEST_F(LiveTuneTest, ALevelSetBeforeAnyHandshakeStillScalesTheWholeScreen) {
  _host.screen.size = {1080, 2340};
  // No handshake takes place, so the level has to be based on the actual screen size and not on
  // anything set up by one.
  SetOnline(false);
  LaunchUntilReady();
  KovGm::LiveTune().SetQualitySetting(1);
  EXPECT_EQ(Screen::RenderResolution(), (PixelSize{540, 1170}));
}

}  // namespace
}  // namespace gm_client
