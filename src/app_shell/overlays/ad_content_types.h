#pragma once

#include <string_view>

#include "app_shell/layer.h"

namespace app_shell {

/// The names of the screens that belong to rewarded videos.
struct AdContentTypes {
  static constexpr std::string_view kAdsNotReadyOverlay = "AdsNotReadyOverlay";
};

}  // namespace app_shell
