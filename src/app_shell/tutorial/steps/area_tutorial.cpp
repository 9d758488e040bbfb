/*
 * Runs two routines side by side: one waits for a capture or for the wall to reach its end, while
 * the other hints until the wall moves and then strengthens it. The subscription merely notes a
 * capture in a flag, which the waiting routine polls. A missing wall ends the step before either
 * starts.
 */
#include "app_shell/tutorial/steps/area_tutorial.h"

#include "battle/areas/area_behaviour.h"
#include "battle/camera/in_game_camera.h"
#include "battle/territory/city_wall.h"
#include "engine/tween/tween.h"

namespace app_shell {

Routine AreaTutorial::Execute() {
  battle::InGameCamera::Disable();
  if (!_fields.cityWall) co_return;
  battle::AreaBehaviour::Captured().Add(
      Running(), [this](battle::AreaBehaviour& /*area*/, int /*ownerId*/) { _isCaptured = true; });
  RunAside(HelpWall());
  tween::Delay(Running(), 2, [this] { ShowInfo("Areas give many rewards"); });
  co_await Until([this] { return _isCaptured || _fields.cityWall->IsMaxPos(); });
  if (_isCaptured) ShowInfo("+100 GOLD");
  Player().RemovePushers();
}

Routine AreaTutorial::HelpWall() {
  constexpr float kHintHeight = 500;
  constexpr int kListings = 10;
  const Ref<battle::CityWall> wall = _fields.cityWall;
  const RoutineHandle hintLoop = RunAside(
      HintLoop({.type = TutorialType::Tap, .caption = "Move units to wall", .yPos = kHintHeight, .aim = [this, wall] {
                  return DropPoint(Player(), *wall);
                }}));
  co_await Until([wall] { return wall->IsMoving(); });
  // The loop has to stop before its hint does, or it would soon show the hint again.
  hintLoop.Stop();
  StopHint();
  ToggleCollector(false);
  co_await RealSeconds(2);
  Strengthen(wall, _fields.pusherToAdd, kListings);
}

}  // namespace app_shell
