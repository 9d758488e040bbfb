#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/rigged_mesh.h"
#include "engine/render/mesh_builder.h"

namespace engine {

/// How far each bone is from its rest: about its pivot, along the mesh's axes as its parent carries them. Calls
/// add up.
class Pose {
 public:
  explicit Pose(size_t boneCount) : _bones(boneCount) {}

  /// As `FromEuler`: a positive x leans what is above the pivot forward, and swings what hangs from it back.
  Pose& Turn(Bone bone, Vec3 degrees);
  Pose& Move(Bone bone, Vec3 offset);
  Pose& Scale(Bone bone, Vec3 factors);

  const Transform& Of(Bone bone) const { return _bones.at(static_cast<size_t>(bone)); }

 private:
  std::vector<Transform> _bones;
};

/// The skeleton and the clips of a figure made of rigid parts:
///
///     Rig rig;
///     const Bone arm = rig.AddBone("Arm", kShoulder);
///     rig.AddClip({.name = "Wave", .loops = true, .pose = [arm](Pose& pose, float progress) {
///       pose.Turn(arm, {0, 0, 150 + 20 * Swing(progress)});
///     }});
///     return rig.Bake(MeshBuilder().Bind(arm).Capsule(kShoulder, kHand, 0.1f));
class Rig {
 public:
  static constexpr float kSnapshotsPerSecond = 60;
  /// What every GPU can hold: about half a minute of clips.
  static constexpr int kMostSnapshots = 2048;

  struct Clip {
    std::string name;
    /// In seconds, as the events' times are.
    float length = 1;
    bool loops = false;
    std::vector<ClipEvent> events;
    /// Moves the bones from their rest, for a progress from 0 to 1. Called only while baking.
    std::function<void(Pose& pose, float progress)> pose;
  };

  /// The pivot is in the mesh's space, at rest. `Bone::Root`, named "Root", has its pivot at the origin.
  Bone AddBone(std::string name, Vec3 pivot, Bone parent = Bone::Root);
  void AddClip(Clip clip) { _clips.push_back(std::move(clip)); }

  /// Throws if the clips are too long. With `plainer` shapes, they stand in where the mesh shows small.
  Asset<RiggedMesh> Bake(const MeshBuilder& shapes) const;
  Asset<RiggedMesh> Bake(const MeshBuilder& shapes, const MeshBuilder& plainer, float belowPixels) const;

 private:
  struct Joint {
    std::string name;
    Vec3 pivot;
    Bone parent = Bone::Root;
  };

  Asset<RiggedMesh> Bake(const MeshBuilder& shapes, const MeshBuilder* plainer, float belowPixels) const;
  RiggedMesh::Clip BakeClip(const Clip& clip, std::vector<Transform>& motions) const;
  void AddSnapshot(const Pose& pose, std::vector<Transform>& motions) const;

  /// Each comes after its parent.
  std::vector<Joint> _joints{{"Root"}};
  std::vector<Clip> _clips;
};

/// One whole sine wave as the progress runs from 0 to 1: the stuff of looping clips.
float Swing(float progress);

}  // namespace engine
