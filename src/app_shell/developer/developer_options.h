#pragma once

#include "app_shell/layer.h"

namespace app_shell {

/// The rows of the debug panel: facts of the build, and the switches and values that a developer wants at hand.
class DeveloperOptions {
 public:
  /// Once, when the first scene has woken.
  static void Register();
};

}  // namespace app_shell
