#pragma once

#include "app_shell/panels/game_over_panel.h"
#include "content/layer.h"

namespace content {

/// Lays out the panel's plain layout, the advertising layout's parts when they are asked for, and the league table,
/// and gives the panel's fields.
app_shell::GameOverPanel::Fields LayOutGameOverPanel(SceneObject& root, bool adsAvailable);

/// In the plain layout.
app_shell::PanelView& BuildGameOverPanel(SceneObject& root);

}  // namespace content
