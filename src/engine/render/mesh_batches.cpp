/*
 * Groups instances by the address of their mesh. Entries outlive a frame to keep their memory,
 * while `_filled` points at those in use since the last `Clear`.
 */
#include "engine/render/mesh_batches.h"

#include <algorithm>

namespace engine {

void MeshBatches::Clear() {
  constexpr int kLongestIdle = 600;
  // `_filled` has to be emptied before entries are erased, as it points into them. An entry goes
  // at the 601st `Clear` after its last use.
  for (MeshBatch* batch : _filled) batch->instances.clear();
  _filled.clear();
  for (auto entry = _entries.begin(); entry != _entries.end();) {
    entry = ++entry->second.idleFrames > kLongestIdle ? _entries.erase(entry) : std::next(entry);
  }
}

void MeshBatches::Add(const Asset<Mesh>& mesh, const MeshInstance& instance) {
  Entry& entry = _entries[mesh.get()];
  if (entry.instances.empty()) {
    // Holding the mesh keeps its address, the key, from passing to another mesh.
    entry.mesh = mesh;
    entry.idleFrames = 0;
    _filled.push_back(&entry);
  }
  entry.instances.push_back(instance);
}

void MeshBatches::SortFarFirst(const View& view) {
  const Vec3 forward = view.rotation * kForward;
  const auto depth = [forward](const MeshInstance& instance) { return glm::dot(forward, instance.Position()); };
  for (MeshBatch* batch : _filled) std::ranges::sort(batch->instances, std::greater(), depth);
  // Relies on the sort above: the front instance is the batch's farthest.
  std::ranges::sort(_filled, std::greater(), [&](const MeshBatch* batch) { return depth(batch->instances.front()); });
}

size_t MeshBatches::InstanceCount() const {
  size_t count = 0;
  for (const MeshBatch* batch : _filled) count += batch->instances.size();
  return count;
}

}  // namespace engine
