/*
 * Bakes a skeleton of pivots and its clips into a table of bone motions, one snapshot after
 * another with one entry per bone. The rest pose comes first, then each clip is sampled at even
 * steps of progress through a fresh `Pose`, and the meshes are built with the finished table.
 */
#include "engine/animation/rig.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace engine {

Pose& Pose::Turn(Bone bone, Vec3 degrees) {
  Quat& rotation = _bones.at(static_cast<size_t>(bone)).rotation;
  // The new turn goes in front, so it acts after the earlier ones, about axes that they have not
  // turned.
  rotation = FromEuler(degrees) * rotation;
  return *this;
}

Pose& Pose::Move(Bone bone, Vec3 offset) {
  _bones.at(static_cast<size_t>(bone)).position += offset;
  return *this;
}

Pose& Pose::Scale(Bone bone, Vec3 factors) {
  _bones.at(static_cast<size_t>(bone)).scale *= factors;
  return *this;
}

Bone Rig::AddBone(std::string name, Vec3 pivot, Bone parent) {
  _joints.push_back({std::move(name), pivot, parent});
  return static_cast<Bone>(_joints.size() - 1);
}

Asset<RiggedMesh> Rig::Bake(const MeshBuilder& shapes) const { return Bake(shapes, nullptr, 0); }

Asset<RiggedMesh> Rig::Bake(const MeshBuilder& shapes, const MeshBuilder& plainer, float belowPixels) const {
  return Bake(shapes, &plainer, belowPixels);
}

Asset<RiggedMesh> Rig::Bake(const MeshBuilder& shapes, const MeshBuilder* plainer, float belowPixels) const {
  RiggedMesh baked;
  for (const Joint& joint : _joints) baked.boneNames.push_back(joint.name);
  AddSnapshot(Pose(_joints.size()), baked.motions);
  for (const Clip& clip : _clips) baked.clips.push_back(BakeClip(clip, baked.motions));

  PoseTable table{.boneCount = static_cast<int>(_joints.size())};
  for (const Transform& motion : baked.motions) table.bones.push_back(RowsOf(motion.Matrix()));
  // The rest counts too: a single clip of 34 seconds makes 2042 and fits, one of 35 makes 2102 and
  // throws.
  if (table.Count() > kMostSnapshots) {
    throw std::length_error(fmt::format("A rig's clips take {} snapshots of {}.", table.Count(), kMostSnapshots));
  }
  StandIn standIn{.belowPixels = belowPixels};
  // Built from a copy, before the table is moved into the main mesh.
  if (plainer != nullptr) standIn.mesh = plainer->Build(table);
  baked.mesh = shapes.Build(std::move(table), std::move(standIn));
  return std::make_shared<const RiggedMesh>(std::move(baked));
}

// With a first clip of half a second, `firstPose` is 1 and `steps` 30, which makes 31 snapshots,
// so the next clip starts at 32. At least one step keeps the division below from being by zero.
RiggedMesh::Clip Rig::BakeClip(const Clip& clip, std::vector<Transform>& motions) const {
  RiggedMesh::Clip baked{
      .name = clip.name,
      .length = clip.length,
      .loops = clip.loops,
      .events = clip.events,
      .firstPose = static_cast<int>(motions.size() / _joints.size()),
      .steps = std::max(1, RoundToInt(clip.length * kSnapshotsPerSecond)),
  };
  std::ranges::stable_sort(baked.events, {}, &ClipEvent::time);
  for (int step = 0; step <= baked.steps; ++step) {
    Pose pose(_joints.size());
    if (clip.pose) clip.pose(pose, static_cast<float>(step) / static_cast<float>(baked.steps));
    AddSnapshot(pose, motions);
  }
  return baked;
}

void Rig::AddSnapshot(const Pose& pose, std::vector<Transform>& motions) const {
  const size_t root = motions.size();
  for (size_t bone = 0; bone < _joints.size(); ++bone) {
    const Joint& joint = _joints[bone];
    // Shifting the pivot to the origin and back keeps it in place: with a pivot at y 1, half a
    // turn about x takes y 2 to y 0.
    const Transform own = Transform{joint.pivot} * pose.Of(static_cast<Bone>(bone)) * Transform{-joint.pivot};
    // The parent's motion must already be in this snapshot, hence parents before children.
    motions.push_back(bone == 0 ? own : motions.at(root + static_cast<size_t>(joint.parent)) * own);
  }
}

// It is 1 at 0.25, -1 at 0.75 and about 0 at both ends, so a loop closes without a jump.
float Swing(float progress) { return std::sin(glm::radians(360 * progress)); }

}  // namespace engine
