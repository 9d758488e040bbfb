/*
 * Runs the attribution, analytics and social connectors against recorders that write each call
 * down as a line of text. The tests compare whole lists, so the order of calls counts as much as
 * their content. Callbacks that a connector hands over are kept, and the tests fire them by hand
 * to play the service's part. The attribution and analytics recorders belong to the fixture and
 * outlive Restart, so their lists run on over several launches.
 */
#include "engine/time/time.h"
#include "gm_client/client_test.h"
#include "gm_client/connectors/kov_analytics_controller.h"
#include "gm_client/connectors/kov_gm_attribution_controller.h"
#include "gm_client/connectors/kov_social_controller.h"

namespace gm_client {
namespace {

using Calls = std::vector<std::string>;

// Setup calls and events go to separate lists, so a test can check the startup order without the
// events in between.
struct RecordingAttribution final : AttributionSdk {
  void SetDebugMode(bool on) override { calls.push_back(fmt::format("debug {}", on)); }
  void StartAdRevenue() override { calls.emplace_back("ad revenue"); }
  void SetCustomerUserId(const std::string& id) override { calls.push_back("user " + id); }
  void SetCollectDeviceId(bool allowed) override { calls.push_back(fmt::format("collect {}", allowed)); }
  void Initialize(const std::string& key, const std::string& application, Ref<ConversionDataListener> to) override {
    calls.push_back(fmt::format("initialize {} {}", key, application));
    listener = to;
  }
  void Start() override { calls.emplace_back("start"); }
  // The line is extended in place after it is added: an event with one value becomes "FirstSession
  // Source=Organic".
  void SendEvent(const std::string& name, const EventValues& values) override {
    std::string& line = events.emplace_back(name);
    for (const auto& [key, value] : values) line += fmt::format(" {}={}", key, value);
  }
  // Contains kPrivate, so the fixture's destructor also fails a test in which the install id
  // reaches the log.
  std::string InstallId() const override { return "private-install"; }

  Calls calls;
  Calls events;
  // Set by Initialize; a test may use it only after a launch has got that far.
  Ref<ConversionDataListener> listener;
};

class AttributionTest : public ClientTest {
 protected:
  static constexpr const char* kPath = "/updatePlayerAppsFlyerAttributes";

  // Runs again on each launch and passes the same recorder, which is how one test can look at two
  // sessions together.
  void BuildScene() override {
    Scene::Create("Attribution").Add<KovGmAttributionController>({.developerKey = "private-token", .sdk = _sdk});
  }

  static KovGmAttributionController& Connector() { return *KovGmAttributionController::Instance(); }

  std::shared_ptr<RecordingAttribution> _sdk = std::make_shared<RecordingAttribution>();
};

TEST_F(AttributionTest, StartsItsServiceAndReportsOnlyTheFirstSession) {
  _host.http.Answer("/initialize", Welcome({{"abTestId", 3}, {"abTestGroup", 2}}));
  LaunchUntilReady();
  EXPECT_THAT(_sdk->calls, ElementsAre("debug false", "ad revenue", "user private-device", "collect true",
                                       "initialize private-token org.example.game", "start"));

  Restart();
  Launch();
  // Asked for before the level event but recorded after it, so this event is held back while the
  // level event goes straight out. It carries the test id 3 and group 2 of the handshake reply.
  Connector().OnIDFANativeUiAuthorizationInitiated(true, false, 4);
  Connector().SendLevelReachedEvent(12);
  RunSeconds(1);
  EXPECT_THAT(
      _sdk->events,
      ElementsAre("FirstSession Source=Organic", "level_reached_12",
                  "ATTNativeOverlay AbTestId=3 AbTestGroup=2 Result=Initiated AtStart=True IsInitial=False Count=4"));
}

TEST_F(AttributionTest, TheFirstLaunchsConversionDataIsFilteredAndUploadedOnce) {
  Preferences::Set("gmRefCampaign", "earlier");
  _host.http.Answer(kPath, {.text = R"({"ServerReturnCode":0,"refSource":"posters"})"});
  Launch();
  // Arrives before the handshake is done, so the upload has to wait for it. The filter drops
  // click_time and is_first_launch and adds the install id.
  _sdk->listener->OnConversionData(
      R"({"af_status":"Organic","click_time":1,"source":"private","is_first_launch":true})");
  RunSeconds(1);
  EXPECT_FALSE(Connector().IsDeeplinkSession());

  // Data that is not of the first launch is neither stored nor uploaded: the list of uploads below
  // still has one entry. The session does count as a deeplink session after these two calls.
  _sdk->listener->OnConversionData(R"({"af_status":"Non-organic","is_first_launch":false})");
  _sdk->listener->OnAppOpenAttribution(R"({"link":"private"})");
  RunSeconds(1);

  const std::string filtered = R"({"af_status":"Organic","source":"private","appsFlyerId":"private-install"})";
  EXPECT_THAT(Sent(kPath, "conversionData"), ElementsAre(filtered));
  EXPECT_EQ(StoredText("gmConversionData"), filtered);
  EXPECT_EQ(StoredText("gmRefSource"), "posters");
  // The reply names a source but no campaign, so the stored campaign has to stay as it was.
  EXPECT_EQ(StoredText("gmRefCampaign"), "earlier");
  EXPECT_TRUE(Connector().IsDeeplinkSession());
}

TEST_F(AttributionTest, DataThatIsNoObjectIsAFailureAndAMemberOfTheWrongKindIsAbsent) {
  LaunchUntilReady();
  std::vector<bool> checks;
  Connector().DeeplinkCheckCompleted().Add(EngineLifetime(), [&](bool hasStatus) { checks.push_back(hasStatus); });
  // A failure leaves the deeplink check open, so that later data can still complete it.
  for (const char* data : {"private", "[]", ""}) _sdk->listener->OnConversionData(data);
  EXPECT_EQ(CountLogged("didReceiveConversionDataWithError"), 3);
  EXPECT_FALSE(Connector().IsDeeplinkCheckCompleted());

  // The text "true" is not a boolean and 7 is not a text, so both count as absent. The check then
  // completes without a status, and nothing is stored, as the data does not say that it is of a
  // first launch.
  _sdk->listener->OnConversionData(R"({"is_first_launch":"true","af_status":7})");
  EXPECT_THAT(checks, ElementsAre(false));
  EXPECT_FALSE(Preferences::Has("gmConversionData"));

  // The number given as appsFlyerId is replaced by the SDK's own install id.
  _sdk->listener->OnConversionData(R"({"is_first_launch":true,"appsFlyerId":7})");
  EXPECT_EQ(StoredText("gmConversionData"), R"({"appsFlyerId":"private-install"})");
}

// Plays both analytics services at once, which is why the fixture passes the same object twice;
// the two lists tell the roles apart.
struct RecordingAnalytics final : CustomEventService, DesignEventSdk {
  bool IsEnabled() const override { return isEnabled; }
  void SendCustomEvent(const std::string& name, const EventParameters& parameters) override {
    // An event without parameters is its bare name, which differs from one with an empty object.
    custom.push_back(parameters ? name + Json(*parameters).Text() : name);
  }
  void SetCustomUserId(const std::string& id) override { design.push_back("user " + id); }
  void Initialize() override { design.emplace_back("initialize"); }
  void SendDesignEvent(const std::string& name) override { design.push_back(name); }

  bool isEnabled = true;
  Calls custom;
  Calls design;
};

class AnalyticsTest : public ClientTest {
 protected:
  void BuildScene() override { Scene::Create("Analytics").Add<KovAnalyticsController>({_services, _services}); }

  std::shared_ptr<RecordingAnalytics> _services = std::make_shared<RecordingAnalytics>();
};

TEST_F(AnalyticsTest, DesignEventsWaitUntilTheirServiceIsStarted) {
  // Registered before the launch, so it runs as soon as the client is initialized. Its event still
  // comes after "Early", which has been waiting since the first frame.
  KovGm::DoAfterInitialized({EngineLifetime(), [] { KovAnalyticsController::Report("Eager", {}, Json::Object{}); }});
  Launch();
  // The custom event keeps all five parameters. The design event takes the first four, writes true
  // as "True" and leaves nothing after the underscore for null, so "e" does not appear in it.
  KovAnalyticsController::Report("Early", 1, Json::Object{{"a", "x"}, {"b", 33}, {"c", true}, {"d", {}}, {"e", 5}});
  EXPECT_THAT(_services->custom, ElementsAre(R"(Early{"a":"x","b":33,"c":true,"d":null,"e":5})"));
  EXPECT_THAT(_services->design, IsEmpty());

  RunSeconds(1);
  EXPECT_THAT(_services->design,
              ElementsAre("user 77", "initialize", "Early:a_x:b_33:c_True:d_", "Eager", "FirstOpen"));
  EXPECT_EQ(_services->custom.back(), "FirstOpen");
}

TEST_F(AnalyticsTest, TheFirstOpenAndTheFirstLevelAreReportedOnceForEachInstall) {
  // The second run finds the flags that the first one stored. The recorder is shared by both, so a
  // repeated report would show up as a third entry.
  for (int run = 0; run < 2; ++run) {
    LaunchUntilReady();
    KovAnalyticsController::ReportFirstLevelCompleted();
    Restart();
  }
  EXPECT_THAT(_services->custom, ElementsAre("FirstOpen", "FirstLevelCompleted"));
}

TEST_F(AnalyticsTest, AnOlderFlagCountsAndADisabledServiceHearsNothing) {
  // The flag is stored as 0 and still counts: what matters is that the key exists, not its value.
  Preferences::Set("facebookFirstLevelCompleted", 0);
  _services->isEnabled = false;
  LaunchUntilReady();
  KovAnalyticsController::ReportFirstLevelCompleted();

  EXPECT_THAT(_services->custom, IsEmpty());
  EXPECT_THAT(_services->design, ElementsAre("user 77", "initialize", "FirstOpen"));
}

// Initialize does not set isInitialized; the test does, so it can also play a service that reports
// completion without working.
struct RecordingSocial final : SocialSdk {
  bool IsInitialized() const override { return isInitialized; }
  void Initialize(Action done, Callback<bool> gameShown) override {
    calls.emplace_back("initialize");
    onDone = std::move(done);
    onGameShown = std::move(gameShown);
  }
  void SetAdvertiserTrackingEnabled(bool enabled) override { calls.push_back(fmt::format("tracking {}", enabled)); }
  void ActivateApp() override { calls.emplace_back("activate"); }

  bool isInitialized = false;
  Action onDone;
  Callback<bool> onGameShown;
  Calls calls;
};

using SocialTest = test_support::EngineTest;

TEST_F(SocialTest, ActivatesTheAppOnlyWithAWorkingServiceAndStopsTimeUnderItsOverlay) {
  const auto sdk = std::make_shared<RecordingSocial>();
  KovSocialController::Initialize(sdk);
  // Completion alone is not enough: as the service still says that it is not initialized, nothing
  // more is called.
  sdk->onDone();
  EXPECT_THAT(sdk->calls, ElementsAre("initialize"));
  sdk->isInitialized = true;
  sdk->onDone();
  EXPECT_THAT(sdk->calls, ElementsAre("initialize", "tracking true", "activate"));

  // The argument tells whether the game is visible, so false stops time and true lets it run
  // again.
  sdk->onGameShown(false);
  EXPECT_EQ(Time::Scale(), 0);
  sdk->onGameShown(true);
  EXPECT_EQ(Time::Scale(), 1);

  // The service stays initialized over the restart, so the connector must not initialize it again
  // and goes straight on to activation.
  Restart();
  sdk->calls.clear();
  KovSocialController::Initialize(sdk);
  EXPECT_THAT(sdk->calls, ElementsAre("tracking true", "activate"));
}

}  // namespace
}  // namespace gm_client
