#include "app_shell/hud/combat_indicator.h"

#include <algorithm>
#include <cmath>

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

/// In pixels. A point behind the camera is taken to lie just in front of it, and so comes out on the right side.
Vec2 ProjectToScreen(const Camera& camera, Vec3 point) {
  constexpr float kLeastDepth = 0.01f;
  const Transform& pose = camera.Object().World();
  Vec3 local = pose.InverseTransformPoint(point);
  local.z = std::max(local.z, kLeastDepth);
  return {camera.WorldToScreenPoint(pose.TransformPoint(local))};
}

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

void CombatIndicator::Initialize(battle::CityWall& wall, battle::CityWall& otherWall, Vec3 combatCenter) {
  Object().SetLocalScale(Vec3(1));
  _fields.main->SetLocalScale(Vec3(1));
  _playerWall = wall;
  _otherWall = otherWall;
  _offset = combatCenter - wall.Object().Position();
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

Vec3 CombatIndicator::CombatCenter() const { return _playerWall->Object().Position() + _offset; }

void CombatIndicator::OnUpdate(Vec2 size) const {
  constexpr Vec3 kAboveFight = 5.0f * kUp;
  const Camera& camera = *CameraController::MainCamera();
  const Vec2 share = ProjectToScreen(camera, CombatCenter() + kAboveFight) / camera.PixelSize();
  Rectangle().SetAnchoredPosition(glm::clamp(share, 0.0f, 1.0f) * size);

  const Vec2 toFight = ProjectToScreen(camera, CombatCenter()) - Vec2(Object().Position());
  _fields.pin->SetRotation(AngleAxis(glm::degrees(std::atan2(toFight.y, toFight.x)), kForward));
}

void CombatIndicator::OnButtonPressed() const {
  CameraController::SetTarget(CameraType::CombatCamera, _playerWall->GetNearestSection(CombatCenter()), {});
  const Lifetime level = _playerWall;
  CoroutineController::DoAfterFixedUpdate({level, [level] { FlyToCombatView(level); }});
}

}  // namespace app_shell
