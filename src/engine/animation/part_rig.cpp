/*
 * Poses the named objects below a root by the tracks of the animator's states. Construction
 * searches the tree for each track and notes, by part and state, which track moves it; posing then
 * works out each track once and applies it to its parts' rest poses. Tracks are held by address,
 * so the states must stay in place while the rig lives.
 */
#include "engine/animation/part_rig.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

Transform Between(const Transform& from, const Transform& to, float share) {
  return {
      .position = Lerp(from.position, to.position, share),
      .rotation = glm::slerp(from.rotation, to.rotation, share),
      .scale = Lerp(from.scale, to.scale, share),
  };
}

}  // namespace

PartRig::PartRig(SceneObject& root, std::span<const AnimatorState> states) : _tracks(states.size()) {
  for (size_t state = 0; state < states.size(); ++state) {
    for (const PartTrack& track : states[state].tracks) {
      if (Bind(root, track, state) == 0) throw std::logic_error(root.Name() + " has no part " + track.part + ".");
    }
    _trackPoses.resize(std::max(_trackPoses.size(), _tracks[state].size()));
  }
}

void PartRig::BeginFade() {
  for (Part& part : _parts) {
    if (part.object) part.fadeStart = part.object->Local();
  }
}

void PartRig::Pose(size_t state, float time, float fade) {
  const std::vector<const PartTrack*>& tracks = _tracks[state];
  for (size_t index = 0; index < tracks.size(); ++index) {
    const PartTrack& track = *tracks[index];
    // An empty curve gives `Vec3{}`, which is neutral as an offset or a turn but would flatten the
    // part as a factor, so an empty scale is kept as none.
    _trackPoses[index] = {
        .offset = track.offset(time),
        .turn = FromEuler(track.turn(time)),
        .scale = track.scale.IsEmpty() ? std::nullopt : std::optional(track.scale(time)),
    };
  }
  for (const Part& part : _parts) {
    // A king's spare outfits, say, which are never shown in a battle.
    if (!part.object || !part.object->IsActiveInHierarchy()) continue;
    Transform pose = part.rest;
    if (const std::optional<size_t> track = part.tracks[state]) {
      const TrackPose& moved = _trackPoses[*track];
      pose.position += moved.offset;
      pose.rotation *= moved.turn;
      if (moved.scale) pose.scale *= *moved.scale;
    }
    // At a fade of 0.25 the part stands a quarter of the way from `fadeStart` to the clip's pose.
    part.object->SetLocal(fade < 1 ? Between(part.fadeStart, pose, fade) : pose);
  }
}

int PartRig::Bind(const SceneObject& parent, const PartTrack& track, size_t state) {
  int count = 0;
  for (SceneObject* child : parent.Children()) {
    if (child->Name() == track.part) {
      std::vector<const PartTrack*>& tracks = _tracks[state];
      // Sought by address, so parts of one name share an entry. For a new track `known` is the
      // end, whose index is the place that the track gets below: 2 if two are there.
      const auto known = std::ranges::find(tracks, &track);
      PartOf(*child).tracks[state] = known - tracks.begin();
      if (known == tracks.end()) tracks.push_back(&track);
      ++count;
    }
    count += Bind(*child, track, state);
  }
  return count;
}

PartRig::Part& PartRig::PartOf(SceneObject& object) {
  const auto known = std::ranges::find(_parts, Ref(object), &Part::object);
  if (known != _parts.end()) return *known;
  _parts.push_back(
      {.object = object, .rest = object.Local(), .tracks = std::vector<std::optional<size_t>>(_tracks.size())});
  return _parts.back();
}

}  // namespace engine
