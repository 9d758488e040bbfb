#pragma once

#include "app_shell/navigation/panel_view.h"
#include "content/layer.h"

namespace content {

/// The battle's HUD. It keeps to the top of the screen, and only its button catches a press.
app_shell::PanelView& BuildInGamePanel(SceneObject& root);

}  // namespace content
