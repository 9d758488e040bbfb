#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"

namespace engine {

enum class Shading { Lit, Unlit };

/// The space between two parallel planes of the world.
struct Slab {
  Vec3 center;
  /// Across the planes, of length 1.
  Vec3 axis = kRight;
  float halfWidth = 0;
};

/// The look of one slot of a mesh. Renderers share it, and a change shows on all of them. It is an owner, so that
/// it can be the target of a tween.
class Material final : public Owner {
 public:
  explicit Material(Color color = kWhite, Shading shading = Shading::Lit) : _color(color), _shading(shading) {}

  /// An alpha below 1 makes the slot see-through.
  Color BaseColor() const { return _color; }
  void SetBaseColor(Color color) { _color = color; }

  bool IsUnlit() const { return _shading == Shading::Unlit; }

  /// A mesh shows only inside the cut-out of its first material. `CutoutController` keeps it up to date.
  const std::optional<Slab>& Cutout() const { return _cutout; }
  void SetCutout(const std::optional<Slab>& cutout) { _cutout = cutout; }

  /// A copy of the look, without the cut-out.
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(_color, _shading); }

 private:
  Color _color;
  Shading _shading;
  std::optional<Slab> _cutout;
};

using SharedMaterial = std::shared_ptr<Material>;
/// One material for each slot of a mesh.
using MaterialSet = std::vector<SharedMaterial>;

inline SharedMaterial MakeMaterial(Color color = kWhite, Shading shading = Shading::Lit) {
  return std::make_shared<Material>(color, shading);
}

}  // namespace engine
