#pragma once

#include "app_shell/panels/game_over_panel.h"
#include "content/layer.h"

namespace content {

/// Lays out both of the panel's layouts and the league table, and gives its fields as the game has them: the plain
/// layout, with the table.
app_shell::GameOverPanel::Fields LayOutGameOverPanel(SceneObject& root);

app_shell::PanelView& BuildGameOverPanel(SceneObject& root);

}  // namespace content
