#pragma once

#include <string_view>

#include "app_shell/navigation/overlay_view.h"

namespace app_shell {

struct AdContentTypes {
  static constexpr std::string_view kAdsNotReadyOverlay = "AdsNotReadyOverlay";
};

/// Where an advertising network's screens are hooked up, before the first scene is built. The game has no such network.
class AdUiController final : public Component {
 public:
  static void Initialize() {}
};

/// Tells that there is no video to watch for a reward.
class AdsNotReadyOverlay final : public OverlayView {
 public:
  using OverlayView::OverlayView;
};

/// Marks a button that asks for such a video.
class RewardedButtonBehaviour final : public Component {};

}  // namespace app_shell
