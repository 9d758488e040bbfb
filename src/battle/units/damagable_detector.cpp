/*
 * Collects targets from the trigger events of a sphere and answers questions about them for an
 * attacker. The events only propose candidates: the queries test side, health state and distance
 * again, and two of them also drop from the list what fails. `Initialize` has to come first, since
 * it sets the owner and finds the collider that the distance test reads.
 */
#include "battle/units/damagable_detector.h"

#include <algorithm>

#include "battle/sides/has_owner.h"
#include "engine/scene/scene_object.h"

namespace battle {
namespace {

/// How far beyond the sphere a target may stand and still be shot at.
constexpr float kRangeSlack = 2;

}  // namespace

void DamagableDetector::Initialize(int ownerId, float range) {
  _ownerId = ownerId;
  _collider = Object().Get<SphereCollider>();
  _collider->SetRadius(range);
  _damagablesInRange.clear();
}

bool DamagableDetector::HasTargetInRange() const {
  return std::ranges::any_of(_damagablesInRange, [this](const auto& target) { return CanShoot(target); });
}

Ref<IDamagable> DamagableDetector::GetClosest() {
  std::erase_if(_damagablesInRange, [this](const auto& target) { return !CanShoot(target); });
  // The minimum of an empty range is undefined. Of two equally near targets, the one that came
  // first wins.
  if (_damagablesInRange.empty()) return {};
  return std::ranges::min(_damagablesInRange, {}, [this](const auto& target) { return DistanceTo(*target); });
}

bool DamagableDetector::IsTargetInRange(Ref<IDamagable> target) {
  if (!CanShoot(target)) std::erase(_damagablesInRange, target);
  // A target that has left the sphere is no longer held, so the answer is no even while `CanShoot`
  // still allows it.
  return Holds(target);
}

bool DamagableDetector::IsFairGame(Ref<IDamagable> target) const {
  if (!target || !target->CanTakeDamage()) return false;
  const auto owned = target.As<IHasOwner>();
  // Something without an owner is never a target.
  return owned && owned->OwnerId() != _ownerId;
}

bool DamagableDetector::CanShoot(Ref<IDamagable> target) const {
  // Measured between the two positions. With a radius of 10, a target at 11.9 passes and one at 12
  // does not.
  return IsFairGame(target) && DistanceTo(*target) - _collider->Radius() < kRangeSlack;
}

void DamagableDetector::OnTriggerEnter(Collider& other) {
  const auto target = other.Object().Get<IDamagable>();
  // One that cannot be hurt as it enters is not listed, and has to enter again to be found.
  if (IsFairGame(target) && !Holds(target)) _damagablesInRange.push_back(target);
}

void DamagableDetector::OnTriggerExit(Collider& other) {
  std::erase(_damagablesInRange, other.Object().Get<IDamagable>());
}

bool DamagableDetector::Holds(Ref<IDamagable> target) const {
  return std::ranges::find(_damagablesInRange, target) != _damagablesInRange.end();
}

float DamagableDetector::DistanceTo(const IDamagable& target) const {
  return glm::distance(Object().Position(), target.Position());
}

}  // namespace battle
