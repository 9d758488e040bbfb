#pragma once

#include "app_shell/layer.h"

namespace app_shell {

/// Opens the screens that the game-management client asks for.
class CommonUiController {
 public:
  /// Once, before the first scene is built.
  static void Initialize();

 private:
  static void OnUpdateRequired();
  static void OnIDFACustomUiAuthorizationInitiated(bool openedAtStart, bool isInitial);
};

}  // namespace app_shell
