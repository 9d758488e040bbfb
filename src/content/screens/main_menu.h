#pragma once

#include "app_shell/navigation/panel_view.h"
#include "content/layer.h"

/// The screens ahead of a battle, which carry the game's name.
namespace content {

app_shell::PanelView& BuildLoadingPanel(SceneObject& root);

/// Also adds the menu's camera and scenery to the scene.
app_shell::PanelView& BuildMainMenuPanel(SceneObject& root);

}  // namespace content
