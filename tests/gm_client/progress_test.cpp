/*
 * Follows progress steps from start and stop, through the stored list, to the upload and the reply
 * that removes them. Finished steps of the same name and status are merged while they wait, adding
 * up counts and seconds. They stay stored until the service gives a verdict, so failures, crashes
 * and offline time must not lose them. The tests read each upload back from its JSON and compare
 * it as a short text, with levels played in virtual seconds.
 */
#include "gm_client/client_test.h"
#include "gm_client/progress/kov_gm_player_progress.h"

namespace gm_client {
namespace {

using enum ProgressStatus;

class ProgressTest : public ClientTest {
 protected:
  static constexpr const char* kPath = "/updatePlayerProgress";

  static KovGmPlayerProgress& Progress() { return KovGm::PlayerProgress(); }

  // Marks the game start as already reported, so that uploads hold only the steps a test plays. It
  // must come before the launch.
  void SkipGameStart() { Preferences::Set("gmProgressGameStart", 1); }

  // Names no step, so the client's current level is used; the status then decides whether the next
  // call plays the same level or the one after.
  void PlayLevel(double seconds, ProgressStatus status) {
    Progress().StartProgress();
    RunSeconds(seconds);
    Progress().StopProgress(status);
  }

  /// Each upload so far, with its steps as "name:status xcount seconds".
  std::vector<std::string> Uploads() const {
    std::vector<std::string> uploads;
    for (const std::string& text : Sent(kPath, "progress")) {
      std::string& line = uploads.emplace_back();
      const auto steps = FromJsonText<std::vector<PlayerProgress>>(text).value();
      for (const PlayerProgress& step : steps) {
        line += fmt::format("{}{}:{} x{} {}s", line.empty() ? "" : ", ", step.stepName, step.status, step.stepCount,
                            step.stepDuration);
      }
    }
    return uploads;
  }
};

TEST_F(ProgressTest, TheFirstLevelEndsGameStartAndOnlyALossKeepsTheLevel) {
  LaunchUntilReady();
  // Gives no step of its own; the 3 seconds count towards GameStart, which ends when the first
  // level starts.
  Progress().StartProgress(0);
  RunSeconds(3);
  // The loss keeps level 1, the win moves on to 2, and FailedButAdvance is uploaded with status 0
  // but still moves on to 3.
  for (const ProgressStatus status : {Failed, Succeeded, FailedButAdvance}) PlayLevel(2, status);
  // No step is running, so this neither uploads anything nor advances the level from 3.
  Progress().StopProgress(Succeeded);
  Progress().StartProgress(1234);
  // An unknown status does not end the step. It runs on for another second and is then stopped as
  // failed, with 1s. A level given by number leaves the stored current level alone.
  Progress().StopProgress(1234, static_cast<ProgressStatus>(3));
  RunSeconds(1);
  Progress().StopProgress(1234, Failed);
  RunSeconds(1);

  EXPECT_THAT(Uploads(),
              ElementsAre("GameStart:1 x1 3s", "L001:0 x1 2s", "L001:1 x1 2s", "L002:0 x1 2s", "L1234:0 x1 1s"));
  EXPECT_EQ(Preferences::Get<int>("gmProgressLevel"), 3);
  EXPECT_FALSE(Preferences::Has("gmPlayerProgress"));
}

TEST_F(ProgressTest, OnlyAVerdictOfTheServiceEndsTheRetries) {
  SkipGameStart();
  LaunchUntilReady();
  // Each reply is paired with the seconds until the next attempt. None holds a verdict: -1 asks
  // for a retry, and the others have no numeric return code. A request without an answer first
  // takes 30 seconds to time out, hence 40.
  const std::vector<std::pair<Reply, double>> failures{
      {{.text = R"({"ServerReturnCode":-1})"}, 10},
      {{.status = 502, .text = R"({"message":"Bad gateway"})"}, 10},
      {{.text = R"({"ServerReturnCode":"busy"})"}, 10},
      {{.text = "<html>"}, 10},
      {kNoAnswer, 30 + 10},
  };
  for (const auto& [reply, wait] : failures) _host.http.AnswerOnce(kPath, reply);
  // A positive return code is a verdict even with status 400, so the steps are dropped and nothing
  // is sent again.
  _host.http.Answer(kPath, {.status = 400, .text = R"({"ServerReturnCode":5})"});
  PlayLevel(1, Succeeded);
  RunFrames();

  for (const auto& [reply, wait] : failures) EXPECT_NEAR(SecondsUntilSent(kPath), wait, kSlack) << reply.text;
  EXPECT_GE(SecondsUntilSent(kPath), 100);
  EXPECT_THAT(Uploads(), testing::Each("L001:1 x1 1s"));
  EXPECT_FALSE(Preferences::Has("gmPlayerProgress"));
}

TEST_F(ProgressTest, StepsThatFinishDuringAnUploadFollowIt) {
  SkipGameStart();
  _host.http.AnswerOnce(kPath, {.text = kAccepted.text, .delay = 8s});
  LaunchUntilReady();
  // The first upload leaves after 1 second and is answered at about 9. The other two losses end by
  // second 6 and wait, merged into one step of 2 + 3 seconds; the 4 seconds below reach past the
  // answer.
  for (const int seconds : {1, 2, 3}) PlayLevel(seconds, Failed);
  RunSeconds(4);

  EXPECT_THAT(Uploads(), ElementsAre("L001:0 x1 1s", "L001:0 x2 5s"));
}

TEST_F(ProgressTest, StepsUnderWayOrWaitingSurviveACrashAndAreThenDelivered) {
  SkipGameStart();
  _host.http.AnswerOnce(kPath, kServerError);
  // The second upload, with 1 + 2 seconds, is still unanswered when the crash comes. Its steps
  // must therefore still be in the store and go out again, now along with the win.
  _host.http.AnswerOnce(kPath, kNoAnswer);
  LaunchUntilReady();
  PlayLevel(1, Failed);
  PlayLevel(2, Failed);
  PlayLevel(3, Succeeded);
  RunFrames();

  KillAndRestart();
  LaunchUntilReady();
  RunSeconds(20);

  EXPECT_THAT(Uploads(), ElementsAre("L001:0 x1 1s", "L001:0 x2 3s", "L001:0 x2 3s, L001:1 x1 3s"));
  EXPECT_FALSE(Preferences::Has("gmPlayerProgress"));
}

TEST_F(ProgressTest, OfflineStepsPileUpInTheStoreAndNowhereElse) {
  SetOnline(false);
  LaunchUntilReady();
  PlayLevel(1, Failed);
  RunSeconds(1);
  // Taken after one offline step, so that only what a further step leaves behind in the engine
  // would make a difference.
  const Census census = TheEngine().TakeCensus();
  PlayLevel(1, Failed);
  RunSeconds(1);
  EXPECT_EQ(TheEngine().TakeCensus(), census);

  SetOnline(true);
  RunSeconds(2);
  EXPECT_THAT(Uploads(), ElementsAre("GameStart:1 x1 0s, L001:0 x2 2s"));
}

TEST_F(ProgressTest, EverythingIsDiscardedWhenTheServiceWantsNoProgress) {
  // Settings without trackProgress mean that no progress is wanted, so the steps are also removed
  // from the store.
  _host.http.Answer("/initialize", Welcome({{"gameSettings", "{}"}}));
  LaunchUntilReady();
  PlayLevel(1, Succeeded);
  RunSeconds(1);

  EXPECT_THAT(Uploads(), IsEmpty());
  EXPECT_FALSE(Preferences::Has("gmPlayerProgress"));
}

TEST_F(ProgressTest, AStepCountsOnlyForegroundTimeAndOutlivesTheRunOnlyIfPersistent) {
  SkipGameStart();
  for (const bool isPersistent : {false, true}) {
    _fields.gameSettings.persistentProgressEnabled = isPersistent;
    // The changed setting takes effect only with a new launch, as Launch hands over the fields.
    Restart();
    LaunchUntilReady();
    Progress().StartProgress();
    RunSeconds(2);
    TheEngine().SetFocused(false);
    RunSeconds(5);
    TheEngine().SetFocused(true);
    RunSeconds(1);

    Restart();
    LaunchUntilReady();
    PlayLevel(4, Failed);
    RunSeconds(1);
  }
  // The 5 seconds without focus never count. Without persistence the first 3 seconds are lost and
  // 4 remain; with it they are added, giving 7.
  EXPECT_THAT(Uploads(), ElementsAre("L001:0 x1 4s", "L001:0 x1 7s"));
}

TEST_F(ProgressTest, BankedSecondsOutliveAnUploadAndACrashButAStoppedStepDoesNot) {
  SkipGameStart();
  _fields.gameSettings.persistentProgressEnabled = true;
  LaunchUntilReady();
  Progress().StartProgress();
  RunSeconds(2);
  // Losing focus banks the 2 seconds so far. The second after the Shop upload is not banked and is
  // lost in the crash, so the level later reports 2 + 3 = 5.
  TheEngine().SetFocused(false);
  TheEngine().SetFocused(true);
  Progress().StartProgress("Shop");
  Progress().StopProgress("Shop", Succeeded);
  RunSeconds(1);

  KillAndRestart();
  LaunchUntilReady();
  PlayLevel(3, Failed);
  RunSeconds(1);

  // The step was stopped before this crash, so its bank must be empty and the next one starts from
  // zero.
  KillAndRestart();
  LaunchUntilReady();
  PlayLevel(1, Failed);
  RunSeconds(1);
  EXPECT_THAT(Uploads(), ElementsAre("Shop:1 x1 0s", "L001:0 x1 5s", "L001:0 x1 1s"));
}

TEST_F(ProgressTest, UnreadableStoredStepsCountAsNone) {
  _fields.gameSettings.persistentProgressEnabled = true;
  // Valid JSON whose value is not a step; the text below is not even valid JSON. Each is logged
  // once and then treated as an empty list, so new steps are recorded as usual.
  Preferences::Set("gmPlayerProgress", R"({"m_keys":["L0011"],"m_values":["x"]})");
  Preferences::Set("gmNonFinalizedPlayerProgress", "{");
  LaunchUntilReady();
  PlayLevel(1, Succeeded);
  RunSeconds(1);

  EXPECT_THAT(Uploads(), ElementsAre("GameStart:1 x1 0s", "L001:1 x1 1s"));
  EXPECT_EQ(CountLogged("can not be read"), 2);
}

TEST_F(ProgressTest, StepsHandedOverAsATextJoinTheStoredOnesAndCanBeSentAheadOfTheRetry) {
  SkipGameStart();
  _host.http.AnswerOnce(kPath, kServerError);
  _host.http.AnswerOnce(kPath, kServerError);
  LaunchUntilReady();
  PlayLevel(1, Failed);
  RunSeconds(1);
  // 7 is not a step, so the text is refused with a log line and the stored steps stay untouched.
  Progress().SendProgress(R"({"ProgressList":[7]})");
  // The first entry has no status and counts as 0, so it joins the stored loss: 1 + 2 steps and 1
  // + 5 seconds. Shop has no duration and gets 0.
  Progress().SendProgress(R"({"ProgressList":[{"stepName":"L001","stepCount":2,"stepDuration":5},
                                              {"stepName":"Shop","stepCount":1,"status":1}]})");
  RunSeconds(1);
  // Sends at once, although the second failure would otherwise hold the next attempt back for
  // about 10 seconds.
  Progress().SendProgress();
  RunSeconds(1);
  EXPECT_THAT(Uploads(), ElementsAre("L001:0 x1 1s", "L001:0 x3 6s, Shop:1 x1 0s", "L001:0 x3 6s, Shop:1 x1 0s"));
  EXPECT_EQ(CountLogged("can not be read"), 1);
}

}  // namespace
}  // namespace gm_client
