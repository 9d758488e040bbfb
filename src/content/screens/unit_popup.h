#pragma once

#include "app_shell/navigation/popup_view.h"
#include "content/layer.h"

namespace content {

/// The castle's shop: a sheet that rises from the lower edge, with the king looking over it.
app_shell::PopupView& BuildUnitPopup(SceneObject& root);

}  // namespace content
