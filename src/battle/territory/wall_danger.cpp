#include "battle/territory/wall_danger.h"

#include <algorithm>
#include <limits>

#include "battle/territory/castle_behaviour.h"
#include "battle/territory/city_wall.h"
#include "engine/physics/collider.h"

namespace battle {
namespace {

/// From the box's middle to its face, along a world direction.
float Reach(const BoxCollider& box, Vec3 direction) {
  const Transform& pose = box.Object().World();
  const Vec3 local = glm::conjugate(pose.rotation) * direction;
  return glm::dot(glm::abs(local), box.Size() * glm::abs(pose.scale) / 2.0f);
}

Vec3 MiddleOf(const BoxCollider& box) { return box.Object().World().TransformPoint(box.Center()); }

}  // namespace

float SecondsToCrush(float distance, float inwardSpeed) {
  if (inwardSpeed <= 0) return std::numeric_limits<float>::infinity();
  return std::max(distance, 0.0f) / inwardSpeed;
}

bool IsInDanger(float secondsLeft, bool wasInDanger) {
  constexpr float kWarningSeconds = 5;
  constexpr float kAllClearSeconds = 7;
  return secondsLeft <= (wasInDanger ? kAllClearSeconds : kWarningSeconds);
}

float DistanceToCastle(const CityWall& wall, const CastleBehaviour& castle) {
  const Vec3 inward = -wall.PushDirection();
  const BoxCollider& wallBox = *wall.Colliders().front();
  // The conquest is the touch of any city wall on the castle's trigger, which is as large as its solid box.
  const BoxCollider& castleBox = *castle.Object().Get<BoxCollider>();
  const float apart = glm::dot(MiddleOf(castleBox) - MiddleOf(wallBox), inward);
  return apart - Reach(wallBox, inward) - Reach(castleBox, inward);
}

float InwardSpeed(const CityWall& wall) {
  return wall.IsMoving() && !wall.IsDestroyed() ? std::max(-wall.Motion(), 0.0f) : 0;
}

}  // namespace battle
