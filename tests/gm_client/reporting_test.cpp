/*
 * Runs the client against a scripted service and checks what it reports, when it retries and what
 * it leaves in the preferences. Payments, test group updates and one-off reports are judged by
 * their answers and by the requests recorded for a path. The session tests follow play time and ad
 * impressions from the stored texts through an upload to the acknowledgement of its keys. Replies
 * queued with AnswerOnce are used up first, in order, before the standing answer applies.
 */
#include "engine/time/time.h"
#include "gm_client/client_test.h"
#include "gm_client/reporting/kov_gm_reporting.h"

namespace gm_client {
namespace {

// The refusal lies in the body alone: no status is set here, so code that looks only at the HTTP
// status would take it for a success.
const Reply kRefused{.text = R"({"ServerReturnCode":3})"};

using ReportingTest = ClientTest;

TEST_F(ReportingTest, EveryPaymentGetsOneAnswer) {
  std::vector<std::string> answers;
  const auto pay = [&](const char* receipt) {
    const auto note = [&](bool isApproved, const Json& reply) {
      answers.push_back(fmt::format("{} {}", isApproved, reply.Text()));
    };
    KovGm::Reporting().Payment({.receipt = receipt}, {EngineLifetime(), note});
  };
  _host.http.AnswerOnce("/payment", kServerError);
  _host.http.AnswerOnce("/payment", kRefused);
  Launch();
  for (const char* receipt : {"private-1", "private-2", ""}) {
    pay(receipt);
    RunSeconds(1);
  }
  // The second call finds the first still running and is refused at once. Its "false null"
  // therefore comes before the approval of private-3, which is the last of the five answers.
  pay("private-3");
  pay("private-while-the-third-runs");
  EXPECT_TRUE(KovGm::Reporting().IsPaymentInProgress());
  RunSeconds(20);

  EXPECT_THAT(answers, ElementsAre("false null", R"(false {"ServerReturnCode":3})", "false null", "false null",
                                   R"(true {"ServerReturnCode":0})"));
  // The empty receipt and the overlapping one got their answers without a request, so three were
  // sent.
  EXPECT_THAT(Sent("/payment", "receipt"), ElementsAre("private-1", "private-2", "private-3"));
  EXPECT_THAT(Sent("/payment", "price"), testing::Each("(absent)"));
  EXPECT_EQ(CountLogged("Receipt: ***"), 3);
}

TEST_F(ReportingTest, AnAbTestUpdateSucceedsOnlyWhenTheServiceDoesNotRefuseIt) {
  LaunchUntilReady();
  // A body without a readable refusal still succeeds, even the plain text "OK". A ServerReturnCode
  // that is present but no number, such as "no", does not.
  const std::vector<std::pair<Reply, bool>> cases{
      {kAccepted, true},
      {{.text = "OK"}, true},
      {{.text = "{}"}, true},
      {kRefused, false},
      {kServerError, false},
      {kNoAnswer, false},
      {{.text = R"({"ServerReturnCode":"no"})"}, false},
  };
  for (const auto& [reply, succeeds] : cases) {
    _host.http.Answer("/updatePlayerAbTestAttributes", reply);
    std::vector<bool> answers;
    KovGm::Reporting().UpdateAbTestAttributes(3, 2, {EngineLifetime(), [&](bool ok) { answers.push_back(ok); }});
    // Long enough for the request without an answer to be given up, so that its false has arrived
    // too.
    RunSeconds(11);
    EXPECT_THAT(answers, ElementsAre(succeeds)) << reply.status << reply.text;
  }
  // One request for each case shows that a failed update is not tried again.
  EXPECT_EQ(CountSent("/updatePlayerAbTestAttributes"), std::ssize(cases));
}

TEST_F(ReportingTest, OneOffReportsAreRetriedInRealTimeAndSentOnceForEachInstall) {
  LaunchUntilReady();
  // With game time standing still, only waits measured in real time can lead to the retries
  // expected below.
  Time::SetScale(0);
  Preferences::Set("gmConversionData", R"({"a":"private"})");
  Preferences::Set("gmAdvertisingId", "private-advertising");
  const std::vector<std::tuple<std::string, Reply, std::function<void()>>> reports{
      {"/updatePlayerAppsFlyerAttributes", kRefused, [] { KovGm::Reporting().UpdatePlayerAttribution(); }},
      {"/updatePlayerPushAttributes", kRefused, [] { KovGm::Reporting().UpdatePushToken("private", "private"); }},
      {"/updatePlayerAdvertiserId", kServerError, [] { KovGm::Reporting().UpdatePlayerAdvertisingId(false); }},
  };
  for (const auto& [path, failure, report] : reports) {
    SCOPED_TRACE(path);
    _host.http.AnswerOnce(path, failure);
    _host.http.AnswerOnce(path, kNoAnswer);
    report();
    EXPECT_NEAR(SecondsUntilSent(path), 0, kSlack);
    // The first failure arrives at once, so the retry follows after the 10 s pause. That retry
    // gets no answer: 10 s until it is given up and 10 s of pause make 20.
    EXPECT_NEAR(SecondsUntilSent(path), 10, kSlack);
    EXPECT_NEAR(SecondsUntilSent(path), 10 + 10, kSlack);
    RunSeconds(1);
    // The third attempt was accepted, so a repeated report must send nothing and the count stays
    // at 3.
    report();
    RunSeconds(25);
    EXPECT_EQ(CountSent(path), 3);
  }
  EXPECT_EQ(CountLogged("[UpdatePushTokenRoutine]: Token: ***"), 3);
}

TEST_F(ReportingTest, OnlyARealAdvertisingIdOfTheFirstSessionIsSentOnItsOwn) {
  LaunchUntilReady();
  const auto onAnswer = _host.device.advertisingIdRequests.at(0);
  // The all-zero id stands for no id: it is neither stored nor sent.
  onAnswer({.id = std::string(KovGmConfig::kZeroAdvertisingId)});
  RunSeconds(1);
  EXPECT_EQ(StoredText("gmAdvertisingId"), "");
  onAnswer({.id = "private-first"});
  RunSeconds(1);

  // Removing the mark makes the id look unsent. The handshake after the restart carries the stored
  // id and must set the mark again.
  Preferences::Delete("gmAdvertisingIdUpdated");
  Restart();
  LaunchUntilReady();
  EXPECT_EQ(Preferences::Get<int>("gmAdvertisingIdUpdated"), 1);
  // Removed once more, so that only the session rule, and not the mark, can keep private-second
  // from being sent.
  Preferences::Delete("gmAdvertisingIdUpdated");
  _host.device.AnswerAdvertisingId({.id = "private-second"});
  RunSeconds(1);

  EXPECT_THAT(Sent("/updatePlayerAdvertiserId", "advertiserId"), ElementsAre("private-first"));
  EXPECT_THAT(Sent("/initialize", "advertiserId"), ElementsAre("(absent)", "private-first"));
}

class SessionTest : public ClientTest {
 protected:
  static constexpr const char* kUpload = "/updateSessionData";
  static constexpr const char* kAcknowledge = "/updateSessionDataSuccess";

  /// Stays so long, then leaves the foreground and comes back.
  void PlayFor(std::chrono::milliseconds time) {
    // The clock jumps without running frames, so a request under way stays unanswered meanwhile.
    // The hour spent in the background must not show up in a duration.
    _host.clock.Advance(time);
    TheEngine().SetPaused(true);
    _host.clock.Advance(1h);
    TheEngine().SetPaused(false);
  }

  // Needs at least one upload: with none the index wraps round and at() throws.
  std::vector<SentSessionData> LastUpload() const {
    return FromJsonText<SentSessionDataContainer>(Sent(kUpload, "sessionData").at(CountSent(kUpload) - 1))->records;
  }

  std::vector<int> LastDurations() const {
    std::vector<int> durations;
    for (const SentSessionData& record : LastUpload()) durations.push_back(record.duration);
    return durations;
  }
};

TEST_F(SessionTest, IsReportedEveryThirtySecondsButOnlyInTheForeground) {
  // The number in a key is the server time in whole seconds at the end of the stretch: 1'000'500
  // ms plus 30 s gives 1030.
  _host.http.Answer("/initialize", Welcome({{"serverTime", 1'000'500}}));
  LaunchUntilReady();
  EXPECT_NEAR(SecondsUntilSent(kUpload), 30, kSlack);
  EXPECT_NEAR(SecondsUntilSent(kUpload), 30, kSlack);
  RunSeconds(4);
  // Losing focus ends the running stretch early, at 4 s, and reports it. The 70 s that follow
  // would hold two more intervals but add nothing.
  TheEngine().SetFocused(false);
  RunSeconds(70);

  EXPECT_THAT(Sent(kUpload, "sessionData"), ElementsAre(R"({"impressionDataList":[{"k":"77_1030","d":30,"i":"{}"}]})",
                                                        R"({"impressionDataList":[{"k":"77_1060","d":30,"i":"{}"}]})",
                                                        R"({"impressionDataList":[{"k":"77_1064","d":4,"i":"{}"}]})"));
  EXPECT_THAT(Sent(kAcknowledge, "keys"), ElementsAre("77_1030", "77_1060", "77_1064"));
  EXPECT_EQ(StoredText("gmSentImpressionData"), "{}");
  EXPECT_EQ(StoredText("gmUpdatedSessionDataKeys"), "");
}

TEST_F(SessionTest, AStretchIsRoundedToEvenAndOneDuringAnUploadWaitsForTheNext) {
  LaunchUntilReady();
  // 0.4 s rounds to 0 and makes no record. It is not carried over either: 0.4 + 2.5 would give 3,
  // not the 2 expected below.
  PlayFor(400ms);
  EXPECT_EQ(CountSent(kUpload), 0);
  PlayFor(2500ms);
  // 3.5 s rounds to 4, but no frame has run since the last upload began, so this stretch is held
  // back. After two frames the next second joins it: 4 + 1.
  PlayFor(3500ms);
  EXPECT_THAT(LastDurations(), ElementsAre(2));
  RunFrames(2);
  PlayFor(1s);
  EXPECT_THAT(LastDurations(), ElementsAre(4 + 1));
}

TEST_F(SessionTest, RecordsSurviveFailedUploadsAndACrashAndAreThenDelivered) {
  _host.http.Answer(kUpload, kServerError);
  LaunchUntilReady();
  PlayFor(5s);
  EXPECT_NEAR(SecondsUntilSent(kUpload), 10, kSlack);
  RunSeconds(60);
  EXPECT_THAT(LastDurations(), ElementsAre(5)) << "The interval rests until a delivery";
  // These 2 s complete the second stretch: 10 s until the retry, 60 s and 2 s make the 72 expected
  // after the restart.
  RunSeconds(2);
  PlayFor(0s);

  KillAndRestart();
  // The body is no JSON, yet the upload counts as delivered and its keys are acknowledged.
  _host.http.Answer(kUpload, {.text = "not read"});
  LaunchUntilReady();
  RunSeconds(1);

  ASSERT_THAT(LastDurations(), ElementsAre(5, 72));
  EXPECT_THAT(Sent(kAcknowledge, "keys"), ElementsAre(LastUpload()[0].key + "," + LastUpload()[1].key));
  EXPECT_EQ(StoredText("gmSentImpressionData"), "{}");
}

TEST_F(SessionTest, KeysThatComeDuringAnAcknowledgementGoWithTheNext) {
  _host.http.AnswerOnce(kAcknowledge, {.delay = 8s});
  _host.http.AnswerOnce(kAcknowledge, kServerError);
  LaunchUntilReady();
  std::vector<std::string> keys;
  // Focus is lost at about 2, 4 and 16 s. The first acknowledgement runs until about 10 s, so the
  // second key has to wait. Its end sends nothing by itself: the second key goes out with the
  // third, and that pair is repeated after the server error.
  for (const int seconds : {2, 2, 12}) {
    RunSeconds(seconds);
    TheEngine().SetFocused(false);
    TheEngine().SetFocused(true);
    keys.push_back(LastUpload().at(0).key);
  }
  RunSeconds(11);

  EXPECT_THAT(Sent(kAcknowledge, "keys"), ElementsAre(keys[0], keys[1] + "," + keys[2], keys[1] + "," + keys[2]));
  EXPECT_EQ(StoredText("gmUpdatedSessionDataKeys"), "");
}

TEST_F(SessionTest, SecondsAndImpressionsOfOfflineRunsAddUpAndGoWithTheNextHandshake) {
  SetOnline(false);
  for (int run = 0; run < 2; ++run) {
    LaunchUntilReady();
    KovGm::Reporting().SaveAdWatched({"group", "net", "banner", 1, 0.25});
    RunSeconds(3);
    Restart();
  }
  SetOnline(true);
  LaunchUntilReady();

  // Two offline runs of 3 s end up in one record of 6 s. Impressions with the same group, network
  // and format merge as well: the count becomes 2 and the revenue 0.25 + 0.25 = 0.5.
  ASSERT_THAT(LastDurations(), ElementsAre(6));
  EXPECT_EQ(LastUpload()[0].impressionData,
            R"({"impressionDataList":[{"g":"group","n":"net","f":"banner","c":2,"r":0.5}]})");
  EXPECT_EQ(StoredText("gmRawImpressionData"), "{}");
}

TEST_F(SessionTest, UnreadableStoredTextsCountAsEmpty) {
  // The first text is cut off, the second is valid JSON of the wrong kind. Each is logged once and
  // neither keeps the new record of 5 s from being delivered.
  Preferences::Set("gmSentImpressionData", R"({"impressionDataList":[{"k")");
  Preferences::Set("gmRawImpressionData", R"({"impressionDataList":7})");
  LaunchUntilReady();
  PlayFor(5s);

  ASSERT_THAT(LastDurations(), ElementsAre(5));
  EXPECT_EQ(LastUpload()[0].impressionData, "{}");
  EXPECT_EQ(CountLogged("can not be read"), 2);
}

TEST_F(SessionTest, LegacyModePostsOnlyOnLeavingAndNeverLooksBack) {
  _host.http.Answer("/initialize", Welcome({{"gameSettings", R"({"legacyMarketingEnabled":true})"}}));
  _host.http.Answer("/updateSession", kServerError);
  LaunchUntilReady();
  // AdFormat::None adds nothing, so the count is 2 after three calls.
  for (const AdFormat format : {AdFormat::Banner, AdFormat::None, AdFormat::Banner}) {
    KovGm::Reporting().SaveAdWatched(format);
  }
  EXPECT_EQ(StoredText("gmRawImpressionData"), R"({"impressionDataList":[{"g":"","n":"NaN","f":"","c":2,"r":0.0}]})");
  RunSeconds(40);
  PlayFor(0s);
  RunSeconds(15);
  PlayFor(0s);

  // The first post fails, yet its 40 s and 2 banners are not added to the next one. The stored
  // impressions are cleared all the same.
  EXPECT_THAT(Sent("/updateSession", "duration"), ElementsAre("40", "15"));
  EXPECT_THAT(Sent("/updateSession", "bannerWatched"), ElementsAre("2", "0"));
  EXPECT_EQ(StoredText("gmRawImpressionData"), "{}");
  EXPECT_EQ(CountSent(kUpload), 0);
}

}  // namespace
}  // namespace gm_client
