#include "battle/hands/figure_reach.h"

#include <algorithm>

#include "battle/units/unit_behaviour.h"
#include "engine/physics/collider.h"

namespace battle {
namespace {

/// About half the height of a figure.
constexpr float kChestHeight = 1.2f;

/// Seen from above.
float DistanceToStroke(Vec3 point, Vec3 from, Vec3 to) {
  const Vec2 stroke(to.x - from.x, to.z - from.z);
  const Vec2 offset(point.x - from.x, point.z - from.z);
  const float share = InverseLerp(0, glm::dot(stroke, stroke), glm::dot(offset, stroke));
  return glm::distance(offset, stroke * share);
}

}  // namespace

Vec3 LeanOf(Vec3 sight) { return sight / -sight.y; }

Vec3 GroundBehind(Vec3 point, Vec3 lean) { return point + lean * point.y; }

StrokeSurroundings SurroundingsOf(Vec3 from, Vec3 to, Vec3 lean, float reach) {
  return {.center = (from + to) / 2.0f - lean * kChestHeight,
          .radius = glm::distance(from, to) / 2 + reach + kChestHeight};
}

float GapToFigure(const UnitBehaviour& unit, Vec3 lean, Vec3 from, Vec3 to) {
  const CapsuleCollider& body = unit.Collider();
  const float toLegs = DistanceToStroke(unit.Position() + lean * body.Radius(), from, to);
  const float toHead = DistanceToStroke(unit.Position() + lean * (body.Height() - body.Radius()), from, to);
  return std::min(toLegs, toHead) - body.Radius();
}

}  // namespace battle
