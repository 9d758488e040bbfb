#pragma once

#include "app_shell/leaderboard/leaderboard_table_element.h"
#include "content/layer.h"
#include "engine/ui/rect_transform.h"

namespace content {

/// The league table of assets/data/leaderboard.json, on a dark panel of its own, in the middle of the parent.
app_shell::LeaderboardTableElement& BuildLeaderboard(SceneObject& parent);

}  // namespace content
