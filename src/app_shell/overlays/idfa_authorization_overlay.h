#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app_shell/navigation/overlay_view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gm_client/remote/remote_variable.h"

namespace app_shell {

struct IDFAAuthorizationOverlayParams : OverlayParams {
  explicit IDFAAuthorizationOverlayParams(bool atStart = false, bool initial = false)
      : OverlayParams(CommonContentTypes::kIDFAAuthorizationOverlay), openedAtStart(atStart), isInitial(initial) {}

  bool openedAtStart;
  bool isInitial;
};

/// Asks the player to allow tracking, ahead of the platform's own prompt, and reports the answer.
class IDFAAuthorizationOverlay final : public OverlayView {
 public:
  struct Fields {
    OverlayView::Fields overlay;
    Ref<Text> headerText;
    Ref<Text> descriptionText;
    Ref<Button> laterButton;
    Ref<Button> allowButton;
    /// Pulses until the player has answered.
    Ref<Image> glowImage;
  };

  explicit IDFAAuthorizationOverlay(Fields fields) : OverlayView(fields.overlay), _fields(std::move(fields)) {}

  void Close() override;

 private:
  void Open(const std::shared_ptr<OverlayParams>& overlayParams) override;

  /// The overlay stays until the platform's prompt has changed the status.
  void AllowClicked();
  void LaterClicked();
  void ReportDecision(std::string_view decision) const;
  void ToggleDecisionButtonSet(bool isEnabled) const;
  void StopGlow() const;

  Fields _fields;
  gm_client::RemoteString _headerString{
      "idfaAuthorizationHeader",
      "<b><color=#02CE55>Allow now</color></b>, so you will not be distracted by random ads later!"};
  gm_client::RemoteString _descriptionString{"idfaAuthorizationDesc", "97% of users want to see tailored ads."};
  IDFAAuthorizationOverlayParams _request;
  /// Owns the subscriptions of one opening.
  Scope _listening;
};

}  // namespace app_shell
