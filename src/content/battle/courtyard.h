#pragma once

#include <span>
#include <utility>
#include <vector>

#include "battle/territory/castle_wall_controller.h"
#include "content/layer.h"
#include "engine/core/color.h"
#include "engine/render/drawable.h"

namespace content {

/// The two colours of a courtyard's paving, which alternate.
struct Tiles {
  bool operator==(const Tiles&) const = default;

  Color light;
  Color dark;
};

/// A side's colour, paled so that figures of that colour stand out on it, but kept deep enough that the light tiles
/// stand out from every shade of the ground around them.
Tiles TilesOf(Color color, std::span<const Color> ground);

/// Paves the land inside a ring in its side's colour. The tiles lie still, so a wall that moves uncovers new ones.
/// They fade when the ring falls.
class Courtyard final : public Drawable {
 public:
  struct Fields {
    Ref<battle::CastleWallController> ring;
    Color color;
    /// The shades of the land around the ring.
    std::vector<Color> ground;
  };

  explicit Courtyard(Fields fields) : _fields(std::move(fields)), _tiles(TilesOf(_fields.color, _fields.ground)) {}

  /// Up to the outer foot of the walls.
  bool Covers(Vec3 point) const;

 private:
  void LateUpdate() override;
  void Draw(DrawList& list) override;

  Fields _fields;
  Tiles _tiles;
  /// Of the ring as it last stood.
  Bounds _land;
  float _opacity = 1;
};

}  // namespace content
