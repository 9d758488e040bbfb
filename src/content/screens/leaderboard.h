#pragma once

#include "app_shell/leaderboard/leaderboard_table_element.h"
#include "content/layer.h"
#include "engine/ui/rect_transform.h"

namespace content {

inline constexpr Vec2 kLeaderboardSize{900, 760};

/// The league table of assets/data/leaderboard.json, on a dark panel of its own, centred on a point of the parent.
app_shell::LeaderboardTableElement& BuildLeaderboard(SceneObject& parent, Vec2 position = {});

}  // namespace content
