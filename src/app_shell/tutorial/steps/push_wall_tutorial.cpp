/*
 * Guides a hand from a pick-up point to a drop point at one wall, until that wall has a pusher or
 * reports IsMaxPos. Execute then clears the pointers and goes one of three ways: into
 * HandOverCamera, straight to the end, or on to removing the pushers.
 */
#include "app_shell/tutorial/steps/push_wall_tutorial.h"

#include "battle/camera/in_game_camera.h"
#include "battle/territory/city_wall.h"
#include "game_data/game_config.h"

namespace app_shell {

void PushWallTutorial::Dispose() {
  BaseTutorial::Dispose();
  _fields.customHand->Hide();
  if (_fields.gestureHands) _fields.gestureHands->Reset();
}

Routine PushWallTutorial::Execute() {
  const Ref<battle::CityWall> wall = _fields.cityWall;
  if (!wall) co_return;
  Player().SetCurrentWall(wall);
  ShowArrow([wall] { return SpotOn(*wall); });
  _fields.customHand->Guide([this] { return PickUpPoint(Player()); },
                            [this, wall] { return DropPoint(Player(), *wall); });
  co_await Until([wall] { return !wall->Pushers().empty() || wall->IsMaxPos(); });
  ToggleCollector(false);
  _fields.customHand->Hide();
  HideArrow();
  if (_fields.gestureHands) co_await HandOverCamera();
  if (_fields.keepsPushers) co_return;
  co_await RealSeconds(2);
  wall->RemovePushers();
}

Routine PushWallTutorial::HandOverCamera() {
  constexpr float kSeconds = 5;
  _fields.gestureHands->ShowPinch();
  battle::InGameCamera::UnLock();
  ShowInfo("Move and rotate camera", kSeconds);
  game_data::GameConfig::SetMaxWallSpeed(game_data::GameConfig::kDefaultMaxWallSpeed);
  co_await RealSeconds(kSeconds);
  _fields.gestureHands->Reset();
  // Never finishes, so Execute does not get to removing the pushers, and the step lasts until
  // something outside ends it.
  co_await ForEver();
}

}  // namespace app_shell
