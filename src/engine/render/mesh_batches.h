#pragma once

#include <cstddef>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh_instance.h"
#include "engine/render/view.h"
#include "engine/scene/resources.h"

namespace engine {

/// The instances of one mesh: one draw call.
struct MeshBatch {
  Asset<Mesh> mesh;
  std::vector<MeshInstance> instances;
};

/// Instances gathered by mesh. It keeps its memory from frame to frame.
class MeshBatches {
 public:
  /// Also lets go of the meshes that have not been drawn for a while.
  void Clear();
  void Add(const Asset<Mesh>& mesh, const MeshInstance& instance);

  /// Orders the instances of each batch, and the batches by their farthest instance.
  void SortFarFirst(const View& view);

  /// None of them is empty.
  std::span<const MeshBatch* const> Batches() const { return _filled; }
  size_t InstanceCount() const;

 private:
  struct Entry : MeshBatch {
    int idleFrames = 0;
  };

  std::unordered_map<const Mesh*, Entry> _entries;
  std::vector<MeshBatch*> _filled;
};

}  // namespace engine
