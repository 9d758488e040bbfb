/*
 * Places the pin by projecting a point above the fight onto the screen, clamping it into the
 * parent's rectangle and turning the pin towards the fight itself. The unclamped position is kept
 * as a share of the screen, so that a caller can tell a fight in view from one held at the edge. A
 * press aims the combat camera at the player's wall, flies it there and then gives way to the
 * in-game camera.
 */
#include "app_shell/hud/combat_indicator.h"

#include <cmath>

#include "app_shell/hud/screen_projection.h"
#include "battle/camera/camera_controller.h"
#include "battle/camera/in_game_camera.h"
#include "battle/territory/city_wall.h"
#include "engine/tween/tween.h"
#include "foundation/routines/coroutine_controller.h"

namespace app_shell {
namespace {

using battle::CameraController;
using battle::CameraType;
using foundation::CoroutineController;

/// Ends with the player's own view at the fight. `level` is anything that goes with the level.
void FlyToCombatView(Lifetime level) {
  const auto handBack = [level] {
    battle::InGameCamera::ResetPosition();
    CoroutineController::DoAfterFixedUpdate({level, [] { CameraController::ChangeCamera(CameraType::InGameCamera); }});
  };
  CameraController::ChangeCamera(CameraType::CombatCamera, Action(level, handBack));
}

}  // namespace

void CombatIndicator::Awake() { _fields.button->Clicked().Add(this, &CombatIndicator::OnButtonPressed); }

void CombatIndicator::Initialize(battle::CityWall& wall, battle::CityWall& otherWall) {
  // A reused pin may have had its pulse stopped at any size, so the scales go back to 1 before the
  // pulse starts again.
  Object().SetLocalScale(Vec3(1));
  _fields.main->SetLocalScale(Vec3(1));
  _playerWall = wall;
  _otherWall = otherWall;
  _hasBeenSeen = false;
  PlayAnimation();
}

void CombatIndicator::Dispose() const { tween::Kill(_fields.main); }

void CombatIndicator::PlayAnimation() const {
  constexpr float kRestSeconds = 0.1f;
  constexpr float kPulseScale = 1.2f;
  constexpr float kPulseSeconds = 0.2f;
  tween::Scale(this, _fields.main, kPulseScale, kPulseSeconds)
      .SetDelay(kRestSeconds)
      .SetEase(Ease::OutFlash)
      .SetLoops(Tween::kForever, Loop::BackAndForth);
}

Vec3 CombatIndicator::CombatCenter() const { return _playerWall->GetCenterPoint(*_otherWall); }

void CombatIndicator::OnUpdate(const RectTransform& area) {
  constexpr Vec3 kAboveFight = 5.0f * kUp;
  const Camera& camera = *CameraController::MainCamera();
  const Vec3 center = CombatCenter();
  const Vec2 above = ProjectToScreen(camera, center + kAboveFight);
  // Taken before the clamp: on a screen of 1000 by 2000, a point at (1500, 500) gives (1.5, 0.25),
  // which is beyond the right edge.
  _screenShare = above / camera.PixelSize();
  Rectangle().SetAnchoredPosition(glm::clamp(ScreenToArea(area, above), Vec2(0), area.Size()));

  const Vec2 toFight = ProjectToScreen(camera, center) - Vec2(Object().Position());
  // For a fight straight above the pin, atan2 gives 90 degrees.
  _fields.pin->SetRotation(AngleAxis(glm::degrees(std::atan2(toFight.y, toFight.x)), kForward));
}

void CombatIndicator::OnButtonPressed() const {
  CameraController::SetTarget(CameraType::CombatCamera, _playerWall->GetNearestSection(CombatCenter()), {});
  // Both delayed steps carry the wall as their lifetime and not this pin, which may go back to the
  // pool before they run.
  const Lifetime level = _playerWall;
  CoroutineController::DoAfterFixedUpdate({level, [level] { FlyToCombatView(level); }});
}

}  // namespace app_shell
