#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "host/gl/gl_objects.h"
#include "host/layer.h"

namespace host::gl {

/// Draws the meshes of a list that has a view, with one call for each batch. Its draws return the number of calls.
class MeshPass {
 public:
  MeshPass();

  /// Takes the list's camera and light, and frees the meshes that are gone. With a part of the view, only what may
  /// show there is drawn.
  void Begin(const DrawList& list, const View& view, const Frustum* part = nullptr);

  int DrawSolid(const MeshBatches& batches);
  /// Darkens each pixel once, for which it needs a cleared stencil.
  int DrawShadows(const MeshBatches& batches);
  int DrawSeeThrough(const MeshBatches& batches);

 private:
  /// One look, for plain and for rigged meshes.
  struct Programs {
    Programs(std::string_view vertexSource, std::string_view fragmentSource);

    Program plain;
    Program rigged;
  };

  struct GpuMesh {
    explicit GpuMesh(const Mesh& mesh);

    VertexArray array;
    Buffer vertices{Buffer::Kind::Vertices, Buffer::Usage::Once};
    Buffer indices{Buffer::Kind::Indices, Buffer::Usage::Once};
    Buffer instances{Buffer::Kind::Vertices, Buffer::Usage::EveryFrame};
    std::optional<Texture> poses;
  };

  int Draw(const MeshBatches& batches, const Programs& programs, bool areShadows = false);
  /// Those of the batch that may show in the part of the view.
  std::span<const MeshInstance> InPart(const MeshBatch& batch, bool areShadows);

  Programs _surface;
  Programs _shadow;
  std::map<std::weak_ptr<const Mesh>, GpuMesh, std::owner_less<>> _meshes;
  std::optional<Frustum> _part;
  Vec3 _sunlight;
  /// Kept for its room.
  std::vector<MeshInstance> _inPart;
};

}  // namespace host::gl
