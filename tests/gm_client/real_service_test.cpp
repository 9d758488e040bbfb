/*
 * Sends the client's requests through the real curl transport to a local TLS service and checks
 * what arrives there. Two clocks are at work: the network needs real time, while the game's clock
 * moves only when a test runs seconds. Waiting for the network therefore uses frames of no length,
 * which keeps the durations in the forms exact. The tests cover each form's fields and their
 * order, refused certificates, and a start from saved settings.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "gm_client/client_test.h"
#include "gm_client/connectors/kov_analytics_controller.h"
#include "gm_client/connectors/kov_gm_attribution_controller.h"
#include "gm_client/connectors/kov_social_controller.h"
#include "gm_client/live_tune/kov_gm_live_tune.h"
#include "gm_client/progress/kov_gm_player_progress.h"
#include "gm_client/reporting/kov_gm_reporting.h"
#include "host/curl_transport.h"
#include "support/stand_in_service.h"
#include "support/temp_folder.h"

namespace gm_client {
namespace {

using test_support::StandInService;
using Fields = std::vector<HttpForm::Field>;

/// The whole client over real TLS.
class RealServiceTest : public ClientTest {
 protected:
  RealServiceTest() {
    _service.Answer("", kAccepted);
    _service.Answer("/initialize", Welcome({{"settings", R"({"DefeatTimeout":90})"}}));
  }

  // The connectors get no recorders here and so use their own default services.
  void BuildScene() override {
    Scene::Create("Attribution").Add<KovGmAttributionController>({.developerKey = "private-token"});
    Scene::Create("Analytics").Add<KovAnalyticsController>();
    KovSocialController::Initialize();
  }

  void LaunchAgainst(const StandInService& service, const std::string& caFile) {
    // The engine ends before the transport that it may still be using.
    const auto previous = std::exchange(
        _host.realHttp, std::make_unique<host::CurlTransport>(host::CurlTransport::Settings{service.Host(), caFile}));
    // Must be set before Launch, which copies nothing from the service itself but hands these
    // fields to the controller.
    _fields.hosts.service = service.Host();
    Restart();
    Launch();
    // A failed handshake ends the wait as well, since some tests expect one. The controller must
    // still become ready after it, which the next line requires.
    ASSERT_TRUE(Await([] { return KovGm::IsInitialized() || KovGm::Status() == KovGm::InitializationStatus::Failed; }));
    ASSERT_TRUE(RunUntil(KovGmControllerBase::IsInitialized));
  }

  /// Runs frames of no length, so that the game's clock does not outrun the network.
  [[nodiscard]] bool Await(const std::function<bool()>& condition) {
    // Real time, unlike the game's clock, so a service that never answers fails the test after 20
    // seconds instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    for (; !condition() && std::chrono::steady_clock::now() < deadline; std::this_thread::yield()) {
      TheEngine().RunFrame();
    }
    // Asked once more, so that a condition met by the last frame still counts after the deadline.
    return condition();
  }

  /// Awaits the first request to the path, which must hold exactly these fields after the common three.
  void ExpectForm(const std::string& path, Fields fields) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(Await([&] { return !_service.Requests(path).empty(); }));
    fields.insert(fields.begin(), {{"clientApiVersion", "1.2"}, {"secretKey", "private-key"}, {"gameId", "42"}});
    // Looks at the first request only, so a path can be checked just once for each service in a
    // test.
    EXPECT_EQ(_service.Requests(path)[0].path, "/tracker" + path);
    // Compares a list, so the order of the fields matters as well as their values.
    EXPECT_EQ(_service.Requests(path)[0].fields, fields);
  }

  StandInService _service;
};

TEST_F(RealServiceTest, EveryFormArrivesFieldByField) {
  _service.Answer("/initialize", Welcome({{"gameSettings", R"({"trackProgress":true,"liveTuneEnabled":true})"},
                                          {"serverTime", 1'000'500}}));
  // Both values are stored before the launch because the handshake already carries the advertising
  // id. The conversion data holds spaces and an ampersand, which would split or change the field
  // if the form were not escaped.
  Preferences::Set("gmAdvertisingId", "private-advertising");
  Preferences::Set("gmConversionData", R"({"a":"b & c"})");
  LaunchAgainst(_service, _service.CaFile());
  ExpectForm("/initialize", {{"platform", "0"},
                             {"environment", "3"},
                             {"deviceId", "private-device"},
                             {"userAge", "0"},
                             {"lang", "English"},
                             {"deviceModel", "Virtual device"},
                             {"deviceOs", "Virtual 1.0"},
                             {"clientVersion", "1.1"},
                             {"advertiserId", "private-advertising"}});
  const HttpForm::Field player{"playerId", "77"};

  KovGm::Reporting().Payment({.isSubscription = true,
                              .receipt = "private+receipt=",
                              .userInitiated = false,
                              .price = 4.99,
                              .currency = "EUR"});
  ExpectForm("/payment", {player,
                          {"isSubscription", "1"},
                          {"receipt", "private+receipt="},
                          {"price", "4.99"},
                          {"currency", "EUR"},
                          {"userInitiated", "0"}});

  KovGm::Reporting().UpdatePlayerAttribution();
  ExpectForm("/updatePlayerAppsFlyerAttributes", {player, {"conversionData", R"({"a":"b & c"})"}});

  // Only the token is sent; the subscriber argument does not appear in the form.
  KovGm::Reporting().UpdatePushToken("private-push", "private-subscriber");
  ExpectForm("/updatePlayerPushAttributes", {player, {"pushToken", "private-push"}});

  KovGm::Reporting().UpdateAbTestAttributes(3, 2);
  ExpectForm("/updatePlayerAbTestAttributes", {player, {"abTestId", "3"}, {"abTestGroup", "2"}});

  KovGm::Reporting().UpdatePlayerAdvertisingId(true);
  ExpectForm("/updatePlayerAdvertiserId", {player, {"advertiserId", "private-advertising"}});

  RunSeconds(3);
  // Starting the first level ends GameStart, whose 3 seconds are those just run: the waits before
  // it added no time.
  KovGm::PlayerProgress().StartProgress();
  ExpectForm("/updatePlayerProgress",
             {player, {"progress", R"([{"stepName":"GameStart","stepCount":1,"stepDuration":3,"status":1}])"}});

  KovGm::LiveTune().TakeSnapshot(1);
  RunSeconds(2);
  KovGm::LiveTune().ApplyResult();
  ExpectForm("/performance", {{"deviceModel", "Virtual device"},
                              {"deviceOs", "Virtual 1.0"},
                              {"qualitySetting", "10"},
                              {"initialFps", "59"},
                              {"finalFps", "59"}});

  // Losing focus closes the session. Its d is 5, the 3 and 2 seconds run above, and its key joins
  // the player's 77 with 1005, which fits a server time of 1,000,500 milliseconds plus those 5
  // seconds. Once the upload is accepted, a second request confirms the key.
  TheEngine().SetFocused(false);
  ExpectForm("/updateSessionData",
             {player, {"sessionData", R"({"impressionDataList":[{"k":"77_1005","d":5,"i":"{}"}]})"}});
  ExpectForm("/updateSessionDataSuccess", {{"keys", "77_1005"}});
}

TEST_F(RealServiceTest, TheLegacySessionFormArrivesFieldByField) {
  _service.Answer("/initialize", Welcome({{"gameSettings", R"({"legacyMarketingEnabled":true})"}}));
  LaunchAgainst(_service, _service.CaFile());
  KovGmReporting& reporting = KovGm::Reporting();
  for (const AdFormat format : {AdFormat::RewardedVideo, AdFormat::Banner, AdFormat::Banner}) {
    reporting.SaveAdWatched(format);
  }
  // Revenue is cut to whole numbers and not rounded: 0.93 arrives as 0 and 1.75 as 1. It is also
  // kept apart from the counts, so interstitials show revenue 5 with none watched.
  reporting.UpdateEstimatedAdRevenue(0.93, AdFormat::Banner);
  reporting.UpdateEstimatedAdRevenue(5, AdFormat::Interstitial);
  reporting.UpdateEstimatedAdRevenue(1.75, AdFormat::RewardedVideo);
  RunSeconds(4);
  // Pausing is what sends the session form, with the 4 seconds run so far.
  TheEngine().SetPaused(true);

  ExpectForm("/updateSession", {{"playerId", "77"},
                                {"duration", "4"},
                                {"rewardedWatched", "1"},
                                {"interstitialWatched", "0"},
                                {"bannerWatched", "2"},
                                {"estBannerRevenue", "0"},
                                {"estInterstitialRevenue", "5"},
                                {"estRewardedRevenue", "1"}});
}

TEST_F(RealServiceTest, AServiceWithAWrongCertificateIsToldNothing) {
  // The certificate is issued for another host. Its own CA file is accepted below, so the name
  // alone has to stop the connection.
  StandInService misnamed({.subject = "DNS:other.test"});
  LaunchAgainst(misnamed, misnamed.CaFile());
  EXPECT_FALSE(KovGm::IsInitialized());
  EXPECT_THAT(misnamed.Requests(), IsEmpty());

  // The reverse case: the name is right, but the CA file belongs to the other service. In both
  // cases TLS fails before a request is sent, so the secret key never leaves the client.
  LaunchAgainst(_service, misnamed.CaFile());
  EXPECT_FALSE(KovGm::IsInitialized());
  EXPECT_THAT(_service.Requests(), IsEmpty());
}

TEST_F(RealServiceTest, AStartWithTheServiceDownUsesTheSavedSettingsAndNoKeyIsSaved) {
  const test_support::TempFolder folder;
  // Set before the first launch, so that its settings are written to files that the second launch
  // can read.
  _host.saveFolder = folder.Path();
  LaunchAgainst(_service, _service.CaFile());
  _service.Stop();
  LaunchAgainst(_service, _service.CaFile());

  EXPECT_FALSE(KovGm::IsInitialized());
  // 180 is the fallback for an unknown setting, so 90 can only come from what the first launch
  // saved.
  EXPECT_EQ(RemoteFloat("DefeatTimeout", 180).Value(), 90);

  std::stringstream saved;
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
    // Inserting an empty file's buffer sets the stream's fail bit, and whatever followed would be
    // lost without notice.
    if (file.file_size() > 0) saved << std::ifstream(file.path()).rdbuf();
  }
  // Shows that the saved files were really read; without it the search for the keys would also
  // pass on an empty text.
  EXPECT_NE(saved.str().find("DefeatTimeout"), std::string::npos);
  for (const char* key : {"private-key", "private-token"}) EXPECT_EQ(saved.str().find(key), std::string::npos) << key;
}

}  // namespace
}  // namespace gm_client
