#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/mesh_batches.h"
#include "engine/render/quad_list.h"
#include "engine/render/screen.h"
#include "engine/render/sky.h"
#include "engine/render/view.h"

namespace engine {

/// All that one picture shows, in the order in which it is drawn: solid meshes, shadows, the sky, see-through meshes,
/// world quads, screen quads. The solid meshes of what stays still come first, so that a picture of them may be kept
/// and drawn over. Where the screen quads are at least half opaque, no world quad shows through them, even
/// where the meshes do: a label in the world passes under the interface and under a dim as under a card.
class DrawList {
 public:
  /// Empties the list. Without a view, only the screen quads show. The world's picture has that size.
  void Begin(const std::optional<View>& view, const Sky& sky, PixelSize picture);
  /// Puts what was added in drawing order.
  void End();

  /// Leaves out what cannot be seen. An instance with an alpha below 1 in any slot is see-through and has no shadow.
  /// Where a mesh shows small enough, its stand-in is drawn instead.
  void Add(const Asset<Mesh>& mesh, const MeshInstance& instance, Shadow shadow = Shadow::None);
  /// The same for what stays as it is from frame to frame, such as scenery. It may still change.
  void AddStill(const Asset<Mesh>& mesh, const MeshInstance& instance, Shadow shadow = Shadow::None);
  /// Whether anything in that sphere may show.
  bool Sees(Vec3 center, float radius) const { return _view && _frustum.Touches(center, radius); }

  const std::optional<View>& CameraView() const { return _view; }
  const Sky& Backdrop() const { return _sky; }
  const MeshBatches& Solid() const { return _solid; }
  const MeshBatches& SeeThrough() const { return _seeThrough; }
  /// To be flattened onto the ground along the sunlight.
  const MeshBatches& Shadows() const { return _shadows; }
  /// The solid meshes of what stays still, drawn before the others. Their shadows fall on whatever lies below, still
  /// or not, so they are in `Shadows`; what is still and see-through is in `SeeThrough`.
  const MeshBatches& StillSolid() const { return _stillSolid; }
  /// Differs from the last list's, but for a rare collision, wherever the still solid meshes differ from it: in what
  /// they are, where, in which colours and poses, or in what order. The view and the sky are not in it.
  uint64_t StillKey() const { return _stillKey; }

  /// In world units.
  QuadList& WorldQuads() { return _worldQuads; }
  const QuadList& WorldQuads() const { return _worldQuads; }
  /// In screen pixels from the lower left.
  QuadList& ScreenQuads() { return _screenQuads; }
  const QuadList& ScreenQuads() const { return _screenQuads; }

 private:
  /// With a solid mesh into that batch; returns whether it went there.
  bool Add(const Asset<Mesh>& mesh, const MeshInstance& instance, Shadow shadow, MeshBatches& solid);
  void AddBlob(const Mesh& mesh, const MeshInstance& instance, Vec3 scale);

  /// Whether the mesh has a stand-in, and shows small enough for it.
  bool ShowsSmall(const Mesh& mesh, Vec3 center, float radius) const;

  std::optional<View> _view;
  Frustum _frustum;
  /// Across something of size 1 at a depth of 1.
  float _pixelsPerUnit = 0;
  Sky _sky;
  MeshBatches _solid;
  MeshBatches _seeThrough;
  MeshBatches _shadows;
  MeshBatches _stillSolid;
  uint64_t _stillKey = 0;
  QuadList _worldQuads;
  QuadList _screenQuads;
  Asset<Mesh> _blob;
};

}  // namespace engine
