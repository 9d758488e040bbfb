/*
 * Looks up clips and bones by exact name, taking the first match.
 */
#include "engine/animation/rigged_mesh.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

// The result refers into `clips`, and `MeshAnimator` keeps its address, so that list must not
// change afterwards.
const RiggedMesh::Clip& RiggedMesh::ClipNamed(std::string_view name) const {
  const auto clip = std::ranges::find(clips, name, &Clip::name);
  if (clip == clips.end()) throw std::invalid_argument(fmt::format("The mesh has no clip \"{}\".", name));
  return *clip;
}

// The index is the bone's place within each snapshot of `motions`.
int RiggedMesh::BoneNamed(std::string_view name) const {
  const auto bone = std::ranges::find(boneNames, name);
  if (bone == boneNames.end()) throw std::invalid_argument(fmt::format("The mesh has no bone \"{}\".", name));
  return static_cast<int>(bone - boneNames.begin());
}

}  // namespace engine
