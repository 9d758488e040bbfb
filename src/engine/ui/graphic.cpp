/*
 * Combines a graphic's own colour and world pose with the appearance gathered above it, and hands
 * the result to `Paint`.
 */
#include "engine/ui/graphic.h"

#include "engine/render/quad_list.h"

namespace engine {

void Graphic::Draw(QuadList& quads, const Appearance& appearance) const {
  const Color color = _color * appearance.tint;
  Transform pose = Object().World();
  // What would be invisible adds no quads. The pointer test does not pass here, so a transparent
  // graphic can still catch presses.
  if (color.a <= 0 || pose.scale.x == 0 || pose.scale.y == 0) return;

  pose.position = pose.position * appearance.zoom + appearance.shift;
  pose.scale *= appearance.zoom;
  const QuadSpace space{.transform = pose.Matrix(),
                        .clip = _isMaskable ? appearance.clip : std::nullopt,
                        .isDepthTested = appearance.isDepthTested};
  Paint(quads, space, color);
}

}  // namespace engine
