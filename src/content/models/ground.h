#pragma once

#include "content/models/model_parts.h"

namespace content {

/// The width of the track that runs round a map, just outside it.
inline constexpr float kTrackWidth = 2.5f;

struct GroundColors {
  /// Multiply the colour of slot 0: in the field's darkest patches, and on the land beyond the track.
  Color patchShade;
  Color outlandShade;
  Color track;
};

/// The flat land, out to the horizon, with a patchy field of that half size in its middle.
Asset<Mesh> GroundMesh(Vec2 halfSize, const GroundColors& colors);

}  // namespace content
