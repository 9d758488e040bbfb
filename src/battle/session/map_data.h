#pragma once

#include <cmath>

#include "battle/layer.h"
#include "engine/core/math.h"

namespace battle {

/// The box of the playing field, centred on the world's origin. A point on its edge is outside.
class MapData {
 public:
  MapData() = default;
  explicit MapData(Vec3 size) : _size(size) {}

  Vec3 Size() const { return _size; }
  Vec3 HalfSize() const { return _size * 0.5f; }

  bool ContainsXZ(Vec3 point) const { return std::abs(point.x) < HalfSize().x && std::abs(point.z) < HalfSize().z; }
  bool Contains(Vec3 point) const { return ContainsXZ(point) && std::abs(point.y) < HalfSize().y; }

 private:
  Vec3 _size;
};

}  // namespace battle
