/*
 * Tours the game's screens, takes a picture of each and fails if a defined one was missed. `See`
 * is the core: it waits for a screen, lets it settle, takes the picture and notes the name. The
 * stops depend on their order, since each starts from the screen where the one before left the
 * game. At the end, the noted names are compared with the definitions of the layers that are in
 * the scene.
 */
#include "playtest/screens.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "app_shell/navigation/nav.h"
#include "app_shell/overlays/ad_content_types.h"
#include "app_shell/overlays/consent_overlay.h"
#include "app_shell/panels/game_content_types.h"
#include "app_shell/popups/coming_soon_popup.h"
#include "app_shell/popups/map_popup.h"
#include "app_shell/popups/out_of_game_upgrades_popup.h"
#include "app_shell/popups/settings_popup.h"
#include "app_shell/popups/upgrade_spawn_popup.h"
#include "app_shell/tutorial/hints/tutorial_controller.h"
#include "battle/session/session_controller.h"
#include "battle/sides/player_controller.h"
#include "engine/scene/scene.h"
#include "playtest/buttons.h"
#include "playtest/commander.h"
#include "playtest/gestures.h"
#include "playtest/pupil.h"

namespace playtest {
namespace {

using app_shell::CommonContentTypes;
using app_shell::ContentManagerBase;
using app_shell::GameContentTypes;
using app_shell::Nav;
using battle::SessionController;

// Screens live in several layers, so it is enough that one of them shows this type.
bool IsOpen(std::string_view contentType) {
  return std::ranges::any_of(Scene::FindAll<ContentManagerBase>(),
                             [&](const auto& layer) { return layer->CompareActiveContentType(contentType); });
}

class Tour {
 public:
  explicit Tour(Playtest& test) : _test(test) {}

  // No time to settle: the loading panel may close by itself, which `See` would report as stuck.
  void SeeLoading() { See(GameContentTypes::kLoadingPanel, 0); }

  /// The hint overlay belongs to no layer of screens. The pupil takes a picture of each of its hints.
  void SeeHints() {
    _test.WaitUntil("a hint",
                    [] { return static_cast<bool>(app_shell::TutorialController::Instance()->ActiveTutorial()); });
    _test.Wait(1);
    _test.Shoot("HintOverlay");
    // Plays on to the main menu, where the button "Battle" that `SeeBattle` presses is waiting.
    PlayTutorial(_test);
  }

  void SeeMenu() {
    AwaitButton(_test, "Battle");
    See(GameContentTypes::kMainMenuPanel);
    SeeBehindButton("Upgrades", app_shell::OutOfGameUpgradesPopup::kContentType);
    SeeBehindButton("Map", app_shell::MapPopup::kContentType);
    SeeBehindButton("Locked", app_shell::ComingSoonPopup::kContentType);
  }

  /// Only the service, the network or another platform brings these up.
  void SeeNotices() {
    Nav::Popup()->Register(CommonContentTypes::kUpdateRequiredPopup);
    See(CommonContentTypes::kUpdateRequiredPopup);
    // Closed before the overlays are opened, so that it does not stand in their pictures.
    Nav::Popup()->CloseNow();
    for (const std::string_view overlay :
         {CommonContentTypes::kLoadingOverlay, CommonContentTypes::kNoInternetOverlay,
          CommonContentTypes::kIDFAAuthorizationOverlay, app_shell::ConsentOverlay::kContentType,
          app_shell::AdContentTypes::kAdsNotReadyOverlay}) {
      Nav::Overlay()->Open(overlay);
      See(overlay);
      Nav::Overlay()->Close();
      // Waits until the overlay is really gone, so that the next picture shows one overlay alone.
      AwaitClosed(overlay);
    }
  }

  void SeeBattle() {
    constexpr float kIntroductionSeconds = 3;
    PressButton(_test, "Battle");
    See(GameContentTypes::kInGamePanel, kIntroductionSeconds);
    SeeBehindButton("Settings", app_shell::SettingsPopup::kContentType);
    // The popup for upgrading the spawn has no button here: a tap on the player's own keep brings
    // it up.
    TapAt(_test, KeepOf(*SessionController::Player()));
    SeeAndClose(app_shell::UpgradeSpawnPopup::kContentType);
    while (SessionController::IsRunning()) Command(_test);
    SeeGameOver();
  }

  /// The game-over panel has another face for it.
  void SeeDefeat() {
    constexpr double kLongestBattle = 600;
    PressButton(_test, "Battle");
    // Nothing is commanded in this battle; the opponents are left to win it. That takes far longer
    // than the usual limit of 30 s, hence the limit of its own.
    _test.WaitUntil("a defeat", [] { return IsOpen(GameContentTypes::kGameOverPanel); }, kLongestBattle);
    SeeGameOver();
  }

  // Goes by the definitions and not by a list kept here, so a newly defined screen fails the tour
  // until some stop shows it. It must run last, when the names are complete.
  void CheckNoneIsLeft() const {
    for (const Ref<ContentManagerBase>& layer : Scene::FindAll<ContentManagerBase>()) {
      for (const std::string& contentType : layer->Definitions().Keys()) {
        if (!_seen.contains(contentType)) throw Stuck(fmt::format("The screen {} was not shown.", contentType));
      }
    }
  }

 private:
  void See(std::string_view contentType, float settleSeconds = 1) {
    _test.WaitUntil(contentType, [&] { return IsOpen(contentType); });
    _test.Wait(settleSeconds);
    // Checked again after settling, since a screen that closed meanwhile would leave a picture of
    // something else under its name.
    if (!IsOpen(contentType)) throw Stuck(fmt::format("The screen {} closed by itself.", contentType));
    _test.Shoot(contentType);
    _seen.emplace(contentType);
  }

  void AwaitClosed(std::string_view contentType) {
    _test.WaitUntil(fmt::format("{} to close", contentType), [&] { return !IsOpen(contentType); });
  }

  void SeeAndClose(std::string_view popup) {
    See(popup);
    PressButton(_test, "Close");
    // The next stop may press a button that the popup still covers, so closing has to finish
    // first.
    AwaitClosed(popup);
  }

  void SeeBehindButton(std::string_view button, std::string_view popup) {
    PressButton(_test, button);
    SeeAndClose(popup);
  }

  void SeeGameOver() {
    constexpr float kCountingSeconds = 3;
    // The longer wait lets the panel's numbers finish counting before the picture.
    See(GameContentTypes::kGameOverPanel, kCountingSeconds);
    PressButton(_test, "Claim");
  }

  Playtest& _test;
  std::set<std::string, std::less<>> _seen;
};

}  // namespace

// The loading panel comes first because it is up when the game starts. The tutorial then leads to
// the menu, the won battle returns there by "Claim", and the defeat needs the menu's "Battle" once
// more. The empty ending stands for the outcome `Finished`.
Ending PlayScreens(Playtest& test) {
  Tour tour(test);
  tour.SeeLoading();
  tour.SeeHints();
  tour.SeeBattle();
  tour.SeeMenu();
  tour.SeeNotices();
  tour.SeeDefeat();
  tour.CheckNoneIsLeft();
  return {};
}

}  // namespace playtest
