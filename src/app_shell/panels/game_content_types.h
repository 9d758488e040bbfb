#pragma once

#include <string_view>

#include "app_shell/navigation/common_content_types.h"

namespace app_shell {

/// The names of the game's own panels.
struct GameContentTypes {
  static constexpr std::string_view kGameOverPanel = "GameOverPanel";
  static constexpr std::string_view kInGamePanel = "InGamePanel";
  static constexpr std::string_view kLoadingPanel = "LoadingPanel";
  static constexpr std::string_view kMainMenuPanel = CommonContentTypes::kMainMenuPanel;
};

}  // namespace app_shell
