#pragma once

#include "app_shell/navigation/popup_view.h"
#include "content/layer.h"

namespace content {

/// An island with one point on its road for each level.
app_shell::PopupView& BuildMapPopup(SceneObject& root);

}  // namespace content
