#pragma once

#include <array>
#include <optional>

#include "engine/core/event.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh_instance.h"
#include "engine/scene/resources.h"

namespace engine {

/// Shows a mesh at its object.
///
/// A slot's colour is its own override, else the renderer-wide override, else its material's. Overrides leave the
/// materials shared. A slot that the mesh could not have throws.
class MeshRenderer final : public Drawable {
 public:
  struct Fields {
    Asset<Mesh> mesh;
    /// A slot without one gets plain white.
    MaterialSet materials;
    Shadow shadow = Shadow::None;
  };

  explicit MeshRenderer(Fields fields);

  const Asset<Mesh>& SharedMesh() const { return _mesh; }
  void SetSharedMesh(Asset<Mesh> mesh);

  /// At least one for each slot of the mesh.
  const MaterialSet& Materials() const { return _materials; }
  void SetMaterials(MaterialSet&& materials);
  /// Copies them into the set that it has, which keeps its memory.
  void SetMaterials(const MaterialSet& materials);
  void SetMaterial(int slot, SharedMaterial material) { _materials.at(slot) = std::move(material); }
  int SlotCount() const { return static_cast<int>(_materials.size()); }

  std::optional<Color> ColorOverride() const { return _override; }
  void SetColorOverride(std::optional<Color> color) { _override = color; }
  std::optional<Color> ColorOverride(int slot) const { return _slotOverrides.at(slot); }
  void SetColorOverride(int slot, std::optional<Color> color) { _slotOverrides.at(slot) = color; }
  /// The colour that the slot is drawn in.
  Color ShownColor(int slot) const;

  /// For what stays where it is and as it is, such as scenery: the picture of it may be kept from frame to frame.
  /// It may still change, at the cost of drawing all that is still anew.
  bool IsStill() const { return _isStill; }
  void SetStill(bool isStill) { _isStill = isStill; }

  /// The snapshot of a rigged mesh that shows; `MeshAnimator` sets it.
  void SetPose(int pose) { _pose = pose; }

  /// The box along the world's axes around the mesh at rest, whatever is cut out of it.
  Bounds WorldBounds() const;

  /// Whether it is enabled and its bounds reach into the main camera's view.
  bool IsVisible() const;
  /// Raised with the new `IsVisible` when a frame finds it changed, whether or not that frame is drawn. A renderer
  /// starts out as not visible.
  Event<bool>& VisibilityChanged();

 private:
  friend class RenderLoop;

  void Draw(DrawList& list) override;
  void FillSlots();
  void ReportVisibility();

  Asset<Mesh> _mesh;
  MaterialSet _materials;
  Shadow _shadow;
  bool _isStill = false;
  std::optional<Color> _override;
  std::array<std::optional<Color>, kMaxSlots> _slotOverrides;
  int _pose = 0;

  /// Made for the first listener.
  std::optional<Event<bool>> _visibilityChanged;
  bool _wasVisible = false;
};

}  // namespace engine
