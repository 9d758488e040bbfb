/*
 * Shows two signs that work apart from each other: one follows a refused unit until a deadline
 * passes, the other plays a single pop on the ground and hides itself. LateUpdate moves and ends
 * the first, a tween sequence the second.
 */
#include "battle/hands/refusal_marks.h"

#include "battle/units/unit_behaviour.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"

namespace battle {
namespace {

constexpr float kUnitSignSeconds = 0.5f;
/// Above the head.
constexpr float kUnitSignLift = 0.8f;
constexpr float kFlashGrowth = 1.35f;
constexpr float kFlashSeconds = 0.45f;
constexpr float kLift = 0.12f;

}  // namespace

void RefusalMarks::Awake() {
  HideUnitSign();
  _fields.dropFlash->SetActive(false);
}

void RefusalMarks::MarkUnit(UnitBehaviour& unit) {
  // A finger resting near a unit marks it again and again, and restarting the growth each time
  // would keep the sign small. Repeated marks therefore just move the deadline.
  if (_markedUnit.Get() != &unit || !_fields.unitSign->IsActive()) {
    _fields.unitSign->SetActive(true);
    _fields.unitSign->SetLocalScale(Vec3(0.4f));
    tween::Kill(*_fields.unitSign);
    tween::Scale(this, _fields.unitSign, 1, kUnitSignSeconds / 3);
  }
  _markedUnit = Ref(unit);
  _unitSignUntil = Time::RealNow() + kUnitSignSeconds;
}

void RefusalMarks::FlashDrop(Vec3 point) {
  SceneObject& flash = *_fields.dropFlash;
  flash.SetPosition(point + kUp * kLift);
  flash.SetActive(true);
  // The last flash shrank to nothing or was cut off midway, so the size is set afresh.
  flash.SetLocalScale(Vec3(1));
  tween::Kill(flash);
  const TweenSequence pop = tween::Sequence(this);
  // Grows to 1.35 in 0.15 seconds and shrinks away in the remaining 0.3.
  pop.Append(tween::Scale(this, flash, kFlashGrowth, kFlashSeconds / 3));
  pop.Append(tween::Scale(this, flash, 0, kFlashSeconds * 2 / 3));
  pop.OnComplete([this] { _fields.dropFlash->SetActive(false); });
  // Lets the Kill above find this sequence when another drop is refused before it ends.
  pop.SetTarget(flash);
}

void RefusalMarks::HideUnitSign() {
  _fields.unitSign->SetActive(false);
  _markedUnit = nullptr;
}

void RefusalMarks::LateUpdate() {
  if (!_fields.unitSign->IsActive()) return;
  const Ref<UnitBehaviour> unit = _markedUnit;
  if (!unit || !unit->IsAlive() || Time::RealNow() > _unitSignUntil) {
    // The marked unit is kept, but MarkUnit also looks at whether the sign is showing, so the same
    // unit can make it pop up again.
    _fields.unitSign->SetActive(false);
    return;
  }
  // Follows the unit as it moves: a body 1.8 high carries the sign 2.6 above its position.
  _fields.unitSign->SetPosition(unit->Position() + kUp * (unit->Collider().Height() + kUnitSignLift));
}

}  // namespace battle
