#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/core/ref.h"
#include "engine/scene/transform.h"

namespace engine {

class SceneObject;

/// The objects that an animator's clips move. A part that the playing clip does not name rests. One that is hidden
/// keeps its pose until the first frame in which it is shown again.
class PartRig {
 public:
  /// The poses that the parts have now are their rest poses. Throws if a track names no object.
  PartRig(SceneObject& root, std::span<const AnimatorState> states);

  /// Remembers the present pose as the one to fade from.
  void BeginFade();
  /// Shows the state's clip at that time; `fade` runs from the remembered pose at 0 to the clip's at 1.
  void Pose(size_t state, float time, float fade);

 private:
  /// Where a track stands at a time, for all the parts that it moves.
  struct TrackPose {
    Vec3 offset;
    Quat turn;
    std::optional<Vec3> scale;
  };

  struct Part {
    Ref<SceneObject> object;
    Transform rest;
    Transform fadeStart;
    /// By state, its track's place among the state's; none where it rests.
    std::vector<std::optional<size_t>> tracks;
  };

  /// Tells how many objects the track moves.
  int Bind(const SceneObject& parent, const PartTrack& track, size_t state);
  Part& PartOf(SceneObject& object);

  /// By state, those of its tracks that move a part. They point into the animator's states.
  std::vector<std::vector<const PartTrack*>> _tracks;
  std::vector<Part> _parts;
  /// Room for the poses of a state's tracks, worked out once each however many parts share them.
  std::vector<TrackPose> _trackPoses;
};

}  // namespace engine
