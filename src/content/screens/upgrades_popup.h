#pragma once

#include "app_shell/navigation/popup_view.h"
#include "content/layer.h"

namespace content {

/// The scrolling track of permanent upgrades.
app_shell::PopupView& BuildUpgradesPopup(SceneObject& root);

}  // namespace content
