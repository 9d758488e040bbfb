/*
 * Shows or hides a sign, turns it to the main camera on each update and can restore the pose it
 * had in Awake. Stop and Disable leave the sign object where its tween had brought it, and only
 * ResetSign moves it back.
 */
#include "battle/feedback/sign_behaviour.h"

#include "battle/camera/camera_controller.h"
#include "battle/session/session_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace battle {

void SignBehaviour::Enable() const { _fields.content->SetActive(true); }

void SignBehaviour::Disable() const {
  _fields.content->SetActive(false);
  Stop();
}

void SignBehaviour::Stop() const { tween::Kill(_fields.signObject); }

void SignBehaviour::ResetSign() const {
  if (!_fields.signObject) return;
  // Tweens end first, or one still running could move the sign away from the restored pose.
  Stop();
  _fields.signObject->SetPosition(_initialPosition);
  _fields.signObject->SetRotation(_initialRotation);
}

void SignBehaviour::Awake() {
  SessionController::SessionEnded().Add(this, &SignBehaviour::Disable);
  if (!_fields.signObject) return;
  _initialPosition = _fields.signObject->Position();
  _initialRotation = _fields.signObject->Rotation();
}

void SignBehaviour::OnUpdate() {
  if (_fields.signObject) _fields.signObject->LookAt(CameraController::MainCamera()->Object().Position());
}

}  // namespace battle
