#pragma once

#include <string_view>

#include "app_shell/layer.h"

namespace app_shell {

/// The names of the screens that the navigation itself knows. A screen is addressed by nothing but such a name.
struct CommonContentTypes {
  static constexpr std::string_view kMainMenuPanel = "MainMenuPanel";
  static constexpr std::string_view kUpdateRequiredPopup = "UpdateRequiredPopup";
  static constexpr std::string_view kLoadingOverlay = "LoadingOverlay";
  static constexpr std::string_view kNoInternetOverlay = "NoInternetOverlay";
  static constexpr std::string_view kIDFAAuthorizationOverlay = "IDFAAuthorizationOverlay";
};

}  // namespace app_shell
