#pragma once

#include <utility>
#include <vector>

#include "content/battle/courtyard.h"
#include "engine/render/mesh_instance.h"
#include "engine/scene/resources.h"

namespace content {

/// The tufts, flowers and pebbles of a field. Those that a courtyard has paved over do not show.
class GroundCover final : public Drawable {
 public:
  void Plant(Asset<Mesh> mesh, const Transform& place) {
    _plants.push_back({std::move(mesh), MeshInstance::At(place)});
  }

 private:
  struct Planted {
    Asset<Mesh> mesh;
    MeshInstance instance;
  };

  void Start() override;
  void Draw(DrawList& list) override;

  std::vector<Planted> _plants;
  std::vector<Ref<Courtyard>> _courtyards;
};

}  // namespace content
