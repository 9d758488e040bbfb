// The shapes of `MeshBuilder`.

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/render/mesh_builder.h"

namespace engine {
namespace {

/// The point of the unit circle at that angle, which runs from +x towards +y. Exact on the axes.
Vec2 OnCircle(float degrees) {
  const double radians = glm::radians(double{degrees});
  // The cosine of 90 degrees comes out as about 6e-17. `Lathe` finds the ends of a profile by
  // comparing a radius with exactly 0, so such remainders must go.
  const auto snap = [](double value) { return std::abs(value) < 1e-6 ? 0.0f : static_cast<float>(value); };
  return {snap(std::cos(radians)), snap(std::sin(radians))};
}

/// A stretch of an ellipse's edge, with both of its ends.
std::vector<Vec2> Arc(Vec2 center, Vec2 radii, float fromDegrees, float toDegrees, int steps) {
  std::vector<Vec2> points;
  for (int step = 0; step <= steps; ++step) {
    const float share = static_cast<float>(step) / static_cast<float>(steps);
    points.push_back(center + radii * OnCircle(Lerp(fromDegrees, toDegrees, share)));
  }
  return points;
}

// Steps for a quarter of a circle, about as long as the sides: 12 sides give 3 steps of 30
// degrees, 8 give 2 of 45.
int QuarterSteps(int sides) { return std::max(2, (sides + 2) / 4); }

/// Stands the y axis on `from` and points it at `to`.
Transform Along(Vec3 from, Vec3 to) { return {from, LookRotation(to - from) * AngleAxis(90, kRight)}; }

/// Positive if the way from a over b to c bends to the left.
float Bend(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Adds up twice the signed area of a fan of triangles from the first point. Parts of the fan
// outside a concave outline cancel out, so the sign holds for those too.
bool RunsClockwise(const std::vector<Vec2>& outline) {
  float area = 0;
  for (size_t index = 2; index < outline.size(); ++index) area += Bend(outline[0], outline[index - 1], outline[index]);
  return area < 0;
}

using Triangle = std::array<Vec2, 3>;

// A corner is an ear if it does not bend inwards and no point lies in its triangle. The strict
// tests let the triangle's own corners pass, while a point on the cut from c to a still blocks it.
// A straight corner counts as an ear, so it cannot hold up the loop.
bool IsEar(const Triangle& corners, const std::vector<Vec2>& outline) {
  const auto& [a, b, c] = corners;
  return Bend(a, b, c) >= 0 && std::ranges::none_of(outline, [&](Vec2 point) {
           return Bend(a, b, point) > 0 && Bend(b, c, point) > 0 && Bend(c, a, point) >= 0;
         });
}

/// Takes an outline that runs anticlockwise apart, an ear at a time.
std::vector<Triangle> Triangulate(std::vector<Vec2> outline) {
  std::vector<Triangle> triangles;
  for (size_t tip = 0; outline.size() >= 3;) {
    const size_t count = outline.size();
    // An outline that does not cross itself has an ear at all times, so a full round without one
    // means bad input.
    if (tip == count) throw std::invalid_argument("The outline of a prism crosses itself.");
    const Triangle corners{outline[(tip + count - 1) % count], outline[tip], outline[(tip + 1) % count]};
    if (IsEar(corners, outline)) {
      triangles.push_back(corners);
      // Removes the tip and starts the search over, as its neighbours have new angles now. An
      // outline of n points ends up as n - 2 triangles.
      outline.erase(outline.begin() + static_cast<ptrdiff_t>(std::exchange(tip, 0)));
    } else {
      ++tip;
    }
  }
  return triangles;
}

constexpr std::array<Vec2, 4> kSquare{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

/// The vector with `along` on one axis and `across` on the next two.
Vec3 OnAxis(int axis, float along, Vec2 across) {
  // The axes follow in a cycle: axis 1 with `along` 5 and `across` (2, 3) gives (3, 5, 2).
  Vec3 vector;
  vector[axis] = along;
  vector[(axis + 1) % 3] = across.x;
  vector[(axis + 2) % 3] = across.y;
  return vector;
}

/// Of the bevelled box's corner with those signs, the point that lies on the face across that axis.
Vec3 BoxPoint(Vec3 half, float bevel, Vec3 signs, int axis) {
  // Pulls the point in by the bevel on the two other axes: half sizes of 1, a bevel of 0.1, signs
  // (1, 1, -1) and axis 0 give (1, 0.9, -0.9). The remainder lets callers pass axis + 1 and axis +
  // 2.
  return signs * (half - OnAxis(axis % 3, 0, Vec2(bevel)));
}

}  // namespace

void MeshBuilder::FaceAwayFrom(Vec3 inside, std::vector<Vec3> corners) {
  // The first three corners must not lie on one line, or the normal is zero and tells nothing of
  // the direction.
  const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
  if (glm::dot(normal, corners[0] - inside) < 0) std::ranges::reverse(corners);
  Face(corners);
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size, float bevel) {
  const Vec3 half = size * 0.5f;
  // Leaves each face at least a twentieth of its width: a box of size (2, 2, 0.4) takes a bevel of
  // 0.19 at most.
  bevel = std::min(bevel, std::min({half.x, half.y, half.z}) * 0.95f);
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      std::vector<Vec3> corners;
      for (const Vec2& signs : kSquare)
        corners.push_back(center + BoxPoint(half, bevel, OnAxis(axis, side, signs), axis));
      FaceAwayFrom(center, corners);
    }
  }
  // The 6 faces make 12 triangles; the strips along 12 edges add 24 and the 8 cut corners one
  // each, 44 in all.
  if (bevel > 0) AddBevels(center, half, bevel);
  return *this;
}

void MeshBuilder::AddBevels(Vec3 center, Vec3 half, float bevel) {
  const auto point = [&](Vec3 signs, int axis) { return center + BoxPoint(half, bevel, signs, axis); };
  // The four sign pairs stand for the four edges along each axis, and with z of -1 and 1 for the
  // eight corners.
  for (const Vec2& across : kSquare) {
    for (int axis = 0; axis < 3; ++axis) {
      const Vec3 low = OnAxis(axis, -1, across);
      const Vec3 high = OnAxis(axis, 1, across);
      // The strip joins the two faces that meet at this edge, so its corners are the very points
      // that `Box` gave those faces.
      FaceAwayFrom(center, {point(low, axis + 1), point(high, axis + 1), point(high, axis + 2), point(low, axis + 2)});
    }
    for (const Vec3& corner : {Vec3(across, -1), Vec3(across, 1)}) {
      FaceAwayFrom(center, {point(corner, 0), point(corner, 1), point(corner, 2)});
    }
  }
}

MeshBuilder& MeshBuilder::Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides) {
  sides = Sides(sides);
  const auto turned = [&](Vec2 point, int side) {
    // Half a step of turn puts the middle of a side, not a corner, towards +z. The remainder makes
    // the last side end exactly on the first corner, so no seam opens.
    const Vec2 way = OnCircle(360.0f * (static_cast<float>(side % sides) + 0.5f) / static_cast<float>(sides));
    return base + Vec3(way.y * point.x, point.y, way.x * point.x);
  };
  for (size_t index = 1; index < profile.size(); ++index) {
    const Vec2 low = profile[index - 1];
    const Vec2 high = profile[index];
    // A level stretch that touches the axis is a whole cap, drawn as one polygon. Its corners run
    // one way when the profile comes in to the axis, as on top, and the other way when it leaves
    // it, as below.
    if (low.y == high.y && (low.x == 0 || high.x == 0)) {
      std::vector<Vec3> cap;
      for (int side = 0; side < sides; ++side)
        cap.push_back(high.x == 0 ? turned(low, side) : turned(high, sides - side));
      Face(cap);
      continue;
    }
    for (int side = 0; side < sides; ++side) {
      // Where one radius is 0, two of these corners coincide and the quad narrows to a triangle.
      Face({turned(low, side), turned(low, side + 1), turned(high, side + 1), turned(high, side)});
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 base, float radius, float height, int sides) {
  return Taper(base, radius, radius, height, sides);
}

MeshBuilder& MeshBuilder::Taper(Vec3 base, float baseRadius, float topRadius, float height, int sides) {
  // Starting and ending on the axis is what closes both ends.
  return Lathe(base, {{0, 0}, {baseRadius, 0}, {topRadius, height}, {0, height}}, sides);
}

MeshBuilder& MeshBuilder::Cone(Vec3 base, float radius, float height, int sides) {
  return Taper(base, radius, 0, height, sides);
}

MeshBuilder& MeshBuilder::Rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
  return At(Along(from, to), [&] { Taper({}, fromRadius, toRadius, glm::distance(from, to), sides); });
}

MeshBuilder& MeshBuilder::Sphere(Vec3 center, float radius, int sides) {
  return Ellipsoid(center, Vec3(radius), sides);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides) {
  // `Lathe` thins out the sides itself, so it is handed the original count; only the rings use the
  // thinned one here. Eight sides give 5 steps of 36 degrees from pole to pole.
  const int rings = std::max(3, Sides(sides) / 2 + 1);
  // A lathe can only make round sections, so x sets the radius and the scale stretches z to fit.
  // `radii.x` must not be 0.
  return At({.position = center, .scale = {1, 1, radii.z / radii.x}},
            [&] { Lathe({}, Arc({}, Vec2(radii), -90, 90, rings), sides); });
}

MeshBuilder& MeshBuilder::Dome(Vec3 base, float radius, float height, int sides) {
  std::vector<Vec2> profile = Arc({}, {radius, height}, 0, 90, QuarterSteps(Sides(sides)));
  // The point on the axis adds the flat floor.
  profile.emplace(profile.begin(), 0, 0);
  return Lathe(base, profile, sides);
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float radius, int sides) {
  const int steps = QuarterSteps(Sides(sides));
  std::vector<Vec2> profile = Arc({}, Vec2(radius), -90, 0, steps);
  const std::vector<Vec2> top = Arc({0, glm::distance(from, to)}, Vec2(radius), 0, 90, steps);
  // The lower arc ends and the upper one starts at the full radius, so the stretch between them
  // becomes the straight wall.
  profile.insert(profile.end(), top.begin(), top.end());
  return At(Along(from, to), [&] { Lathe({}, profile, sides); });
}

MeshBuilder& MeshBuilder::Rock(Vec3 center, Vec3 radii, uint64_t seed) {
  return At({.position = center, .scale = radii}, [&] {
    // `At` puts the brush back afterwards, so the jitter does not reach later shapes.
    Jitter(0.25f, seed).Lathe({}, {{0, -0.8f}, {0.7f, -0.75f}, {1, -0.05f}, {0.7f, 0.7f}, {0, 0.9f}}, 6);
  });
}

MeshBuilder& MeshBuilder::Torus(Vec3 center, float radius, float tubeRadius, int sides, int tubeSides) {
  // Starts at the outermost point and runs up, in, down and back out, which keeps the faces
  // outward. Four steps make a diamond-shaped tube.
  return Lathe(center, Arc({radius, 0}, Vec2(tubeRadius), 0, 360, tubeSides), sides);
}

MeshBuilder& MeshBuilder::Disc(Vec3 center, float radius, int sides) { return Ring(center, 0, radius, sides); }

MeshBuilder& MeshBuilder::Ring(Vec3 center, float innerRadius, float outerRadius, int sides) {
  // From the outside in, as for the top of a taper, so that it faces up. An inner radius of 0
  // makes it a single cap.
  return Lathe(center, {{outerRadius, 0}, {innerRadius, 0}}, sides);
}

MeshBuilder& MeshBuilder::Prism(Vec3 center, std::vector<Vec2> outline, float depth) {
  if (RunsClockwise(outline)) std::ranges::reverse(outline);
  const auto front = [&](Vec2 point) { return center + Vec3(point, depth / 2); };
  const auto back = [&](Vec2 point) { return center + Vec3(point, -depth / 2); };
  // The triangles are all found before the first face is added, so a rejected outline adds
  // nothing. The back takes its corners in reverse to face the other way.
  for (const auto& [a, b, c] : Triangulate(outline))
    Face({front(a), front(b), front(c)}).Face({back(a), back(c), back(b)});
  for (size_t index = 0; index < outline.size(); ++index) {
    const Vec2 from = outline[index];
    const Vec2 to = outline[(index + 1) % outline.size()];
    Face({back(from), back(to), front(to), front(from)});
  }
  return *this;
}

}  // namespace engine
