/*
 * Declares the builders of the general popups and overlays. Each fills the given root with its
 * parts, adds the component that runs them to that same root, and returns it as the base view.
 */
#pragma once

#include "app_shell/navigation/overlay_view.h"
#include "app_shell/navigation/popup_view.h"
#include "content/layer.h"

/// The notices that have nothing to do with the battle.
namespace content {

app_shell::PopupView& BuildUpdateRequiredPopup(SceneObject& root);
app_shell::PopupView& BuildComingSoonPopup(SceneObject& root);

app_shell::OverlayView& BuildLoadingOverlay(SceneObject& root);
app_shell::OverlayView& BuildNoInternetOverlay(SceneObject& root);
app_shell::OverlayView& BuildAdsNotReadyOverlay(SceneObject& root);
app_shell::OverlayView& BuildConsentOverlay(SceneObject& root);
app_shell::OverlayView& BuildIDFAAuthorizationOverlay(SceneObject& root);

}  // namespace content
