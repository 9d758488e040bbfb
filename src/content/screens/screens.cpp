/*
 * Builds the canvas with its layers and fills them from three tables that tie a content type to a
 * builder. BuildScreens sets up the managers and the dim first; then AddScreens walks a table,
 * makes an inactive root under the manager, runs the builder on it and registers the view under
 * its content type. The popup table is read twice, for the manager's rules and for the screens, so
 * one new line there serves both. LiftAboveDim is for the builders, and depends on the
 * BlackenManager added before them.
 */
#include "content/screens/screens.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app_shell/flow/crossfade_behaviour.h"
#include "app_shell/navigation/blacken_manager.h"
#include "app_shell/navigation/nav.h"
#include "app_shell/overlays/ad_content_types.h"
#include "app_shell/overlays/consent_overlay.h"
#include "app_shell/panels/game_content_types.h"
#include "app_shell/popups/coming_soon_popup.h"
#include "app_shell/popups/map_popup.h"
#include "app_shell/popups/out_of_game_upgrades_popup.h"
#include "app_shell/popups/settings_popup.h"
#include "app_shell/popups/upgrade_spawn_popup.h"
#include "content/screens/common_screens.h"
#include "content/screens/game_over_panel.h"
#include "content/screens/in_game_panel.h"
#include "content/screens/main_menu.h"
#include "content/screens/map_popup.h"
#include "content/screens/settings_popup.h"
#include "content/screens/unit_popup.h"
#include "content/screens/upgrades_popup.h"
#include "content/tutorial/hint_overlay.h"
#include "content/ui/kit.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "foundation/input/input_controller.h"

namespace content {
namespace {

using app_shell::CommonContentTypes;
using app_shell::GameContentTypes;

/// What the dim does behind a popup.
enum class Dim { Blocks, LetsPressesThrough };

// The view's type keeps a popup's builder out of the panels' table, and tells AddScreens whether
// to shrink the root.
template <class View>
struct ScreenEntry {
  std::string_view contentType;
  View& (*build)(SceneObject& root);
  // Read by PopupRules alone; panels and overlays keep the default.
  Dim dim = Dim::Blocks;
};

std::vector<ScreenEntry<app_shell::PanelView>> Panels() {
  return {
      {GameContentTypes::kLoadingPanel, BuildLoadingPanel},
      {GameContentTypes::kMainMenuPanel, BuildMainMenuPanel},
      {GameContentTypes::kInGamePanel, BuildInGamePanel},
      {GameContentTypes::kGameOverPanel, BuildGameOverPanel},
  };
}

std::vector<ScreenEntry<app_shell::PopupView>> Popups() {
  return {
      {CommonContentTypes::kUpdateRequiredPopup, BuildUpdateRequiredPopup},
      {app_shell::SettingsPopup::kContentType, BuildSettingsPopup},
      {app_shell::MapPopup::kContentType, BuildMapPopup, Dim::LetsPressesThrough},
      {app_shell::OutOfGameUpgradesPopup::kContentType, BuildUpgradesPopup, Dim::LetsPressesThrough},
      {app_shell::UpgradeSpawnPopup::kContentType, BuildUnitPopup},
      {app_shell::ComingSoonPopup::kContentType, BuildComingSoonPopup},
  };
}

std::vector<ScreenEntry<app_shell::OverlayView>> Overlays() {
  return {
      {CommonContentTypes::kLoadingOverlay, BuildLoadingOverlay},
      {CommonContentTypes::kNoInternetOverlay, BuildNoInternetOverlay},
      {CommonContentTypes::kIDFAAuthorizationOverlay, BuildIDFAAuthorizationOverlay},
      {app_shell::ConsentOverlay::kContentType, BuildConsentOverlay},
      {app_shell::AdContentTypes::kAdsNotReadyOverlay, BuildAdsNotReadyOverlay},
  };
}

// The canvas of its own gives the layer a sorting order, so the order in which layers are created
// doesn't decide what covers what.
SceneObject& AddLayer(SceneObject& canvas, std::string name, Depth depth) {
  SceneObject& layer = AddElement(canvas, std::move(name));
  layer.Add<Canvas>({.sortingOrder = static_cast<int>(depth)});
  return layer;
}

// Fully transparent and at the lowest depth, so it is left with the presses that no layer in front
// has taken.
void BuildInputCatcher(SceneObject& layer) {
  layer.Add<foundation::InputController>({.raycastCatcher = kit::AddBackdrop(layer, kWhite.WithAlpha(0))});
}

void BuildCrossfade(SceneObject& layer) {
  constexpr float kSeconds = 0.5f;  // Longer than a popup takes to close.
  SceneObject& cover = kit::AddBackdrop(layer, palette::kInk).Object();
  cover.Add<app_shell::CrossfadeBehaviour>({.crossfadeIn = kSeconds, .crossfadeOut = kSeconds});
}

// The whole table goes into the list against duplicates; the map and the upgrades also go into the
// one for backgrounds that let presses through.
app_shell::PopupManager::Fields PopupRules() {
  app_shell::PopupManager::Fields rules;
  for (const auto& popup : Popups()) {
    rules.noDuplicateList.emplace_back(popup.contentType);
    if (popup.dim == Dim::LetsPressesThrough) rules.popupsWithNoRaycastingBackground.emplace_back(popup.contentType);
  }
  return rules;
}

template <class View>
void AddScreens(app_shell::ContentManagerBase& manager, const std::vector<ScreenEntry<View>>& screens) {
  for (const ScreenEntry<View>& screen : screens) {
    SceneObject& root = AddElement(manager.Object(), std::string(screen.contentType));
    root.SetActive(false);
    // Set ahead of the builder, which can then overrule it, as BuildUnitPopup does.
    if (std::is_same_v<View, app_shell::PopupView>) root.SetLocalScale(Vec3(app_shell::ModalView::kSmallScale));
    manager.AddDefinition(screen.contentType, screen.build(root));
  }
}

}  // namespace

void BuildScreens() {
  SceneObject& canvas = Scene::Create("Screens");
  canvas.Add<Canvas>();
  auto& panels = AddLayer(canvas, "Panels", Depth::Panels).Add<app_shell::PanelManager>();
  auto& popups = AddLayer(canvas, "Popups", Depth::Popups).Add<app_shell::PopupManager>(PopupRules());
  auto& overlays = AddLayer(canvas, "Overlays", Depth::Overlays).Add<app_shell::OverlayManager>();
  // Added before any popup's root, so that it lies behind them in the same layer.
  Image& dim = kit::AddBackdrop(popups.Object());
  dim.Object().SetActive(false);
  // Has to be on the canvas before the panels are built: the main menu's builder calls
  // LiftAboveDim, which looks for it among the parents.
  canvas.Add<app_shell::BlackenManager>(
      {.popupRoot = popups.Object(), .overlayRoot = overlays.Object(), .backgroundObjectImage = dim});
  canvas.Add<app_shell::Nav>();

  BuildInputCatcher(AddLayer(canvas, "Input", Depth::Input));
  AddScreens(panels, Panels());
  AddScreens(popups, Popups());
  BuildHintOverlay(AddLayer(canvas, "Hints", Depth::Hints));
  AddScreens(overlays, Overlays());
  BuildCrossfade(AddLayer(canvas, "Crossfade", Depth::Crossfade));
}

// The element must already hang below the canvas from BuildScreens, as the manager is found by
// searching upwards from it.
void LiftAboveDim(SceneObject& element, std::initializer_list<std::string_view> popups) {
  element.GetInParent<app_shell::BlackenManager>()->AddNonBlockedObject(element, {popups.begin(), popups.end()});
}

}  // namespace content
