#pragma once

#include "battle/territory/castle_wall_controller.h"
#include "content/layer.h"
#include "engine/core/color.h"
#include "engine/render/drawable.h"

namespace content {

/// Paves the land inside a ring in its side's colour. The tiles lie still, so a wall that moves uncovers new ones.
/// They fade when the ring falls.
class Courtyard final : public Drawable {
 public:
  struct Fields {
    Ref<battle::CastleWallController> ring;
    Color color;
  };

  explicit Courtyard(Fields fields) : _fields(fields) {}

  /// Up to the outer foot of the walls.
  bool Covers(Vec3 point) const;

 private:
  void LateUpdate() override;
  void Draw(DrawList& list) override;

  Fields _fields;
  /// Of the ring as it last stood.
  Bounds _land;
  float _opacity = 1;
};

}  // namespace content
