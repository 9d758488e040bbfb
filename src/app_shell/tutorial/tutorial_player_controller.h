#pragma once

#include "app_shell/layer.h"
#include "battle/sides/player_controller.h"

namespace battle {
class CastleWall;
}  // namespace battle

namespace app_shell {

/// The player's side in the tutorial. Its drops push only what the steps have offered.
class TutorialPlayerController final : public battle::PlayerController {
 public:
  using PlayerController::PlayerController;

  void SetCurrentWall(Ref<battle::CityWall> wall) { _currentCityWall = wall; }
  /// Lets drops at that side push the castle; an empty one takes the offer back.
  void OfferCastle(Ref<battle::CastleWall> side) { _offeredCastleWall = side; }
  /// All leave the current wall.
  void RemovePushers() const;

  Ref<battle::IPushable> GetNearestPushable(Vec3 currentPosition) const override;

 private:
  Ref<battle::CityWall> _currentCityWall;
  Ref<battle::CastleWall> _offeredCastleWall;
};

}  // namespace app_shell
