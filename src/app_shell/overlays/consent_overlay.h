#pragma once

#include <string_view>
#include <utility>

#include "app_shell/navigation/overlay_view.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/text.h"

namespace app_shell {

/// Shows a legal text whose links open in the browser.
class ConsentOverlay final : public OverlayView, public PressHandler {
 public:
  static constexpr std::string_view kContentType = "ConsentOverlay";

  struct Fields {
    OverlayView::Fields overlay;
    /// It catches the pointer, and the id of each link is a web address.
    Ref<Text> linkText;
  };

  explicit ConsentOverlay(Fields fields) : OverlayView(std::move(fields.overlay)), _linkText(fields.linkText) {}

  /// No consent is recorded: the button only closes the overlay, as its close button.
  static void OnOkButtonClicked() {}

 private:
  void OnPointerClick(const PointerEvent& event) override;

  Ref<Text> _linkText;
};

}  // namespace app_shell
