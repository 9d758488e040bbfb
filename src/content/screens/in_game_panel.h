#pragma once

#include "app_shell/navigation/panel_view.h"
#include "content/layer.h"

namespace content {

/// The battle's HUD. It keeps to the edges of the screen, and only its buttons and pins catch a press.
app_shell::PanelView& BuildInGamePanel(SceneObject& root);

}  // namespace content
