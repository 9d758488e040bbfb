/*
 * Works out both rotations once on waking, then opens the gate that holds back earlier calls to
 * open or close.
 */
#include "battle/territory/door_behaviour.h"

#include <cmath>

#include "engine/tween/tween.h"

namespace battle {
namespace {

float DegreesBetween(Quat a, Quat b) {
  constexpr float kSame = 0.999999f;
  // A quaternion and its negative are the same rotation, hence the absolute value. Rounding can
  // lift it above 1, where `acos` fails.
  const float alike = std::abs(glm::dot(a, b));
  return alike > kSame ? 0.0f : glm::degrees(2 * std::acos(alike));
}

}  // namespace

void DoorBehaviour::Awake() {
  _closedRotation = _fields.doorTransform->LocalRotation();
  _openedRotation = _closedRotation * AngleAxis(_fields.reverse ? -_fields.openAngle : _fields.openAngle, _fields.axis);
  _initialized.Open();
}

void DoorBehaviour::Open(Action onOpened) {
  DoAfterInitialized({this, [this, onOpened = std::move(onOpened)] { SwingTo(_openedRotation, onOpened); }});
}

void DoorBehaviour::Close(Action onClosed) {
  DoAfterInitialized({this, [this, onClosed = std::move(onClosed)] { SwingTo(_closedRotation, onClosed); }});
}

void DoorBehaviour::SwingTo(Quat rotation, const Action& onDone) {
  // Timed from the present angle: 120 degrees at 360 a second take a third of a second, 60 degrees
  // half that.
  const float seconds = DegreesBetween(_fields.doorTransform->LocalRotation(), rotation) / _fields.angularSpeed;
  tween::LocalRotate(this, _fields.doorTransform, rotation, seconds).OnComplete(onDone);
}

}  // namespace battle
