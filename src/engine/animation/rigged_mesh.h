#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/render/mesh.h"
#include "engine/scene/resources.h"
#include "engine/scene/transform.h"

namespace engine {

/// A mesh with its clips baked to snapshots, as `Rig::Bake` makes it and `MeshAnimator` plays it.
struct RiggedMesh {
  struct Clip {
    /// The snapshot nearest to that share of the clip.
    int PoseAt(float progress) const { return firstPose + RoundToInt(progress * static_cast<float>(steps)); }

    std::string name;
    float length = 0;
    bool loops = false;
    /// Sorted by time.
    std::vector<ClipEvent> events;
    int firstPose = 0;
    /// One less than its snapshots, which take in both ends.
    int steps = 0;
  };

  /// These throw for a name that it does not have.
  const Clip& ClipNamed(std::string_view name) const;
  int BoneNamed(std::string_view name) const;

  /// Takes what the bone carries from rest to the pose, in the mesh's space.
  const Transform& BoneMotion(int pose, int bone) const { return motions[pose * boneNames.size() + bone]; }

  /// Its pose 0 is the rest.
  Asset<Mesh> mesh;
  std::vector<Clip> clips;
  std::vector<std::string> boneNames;
  /// Laid out as the mesh's pose table.
  std::vector<Transform> motions;
};

}  // namespace engine
