#include "engine/animation/part_rig.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

Transform Posed(const Transform& rest, const PartTrack& track, float time) {
  return {
      .position = rest.position + track.offset(time),
      .rotation = rest.rotation * FromEuler(track.turn(time)),
      .scale = track.scale.IsEmpty() ? rest.scale : rest.scale * track.scale(time),
  };
}

Transform Between(const Transform& from, const Transform& to, float share) {
  return {
      .position = Lerp(from.position, to.position, share),
      .rotation = glm::slerp(from.rotation, to.rotation, share),
      .scale = Lerp(from.scale, to.scale, share),
  };
}

}  // namespace

PartRig::PartRig(SceneObject& root, std::span<const AnimatorState> states) : _stateCount(states.size()) {
  for (size_t state = 0; state < states.size(); ++state) {
    for (const PartTrack& track : states[state].tracks) {
      if (Bind(root, track, state) == 0) throw std::logic_error(root.Name() + " has no part " + track.part + ".");
    }
  }
}

void PartRig::BeginFade() {
  for (Part& part : _parts) {
    if (part.object) part.fadeStart = part.object->Local();
  }
}

void PartRig::Pose(size_t state, float time, float fade) {
  for (const Part& part : _parts) {
    if (!part.object) continue;
    const PartTrack* track = part.tracks[state];
    const Transform pose = track != nullptr ? Posed(part.rest, *track, time) : part.rest;
    part.object->SetLocal(fade < 1 ? Between(part.fadeStart, pose, fade) : pose);
  }
}

int PartRig::Bind(const SceneObject& parent, const PartTrack& track, size_t state) {
  int count = 0;
  for (SceneObject* child : parent.Children()) {
    if (child->Name() == track.part) {
      PartOf(*child).tracks[state] = &track;
      ++count;
    }
    count += Bind(*child, track, state);
  }
  return count;
}

PartRig::Part& PartRig::PartOf(SceneObject& object) {
  const auto known = std::ranges::find(_parts, Ref(object), &Part::object);
  if (known != _parts.end()) return *known;
  _parts.push_back({.object = object, .rest = object.Local(), .tracks = std::vector<const PartTrack*>(_stateCount)});
  return _parts.back();
}

}  // namespace engine
