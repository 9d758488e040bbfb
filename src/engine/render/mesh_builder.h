#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "engine/scene/resources.h"
#include "engine/scene/transform.h"

namespace engine {

/// A joint of a `Rig`.
enum class Bone : uint8_t { Root };

/// Puts a flat-shaded mesh together from coloured shapes, all of which are then one draw:
///
///     MeshBuilder tower;
///     tower.Paint(kStone).Cylinder({}, 1, 4);
///     tower.Around(6, [&] { tower.Box({0, 4.2f, 0.9f}, {0.5f, 0.4f, 0.3f}); });
///     tower.Slot(1).Cone({0, 4, 0}, 0.7f, 1.5f);
///     return tower.Build();
///
/// Round shapes stand along y and have a flat side to the front; their radius reaches to the corners.
class MeshBuilder {
 public:
  static constexpr int kSides = 8;

  // The brush holds for the shapes that follow, up to the end of the block. It starts white, in slot 0.

  /// A colour that no material changes.
  MeshBuilder& Paint(Color color);
  /// The colour of a material slot, times `shade`.
  MeshBuilder& Slot(int slot, Color shade = kWhite);
  /// The bone that carries the shapes. They are still placed in the mesh's own space, at rest.
  MeshBuilder& Bind(Bone bone);
  /// Moves each corner by up to `distance`, as for rocks, hills and foliage.
  MeshBuilder& Jitter(float distance, uint64_t seed = 0);
  /// Makes each face darker by up to that share.
  MeshBuilder& Mottle(float share);
  /// From here on, round shapes take a quarter fewer sides, and at least 3, and the steps round their curves follow:
  /// for a stand-in seen from afar.
  MeshBuilder& Plainer();

  // A block places the shapes that its function adds. Blocks nest.

  template <std::invocable Function>
  MeshBuilder& At(const Transform& place, const Function& add) {
    const Brush outer = _brush;
    _brush.matrix *= place.Matrix();
    add();
    _brush = outer;
    return *this;
  }

  /// As written, and again with x turned round. The function may take `bool isMirrored`, to pick a bone.
  template <class Function>
  MeshBuilder& Mirrored(const Function& add) {
    for (const bool isMirrored : {false, true}) {
      At({.scale = {isMirrored ? -1 : 1, 1, 1}}, [&] { Call(add, isMirrored); });
    }
    return *this;
  }

  /// `count` times, evenly turned about y. The function may take `int index`.
  template <class Function>
  MeshBuilder& Around(int count, const Function& add) {
    for (int index = 0; index < count; ++index) {
      const float degrees = 360.0f * static_cast<float>(index) / static_cast<float>(count);
      At({.rotation = AngleAxis(degrees, kUp)}, [&] { Call(add, index); });
    }
    return *this;
  }

  // Shapes

  /// A plain box has 12 triangles, and one with a `bevel` cut off its edges 44.
  MeshBuilder& Box(Vec3 center, Vec3 size, float bevel = 0);

  MeshBuilder& Cylinder(Vec3 base, float radius, float height, int sides = kSides);
  /// A cylinder whose ends differ.
  MeshBuilder& Taper(Vec3 base, float baseRadius, float topRadius, float height, int sides = kSides);
  MeshBuilder& Cone(Vec3 base, float radius, float height, int sides = kSides);
  /// A taper between any two points: a limb, a branch, a spear.
  MeshBuilder& Rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 6);

  MeshBuilder& Sphere(Vec3 center, float radius, int sides = kSides);
  MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii, int sides = kSides);
  MeshBuilder& Dome(Vec3 base, float radius, float height, int sides = kSides);
  /// The points are the centres of its round ends.
  MeshBuilder& Capsule(Vec3 from, Vec3 to, float radius, int sides = kSides);
  /// A rough lump that differs with the seed.
  MeshBuilder& Rock(Vec3 center, Vec3 radii, uint64_t seed = 0);
  MeshBuilder& Torus(Vec3 center, float radius, float tubeRadius, int sides = 12, int tubeSides = 4);

  /// Flat, and seen only from above.
  MeshBuilder& Disc(Vec3 center, float radius, int sides = 24);
  MeshBuilder& Ring(Vec3 center, float innerRadius, float outerRadius, int sides = 24);

  /// Points of (radius, height), turned about y. They run up the outside; an end is open unless its radius is 0.
  MeshBuilder& Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides = kSides);
  /// An outline in x and y, given a depth along z. It may be concave and run either way, but not cross itself.
  MeshBuilder& Prism(Vec3 center, std::vector<Vec2> outline, float depth);
  /// A convex polygon, seen from the side on which its corners run clockwise.
  MeshBuilder& Face(std::span<const Vec3> corners);
  MeshBuilder& Face(std::initializer_list<Vec3> corners) { return Face(std::span(corners)); }

  /// `Rig::Bake` supplies the poses of a rigged mesh.
  Asset<Mesh> Build(PoseTable poses = {}, StandIn standIn = {}) const;

 private:
  struct Brush {
    Mat4 matrix;
    Color color = kWhite;
    int slot = 0;
    Bone bone = Bone::Root;
    float jitter = 0;
    uint64_t jitterSeed = 0;
    float mottle = 0;
  };

  template <class Function, class Argument>
  static void Call(const Function& function, Argument argument) {
    if constexpr (std::invocable<Function, Argument>) {
      function(argument);
    } else {
      function();
    }
  }

  /// A face of a convex shape, whichever way its corners run.
  void FaceAwayFrom(Vec3 inside, std::vector<Vec3> corners);
  void AddBevels(Vec3 center, Vec3 half, float bevel);
  Vec3 Place(Vec3 corner) const;
  /// Those that a round shape takes.
  int Sides(int sides) const { return _isPlainer ? std::max(3, sides - sides / 4) : sides; }

  Brush _brush;
  bool _isPlainer = false;
  RandomStream _mottling;
  /// Three for each triangle.
  std::vector<MeshVertex> _corners;
};

}  // namespace engine
