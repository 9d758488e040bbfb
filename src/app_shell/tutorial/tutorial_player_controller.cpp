/*
 * Narrows what a drop may push during the tutorial: the offered castle side is tried first, then
 * the one current wall. With neither in reach, the drop finds nothing to push.
 */
#include "app_shell/tutorial/tutorial_player_controller.h"

#include "battle/territory/castle_behaviour.h"
#include "battle/territory/castle_wall.h"
#include "battle/territory/city_wall.h"

namespace app_shell {

void TutorialPlayerController::RemovePushers() const {
  if (_currentCityWall) _currentCityWall->RemovePushers();
}

Ref<battle::IPushable> TutorialPlayerController::GetNearestPushable(Vec3 currentPosition) const {
  if (_offeredCastleWall && Castle()->GetNearWall(currentPosition) == _offeredCastleWall) {
    if (const Ref<battle::IPushable> castle = CastleBeside(currentPosition)) return castle;
  }
  // A distance equal to the threshold already counts as out of reach.
  if (!_currentCityWall || GetNearestWall(currentPosition, *_currentCityWall) >= DropPointThreshold()) return {};
  return _currentCityWall;
}

}  // namespace app_shell
