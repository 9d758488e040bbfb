/*
 * Decides about three times a second whether the button shows, and flies the camera home on a tap.
 * The session's start records the castle and the camera's distance from it, then starts the
 * polling that compares against them. A tap starts a delay held in _cameraChange: while it is
 * active the polling keeps the button hidden, and its end or a finger on the screen hands the view
 * back.
 */
#include "app_shell/hud/castle_button_behaviour.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "app_shell/hud/deferred_switch.h"
#include "battle/camera/camera_controller.h"
#include "battle/camera/castle_camera.h"
#include "battle/camera/in_game_camera.h"
#include "battle/session/session_controller.h"
#include "battle/sides/player_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "foundation/routines/coroutine_controller.h"

namespace app_shell {
namespace {

using battle::CameraController;
using battle::CameraType;
using foundation::CoroutineController;
using Switch = DeferredSwitch<CastleButtonBehaviour>;

constexpr std::string_view kRoutineKey = "CheckDistanceRoutine";

}  // namespace

void CastleButtonBehaviour::Toggle(bool toggle) { Switch::Toggle(toggle); }

void CastleButtonBehaviour::DoAfterInitialized(Action action) { Switch::DoAfterInitialized(std::move(action)); }

void CastleButtonBehaviour::Awake() {
  Switch::Connect(*this, &CastleButtonBehaviour::_buttonEnabled);
  Show(false);
  battle::SessionController::SessionStarted().Add(this, &CastleButtonBehaviour::OnSessionStarted);
  // From then on the camera is the fallen castle's.
  battle::SessionController::SessionEnded().Add(this, [this] { _cameraChange.Kill(); });
}

void CastleButtonBehaviour::OnDisable() {
  CoroutineController::StopIfRunning(kRoutineKey);
  // Or it would still show during the next battle's introduction.
  Show(false);
}

void CastleButtonBehaviour::OnDestroy() { Switch::Disconnect(); }

void CastleButtonBehaviour::OnSessionStarted() {
  _castle = battle::SessionController::Player()->Castle()->Object();
  _initialDistance = DistanceToCastle();
  _cameraChange.Kill();
  Show(false);
  // The routine reads the castle and the distance from the fields on each pass, so one still
  // running from an earlier battle serves the new one.
  if (CoroutineController::IsCoroutineRunning(kRoutineKey)) return;
  CoroutineController::StartCoroutine(this, CheckDistance(), {.key = kRoutineKey});
}

Routine CastleButtonBehaviour::CheckDistance() const {
  constexpr float kInterval = 0.3f;
  for (;;) {
    co_await Seconds(kInterval);
    // A castle that is gone only hides the button: it is tested before IsCastleOutOfSight, which
    // dereferences it.
    Show(_buttonEnabled && _castle && !_cameraChange.IsActive() && IsCastleOutOfSight());
  }
}

bool CastleButtonBehaviour::IsCastleOutOfSight() const {
  // With a starting distance of 40, the button shows once the camera is more than 50 away, even
  // with the castle on the screen.
  constexpr float kPullBackAllowed = 10;
  const Vec3 point = CameraController::MainCamera()->WorldToViewportPoint(_castle->Position());
  const bool isOnScreen = point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
  return !isOnScreen || DistanceToCastle() > _initialDistance + kPullBackAllowed;
}

float CastleButtonBehaviour::DistanceToCastle() const {
  return glm::distance(_castle->Position(), CameraController::MainCamera()->Object().Position());
}

void CastleButtonBehaviour::OnButtonClick() {
  constexpr float kFlightSeconds = 2;
  Show(false);
  battle::CastleCamera::UpdateZoom();
  CameraController::ChangeCamera(CameraType::CastleCamera);
  _cameraChange = tween::Delay(_castle, kFlightSeconds, &HandViewBack);
  StartRoutine(HoldUnderAFinger());
}

Routine CastleButtonBehaviour::HoldUnderAFinger() {
  const auto isFingerDown = [] {
    return std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return !touch.IsOver(); });
  };
  co_await Until([this, isFingerDown] { return !_cameraChange.IsActive() || isFingerDown(); });
  // An inactive delay has either handed the view back itself or been killed by the session, so
  // handing it back here would be once too often.
  if (!_cameraChange.IsActive()) co_return;
  // Otherwise the delay would hand the view back a second time when it runs out.
  _cameraChange.Kill();
  HandViewBack();
}

void CastleButtonBehaviour::HandViewBack() {
  battle::InGameCamera::ResetPosition();
  CameraController::ChangeCamera(CameraType::InGameCamera, true);
}

}  // namespace app_shell
