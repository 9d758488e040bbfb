/*
 * Numbers the map's points at the first opening and marks each as won, current or ahead. After a
 * level is won, the marks are redrawn through the level's completion event, so later openings need
 * no refresh.
 */
#include "app_shell/popups/map_popup.h"

#include <algorithm>

#include "app_shell/flow/level_behaviour.h"
#include "app_shell/popups/map_point_element.h"
#include "game_data/player/player_data.h"

namespace app_shell {

using game_data::PlayerData;

void MapPopup::Open(const std::shared_ptr<PopupParams>& popupParams) {
  if (!std::exchange(_initialized, true)) SetUpPoints();
  PopupView::Open(popupParams);
}

void MapPopup::SetUpPoints() {
  if (_points.empty()) _points = Object().GetAllInChildren<MapPointElement>();
  std::ranges::reverse(_points);
  for (int level = 1; const auto& point : _points) point->Initialize(level++);
  ShowProgress(PlayerData::FixedPlayerLevel());
  LevelBehaviour::Completed().Add(this, &MapPopup::OnLevelComplete);
}

// With currentLevel 3, points 1 and 2 are defeated, 3 is current and the rest are ahead.
// SetDefeated comes first because SetCurrent settles the two icons it leaves on.
void MapPopup::ShowProgress(int currentLevel) const {
  for (int level = 1; const auto& point : _points) {
    point->SetDefeated(level < currentLevel);
    if (level >= currentLevel) point->SetCurrent(level == currentLevel);
    ++level;
  }
}

void MapPopup::OnLevelComplete(bool success) const {
  // The player's level rises only after the game-over panel.
  if (success) ShowProgress(PlayerData::FixedPlayerLevel() + 1);
}

}  // namespace app_shell
