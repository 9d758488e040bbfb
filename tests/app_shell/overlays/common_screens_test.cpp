/*
 * Drives a running game into its blocking notices (a forced update, the tracking request, a lost
 * connection, a missing video, a note with links) and checks what the player can still do while
 * one is up. Notices are raised by a server answer, an event or a call to the navigation, and
 * answered with simulated taps. Results are read back from the active content type, the opened
 * URLs, the log and the preferences. Simulated time has to run between an action and a check on an
 * overlay that opens or closes.
 */
#include <string>
#include <vector>

#include "app_shell/game_test.h"
#include "app_shell/navigation/nav.h"
#include "app_shell/overlays/ad_content_types.h"
#include "app_shell/overlays/ads_not_ready_overlay.h"
#include "app_shell/overlays/consent_overlay.h"
#include "app_shell/panels/game_content_types.h"
#include "engine/storage/preferences.h"
#include "gm_client/connectors/kov_analytics_controller.h"
#include "gm_client/consent/kov_gm_idfa_controller.h"
#include "support/pictures.h"

namespace app_shell {
namespace {

using gm_client::KovGmIDFAController;
using testing::ElementsAre;
using testing::StartsWith;

class CommonScreensTest : public GameTest {
 protected:
  static bool IsOverlayOpen(std::string_view type) { return Nav::Overlay()->CompareActiveContentType(type); }

  // Raises the controller's event instead of opening the overlay itself, so the way from request
  // to overlay, with any waiting behind another overlay, is under test too.
  void AskForConsent(bool atStart, bool isInitial) {
    KovGmIDFAController::IDFACustomUiAuthorizationInitiated().Invoke(atStart, isInitial);
    RunSeconds(0.5);
  }
};

TEST_F(CommonScreensTest, AnOutdatedGameIsSentToTheStoreAndCannotGetPastThat) {
  StartOnline(R"({"minClientVersion": 99, "appStoreId": "42"})");
  ASSERT_TRUE(WaitForPopup(CommonContentTypes::kUpdateRequiredPopup));
  SavePictures("update_required");
  Tap("Update");
  EXPECT_THAT(_host.device.openedUrls, ElementsAre(StartsWith("https://store.example/")));

  // Both ways out are tried: back must not close the popup, and a tap on the menu's button must
  // not start a battle behind it.
  _finger.PressBack();
  Tap("Battle");
  RunSeconds(1);
  EXPECT_TRUE(Nav::Popup()->CompareActiveContentType(CommonContentTypes::kUpdateRequiredPopup));
  EXPECT_FALSE(battle::SessionController::IsRunning());
}

TEST_F(CommonScreensTest, AnOutdatedGameAtItsFirstStartIsStoppedAfterTheTutorial) {
  // A first start goes straight into a battle, so the server's demand has to be kept until that
  // battle is ended and its reward claimed.
  StartGame(AcceptHandshake(R"({"minClientVersion": 99})"));
  ASSERT_TRUE(WaitForPanel(GameContentTypes::kInGamePanel));
  RunSeconds(4);
  EndBattle(true);
  Claim();
  EXPECT_TRUE(WaitForPopup(CommonContentTypes::kUpdateRequiredPopup));
}

TEST_F(CommonScreensTest, AConsentRequestWaitsItsTurnAndEachAnswerIsReportedOnce) {
  constexpr std::string_view kConsent = CommonContentTypes::kIDFAAuthorizationOverlay;
  StartOnline();
  EXPECT_FALSE(Nav::Popup()->ActiveView() || Nav::Overlay()->ActiveView());
  int reports = 0;
  gm_client::KovAnalyticsController::ReportSent().Add(EngineLifetime(), [&] { ++reports; });

  // The loading overlay holds the place, so the request must be neither shown over it nor lost: it
  // appears after the Close.
  Nav::Overlay()->Open(CommonContentTypes::kLoadingOverlay);
  AskForConsent(true, false);
  EXPECT_FALSE(IsOverlayOpen(kConsent));
  Nav::Overlay()->Close();
  RunSeconds(0.7);
  EXPECT_TRUE(Shows("97% of users want to see tailored ads."));
  test_support::SavePicture("tracking_consent");
  Tap("Later");
  RunSeconds(0.5);
  EXPECT_FALSE(IsOverlayOpen(kConsent));
  // The flags arrive in the order they were passed to AskForConsent, and Count is the running
  // number of requests shown, 2 for the next one.
  EXPECT_EQ(CountLogged("AbTestId=3 AbTestGroup=1 Result=Later AtStart=True IsInitial=False Count=1"), 1);

  AskForConsent(false, true);
  Tap("Allow");
  // The request is already answered here. This second tap must not send another report, which
  // would make the count 3 instead of 2.
  Tap("Later");
  RunSeconds(0.5);
  EXPECT_TRUE(IsOverlayOpen(kConsent));
  EXPECT_TRUE(KovGmIDFAController::kAuthorizationRequested.Get());
  EXPECT_EQ(CountLogged("Result=Allow AtStart=False IsInitial=True Count=2"), 1);
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(Preferences::Get<int>("attOverlayTotalShowCountKey"), 2);

  // After "Allow" the overlay stays up until an authorization status arrives; a refusal closes it
  // as well.
  KovGmIDFAController::AuthorizationStatusChanged().Invoke(gm_client::IDFAAuthorizationStatus::Denied);
  RunSeconds(0.5);
  EXPECT_FALSE(IsOverlayOpen(kConsent));
}

TEST_F(CommonScreensTest, TheNoConnectionNoticeStaysUntilTheNetworkIsBack) {
  StartAtMenu();
  Nav::Overlay()->Open(CommonContentTypes::kNoInternetOverlay);
  _host.http.SetReachability(NetworkReachability::NotReachable);
  RunSeconds(1.5);
  EXPECT_TRUE(IsOverlayOpen(CommonContentTypes::kNoInternetOverlay));
  test_support::SavePicture("no_connection");
  _host.http.SetReachability(NetworkReachability::LocalAreaNetwork);
  RunSeconds(1.5);
  EXPECT_FALSE(Nav::Overlay()->ActiveView());
}

TEST_F(CommonScreensTest, TheNoVideoNoticeOpensByItsNameAndClosesOnItsButton) {
  StartAtMenu();
  Nav::Overlay()->Open(AdContentTypes::kAdsNotReadyOverlay);
  RunSeconds(0.5);
  ASSERT_TRUE(IsOverlayOpen(AdContentTypes::kAdsNotReadyOverlay));
  EXPECT_TRUE(Nav::Overlay()->ActiveOverlayView().As<AdsNotReadyOverlay>());
  Tap("OK");
  RunSeconds(0.5);
  EXPECT_FALSE(Nav::Overlay()->ActiveView());
}

TEST_F(CommonScreensTest, OnlyALinkThatIsAWebAddressIsOpened) {
  StartAtMenu();
  const Ref<Text> text =
      Nav::Overlay()->Open(ConsentOverlay::kContentType)->Object().FindChild("panel/Body/Note")->Get<Text>();
  RunSeconds(0.5);
  test_support::SavePicture("terms");
  for (const char* link : {"file:///etc/passwd", "https://example.org/terms", "--help"}) {
    // The tap needs no frame in between, so the new link must work as soon as the text is set.
    text->SetText(fmt::format("<link=\"{}\">Terms</link>", link));
    _finger.Tap(text->Rectangle().ScreenRect().Center());
  }
  _finger.Tap(text->Rectangle().ScreenRect().min + 5.0f);
  // The exact match also proves that the web address was opened once and that the two other links
  // left no entry.
  EXPECT_THAT(_host.device.openedUrls, ElementsAre("https://example.org/terms"));
}

}  // namespace
}  // namespace app_shell
