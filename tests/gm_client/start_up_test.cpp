/*
 * Follows the client from launch through the handshake with the service: what a reply must
 * contain, what is kept of it and how the game starts without one. Most tests script the
 * "/initialize" reply, launch until the game may start, then compare statuses, values and stored
 * texts. Settings kept in the preferences bridge starts without a usable reply, and a failed
 * handshake is retried in the background. Preferences outlive Restart, so several tests build on
 * what the previous start stored.
 */
#include "engine/time/time.h"
#include "gm_client/client_test.h"
#include "gm_client/consent/kov_gm_idfa_controller.h"
#include "gm_client/remote/kov_gm_remote_settings.h"

namespace gm_client {
namespace {

using Status = KovGm::InitializationStatus;

class StartUpTest : public ClientTest {
 protected:
  void BuildScene() override {
    // Statuses are dropped whenever the scene is built, while _updateRequests runs on. A test that
    // counts requests over several restarts has to reset it.
    _statuses.clear();
    KovGm::StatusChanged().Add(EngineLifetime(), [this](Status status) { _statuses.push_back(status); });
    KovGmControllerBase::UpdateRequired().Add(EngineLifetime(), [this] { ++_updateRequests; });
  }

  // Declares a new variable at each call, so it reads what is in force at that moment, or 180 when
  // no value is there.
  static float Timeout() { return RemoteFloat("DefeatTimeout", 180); }

  std::vector<Status> _statuses;
  int _updateRequests = 0;
};

TEST_F(StartUpTest, TheReplyIsTakenBeforeAnyoneWhoWaitsForIt) {
  // The return code and abTestId come as text and are still taken. The player id exceeds 32 bits
  // to show that it is not cut short.
  _host.http.Answer("/initialize", Welcome({{"ServerReturnCode", "0"},
                                            {"playerId", int64_t{9'000'000'001}},
                                            {"abTestId", "3"},
                                            {"abTestGroup", 2},
                                            {"serverTime", 86'400'000},
                                            {"settings", R"({"DefeatTimeout":90})"}}));
  std::vector<float> seen;
  KovGm::DoAfterInitialized({EngineLifetime(), [&] { seen.push_back(Timeout()); }});
  const auto onReply = [&](const Json& reply, const KovGmGameSettings& settings) {
    if (settings.trackProgress) seen.push_back(reply["abTestGroup"].As<float>().value());
  };
  KovGm::DoAfterInitializedWithReply({EngineLifetime(), onReply});
  LaunchUntilReady();
  RunSeconds(2);

  // Reading 90 inside the callback proves that the settings were applied before the waiting
  // callbacks ran.
  EXPECT_THAT(seen, ElementsAre(90, 2));
  EXPECT_THAT(_statuses, ElementsAre(Status::Initializing, Status::Initialized));
  EXPECT_EQ(KovGm::PlayerId(), 9'000'000'001);
  EXPECT_EQ(KovGm::Config().AbTestId(), 3);
  EXPECT_EQ(KovGm::Config().AbTestGroup(), 2);
  // 86'400'000 ms is exactly one day after the epoch, and the 2 s run since then are added.
  EXPECT_EQ(GeneralDateText(KovGm::ServerTimeNow()), "01/02/1970 00:00:02");

  // A second Initialize sends nothing: the count over all paths stays at 1.
  KovGm::Initialize(std::make_unique<KovGmConfig>(1, ""));
  RunSeconds(1);
  EXPECT_EQ(CountSent(""), 1);
}

TEST_F(StartUpTest, WithoutAHostOrAGameIdTheGameStartsAtOnceAndSendsNothing) {
  Preferences::Set("settings", R"({"DefeatTimeout":90})");
  // The first round has a game id but no host, the second a host but no game id. The cached 90 is
  // used in both.
  for (const KovGmController::Fields& fields : {KovGmController::Fields{.gameId = 42}, {.hosts = {"service.test"}}}) {
    Restart();
    _fields = fields;
    Launch();
    RunSeconds(kSlack);
    EXPECT_TRUE(KovGmControllerBase::IsInitialized());
    EXPECT_EQ(Timeout(), 90);
    RunSeconds(40);
    EXPECT_EQ(CountSent(""), 0);
  }
}

TEST_F(StartUpTest, ASilentServiceHoldsTheStartForFiveSecondsAndIsTriedUntilItAnswers) {
  _host.http.AnswerOnce("/initialize", kNoAnswer);
  _host.http.AnswerOnce("/initialize", kNoAnswer);
  LaunchUntilReady();
  EXPECT_NEAR(Time::RealNow(), 5, kSlack);

  Time::SetScale(0);
  // The start was released at 5 s and the second attempt comes 10 s later. It gets no answer
  // either, so giving it up and pausing take 10 s each before the third. That one is answered and
  // no fourth follows.
  EXPECT_NEAR(SecondsUntilSent("/initialize"), 10, kSlack);
  EXPECT_NEAR(SecondsUntilSent("/initialize"), 10 + 10, kSlack);
  EXPECT_GE(SecondsUntilSent("/initialize"), 100);

  constexpr Status kRetrying = Status::RetryingToSolveConnectionProblems;
  // Only the second and third attempts pass through kRetrying; the first goes straight from
  // Initializing to Failed.
  EXPECT_THAT(_statuses, ElementsAre(Status::Initializing, Status::Failed, Status::Initializing, kRetrying,
                                     Status::Failed, Status::Initializing, kRetrying, Status::Initialized));
}

TEST_F(StartUpTest, AHandshakeAfterAnOfflineStartReplacesTheValuesButAsksForNoUpdate) {
  Preferences::Set("settings", R"({"DefeatTimeout":90})");
  _host.http.Answer("/initialize",
                    Welcome({{"settings", R"({"DefeatTimeout":60})"}, {"gameSettings", R"({"minClientVersion":2})"}}));
  SetOnline(false);
  int starts = 0;
  KovGmControllerBase::Initialized().Add(EngineLifetime(), [&] { ++starts; });
  const RemoteFloat timeout("DefeatTimeout", 180);
  LaunchUntilReady();
  EXPECT_EQ(timeout.Value(), 90);
  // Without a reply the question is open, which is neither yes nor no.
  EXPECT_EQ(KovGmControllerBase::IsUpdateRequired(), std::nullopt);

  SetOnline(true);
  RunSeconds(2);

  EXPECT_THAT(_statuses, ElementsAre(Status::WaitingToConnectInternet, Status::Initializing, Status::Initialized));
  // The variable declared before the handshake takes the new value in place. The game is already
  // running, so Initialized is not raised again and the higher minimum version leads to no
  // request.
  EXPECT_EQ(timeout.Value(), 60);
  EXPECT_EQ(StoredText("settings"), R"({"DefeatTimeout":60})");
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(_updateRequests, 0);
}

TEST_F(StartUpTest, ABadReplyIsAFailedAttemptOfWhichNothingIsKept) {
  // Each entry spoils an otherwise good reply. A player id must be a whole number other than 0 and
  // not text, though a return code may be text. An abTestId without its group is a flaw too.
  const std::vector<Json::Object> flaws{
      {{"ServerReturnCode", 7}}, {{"ServerReturnCode", {}}}, {{"ServerReturnCode", "ok"}},
      {{"playerId", {}}},        {{"playerId", 0}},          {{"playerId", "77"}},
      {{"playerId", 7.5}},       {{"gameSettings", {}}},     {{"gameSettings", "{"}},
      {{"gameSettings", "[]"}},  {{"abTestId", 3}},          {{"abTestId", "x"}, {"abTestGroup", 1}},
  };
  for (Json::Object members : flaws) {
    SCOPED_TRACE(Json(members).Text());
    // Sound settings go along with every flaw, to show that even the good part of a bad reply is
    // not stored.
    members.push_back({"settings", R"({"DefeatTimeout":1})"});
    _host.http.AnswerOnce("/initialize", Welcome(members));
    Restart();
    LaunchUntilReady();

    EXPECT_EQ(KovGm::Status(), Status::Failed);
    EXPECT_EQ(KovGm::PlayerId(), 0);
    EXPECT_EQ(KovGm::Config().AbTestId(), 0);
    EXPECT_FALSE(KovGm::GameSettings().trackProgress);
    EXPECT_FALSE(Preferences::Has("settings"));
    // The bad reply was queued once, so the retry about 10 s later meets the standing answer and
    // succeeds.
    EXPECT_TRUE(RunUntil(KovGm::IsInitialized, 11));
  }
}

TEST_F(StartUpTest, SettingsThatAreMissingOrNoObjectLeaveTheCachedOnes) {
  Preferences::Set("settings", R"({"DefeatTimeout":90})");
  // Here "{" and "[1]" are texts inside the reply: the first does not parse, the second parses to
  // a list. Unlike a flaw in gameSettings, this does not fail the handshake.
  for (const Json& settings : {Json(), Json("{"), Json("[1]"), Json(""), Json(5)}) {
    SCOPED_TRACE(settings.Text());
    _host.http.Answer("/initialize", Welcome({{"settings", settings}}));
    Restart();
    LaunchUntilReady();

    EXPECT_TRUE(KovGm::IsInitialized());
    EXPECT_EQ(Timeout(), 90);
    EXPECT_EQ(StoredText("settings"), R"({"DefeatTimeout":90})");
  }
}

TEST_F(StartUpTest, AnUpdateIsRequiredOnlyBelowTheMinimumVersion) {
  _host.application.version = "1.10";
  // Versions compare as decimal numbers, not part by part: "1.10" equals 1.1 and is therefore
  // below 1.2.
  for (const auto& [minimum, requests] : {std::pair{"1.1", 0}, {"0", 0}, {"1.2", 1}}) {
    _host.http.Answer("/initialize", Welcome({{"gameSettings", fmt::format(R"({{"minClientVersion":{}}})", minimum)}}));
    Restart();
    LaunchUntilReady();
    EXPECT_EQ(std::exchange(_updateRequests, 0), requests) << minimum;
  }
}

TEST_F(StartUpTest, TheStorePageIsTheDevicesOwnAndItsIdCannotChangeTheAddress) {
  _fields.gameSettings = {.appStoreId = "123", .persistentProgressEnabled = true, .legacyMarketingEnabled = true};
  const auto open = [&](DeviceFamily family, const char* gameSettings) {
    _host.device.facts.family = family;
    _host.http.Answer("/initialize", Welcome({{"gameSettings", gameSettings}}));
    Restart();
    LaunchUntilReady();
    KovGm::OpenStorePage();
  };
  open(DeviceFamily::Android, "{}");
  open(DeviceFamily::Ios, "{}");
  // This id comes from the reply and replaces the "123" of the fields. Slashes, "?", "=" and "#"
  // are escaped, so it stays a single path segment.
  open(DeviceFamily::Desktop, R"({"appStoreId":"/../x?a=b#c"})");

  EXPECT_THAT(_host.device.openedUrls,
              ElementsAre("https://store.test/store/apps/details?id=org.example.game", "https://store.test/app/id123",
                          "https://store.test/app/id%2F..%2Fx%3Fa%3Db%23c"));
  EXPECT_THAT(Sent("/initialize", "platform"), ElementsAre("2", "1", "0"));
  // No reply names either switch. The value from the fields survives for persistentProgressEnabled
  // but not for legacyMarketingEnabled.
  EXPECT_FALSE(KovGm::GameSettings().legacyMarketingEnabled);
  EXPECT_TRUE(KovGm::GameSettings().persistentProgressEnabled);
}

TEST_F(StartUpTest, TheNextDaysStartIsTheSameDeviceADayOlder) {
  _host.clock.Advance(23h);
  LaunchUntilReady();
  EXPECT_TRUE(KovGm::Config().IsFirstSession());

  // Only 2 h pass between the starts, but they cross midnight, and the age counts calendar days:
  // "1".
  _host.clock.Advance(2h);
  // The id stored at the first start wins over what the device now reports.
  _host.device.facts.uniqueId = "another";
  Restart();
  LaunchUntilReady();

  EXPECT_FALSE(KovGm::Config().IsFirstSession());
  EXPECT_THAT(Sent("/initialize", "deviceId"), ElementsAre("private-device", "private-device"));
  EXPECT_THAT(Sent("/initialize", "userAge"), ElementsAre("0", "1"));
  EXPECT_EQ(StoredText("gmInitialLaunchTime"), "01 January 2025");
  EXPECT_EQ(StoredText("gmLastActiveAt"), "02 January 2025");
}

TEST_F(StartUpTest, APauseIsRelayedOnlyAfterTheFirstPhysicsStep) {
  std::vector<bool> pauses;
  KovGmControllerBase::PauseStateChanged().Add(EngineLifetime(), [&](bool paused) { pauses.push_back(paused); });
  Launch();
  // No frame has run yet, so this pause is neither relayed nor stored as the last activity.
  TheEngine().SetPaused(true);
  TheEngine().SetPaused(false);
  EXPECT_FALSE(Preferences::Has("gmLastActiveAt"));

  RunFrames(3);
  TheEngine().SetPaused(true);
  EXPECT_THAT(pauses, ElementsAre(true));
  EXPECT_TRUE(Preferences::Has("gmLastActiveAt"));
}

TEST_F(StartUpTest, TheConsentGateKeepsNobodyWaitingAndObeysItsRemoteSwitch) {
  _host.http.AnswerOnce("/initialize", Welcome({{"settings", R"({"idfaAuthorizationEnabled":false})"}}));
  LaunchUntilReady();
  int calls = 0;
  KovGmIDFAController::TryToInitiateAuthorization(true, true, {EngineLifetime(), [&] { ++calls; }});
  // With the switch off the callback runs at once, inside the call. It is then used up, so
  // ExecuteCallback does not run it a second time.
  EXPECT_EQ(calls, 1);
  KovGmIDFAController::ExecuteCallback();
  EXPECT_EQ(calls, 1);
  KovGmIDFAController::RequestAuthorization(true, true);
  EXPECT_FALSE(Preferences::Has("idfaAuthorizationRequested"));

  // An empty object is still an object and replaces the stored settings. The switch is then
  // missing and counts as on.
  _host.http.Answer("/initialize", Welcome({{"settings", "{}"}}));
  Restart();
  LaunchUntilReady();
  KovGmIDFAController::TriggerRequestAuthorization(true, true);
  EXPECT_EQ(Preferences::Get<int>("idfaAuthorizationRequested"), 1);
}

}  // namespace
}  // namespace gm_client
