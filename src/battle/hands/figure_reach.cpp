/*
 * Measures how near a finger's stroke comes to a figure in screen pixels, and bounds the part of
 * the world where such figures can stand. SurroundingsOf gives a sphere for a coarse physics
 * query, and GapOnScreen then judges each figure found. Both rest on plane geometry with segments,
 * and the ground is taken to be the plane y = 0.
 */
#include "battle/hands/figure_reach.h"

#include <algorithm>
#include <array>
#include <optional>

#include "battle/units/unit_behaviour.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace battle {
namespace {

/// Taller than any figure.
constexpr float kTallest = 4;

/// The nearest point of the segment from `a` to `b`, as a share of the way.
float ShareTowards(Vec2 point, Vec2 a, Vec2 b) {
  const Vec2 segment = b - a;
  const float length = glm::dot(segment, segment);
  // Projects the point on the segment: for (3, 4) and a segment from (0, 0) to (10, 0) it is 30 /
  // 100 = 0.3. A finger at rest gives a segment without length, which must not be divided by.
  return length > 0 ? std::clamp(glm::dot(point - a, segment) / length, 0.0f, 1.0f) : 0.0f;
}

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
  return glm::distance(point, a + (b - a) * ShareTowards(point, a, b));
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Two segments cross when the ends of each lie on opposite sides of the other, which makes both
// products negative. Mere touching gives zero and counts as no crossing, but SegmentGap then finds
// a distance of zero anyway.
bool Cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const float ab = Cross(b - a, c - a) * Cross(b - a, d - a);
  const float cd = Cross(d - c, a - c) * Cross(d - c, b - c);
  return ab < 0 && cd < 0;
}

float SegmentGap(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  if (Cross(a, b, c, d)) return 0;
  // Segments that do not cross are nearest at an end of one of them, so four distances are enough.
  return std::min(
      {DistanceToSegment(a, c, d), DistanceToSegment(b, c, d), DistanceToSegment(c, a, b), DistanceToSegment(d, a, b)});
}

std::optional<Vec3> GroundUnder(const engine::Camera& camera, Vec2 screenPoint) {
  const Ray ray = camera.ScreenPointToRay(screenPoint);
  // A ray that runs level or upwards never comes down to the ground, and a level one would divide
  // by zero below.
  if (ray.direction.y >= 0) return std::nullopt;
  return ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
}

}  // namespace

StrokeGap GapOnScreen(const UnitBehaviour& unit, const engine::Camera& camera, ScreenStroke stroke) {
  const CapsuleCollider& body = unit.Collider();
  // The capsule's axis runs between the centres of its round ends, so the radius is taken off at
  // both and subtracted again in pixels at the end.
  const Vec3 feet = unit.Position() + kUp * body.Radius();
  const Vec3 head = unit.Position() + kUp * (body.Height() - body.Radius());
  const auto onScreen = [&camera](Vec3 point) { return Vec2(camera.WorldToScreenPoint(point)); };
  const Vec2 feetOnScreen = onScreen(feet);
  const Vec2 headOnScreen = onScreen(head);
  const Vec3 middle = (feet + head) / 2.0f;
  // Measured sideways to the camera at mid-height, as perspective changes how many pixels a radius
  // covers. An axis 10 pixels away with a radius of 12 gives a gap of -2.
  const float radius = glm::distance(onScreen(middle), onScreen(middle + camera.Object().Right() * body.Radius()));
  const Vec2 center = (feetOnScreen + headOnScreen) / 2.0f;
  return {.pixels = SegmentGap(stroke.from, stroke.to, feetOnScreen, headOnScreen) - radius,
          .along = ShareTowards(center, stroke.from, stroke.to)};
}

std::optional<StrokeSurroundings> SurroundingsOf(const engine::Camera& camera, ScreenStroke stroke, float reach) {
  const std::optional<Vec3> from = GroundUnder(camera, stroke.from);
  const std::optional<Vec3> to = GroundUnder(camera, stroke.to);
  const std::optional<Vec3> aside = GroundUnder(camera, stroke.to + Vec2(reach, 0));
  if (!from || !to || !aside) return std::nullopt;
  // A figure covers the ground behind it: one whose feet are nearer the camera may stand under the finger.
  const Vec3 sight = camera.ScreenPointToRay(stroke.to).direction;
  // The way along the sight for one unit of height; GroundUnder has already made sure that it
  // points down. A sight of (0, -0.8, 0.6) gives (0, -1, 0.75), which moves the centre by (0, 2,
  // -1.5), up and towards the camera.
  const Vec3 lean = sight / -sight.y;
  return StrokeSurroundings{.center = (*from + *to) / 2.0f - lean * (kTallest / 2),
                            .radius = glm::distance(*from, *to) / 2 + glm::distance(*to, *aside) +
                                      glm::length(lean) * kTallest / 2 + kTallest / 2};
}

}  // namespace battle
