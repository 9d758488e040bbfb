/*
 * Holds a mesh with at least one material for each of its slots, and turns them into a
 * `MeshInstance` for the draw list. Replacing the mesh or the material set tops the materials up,
 * so that `Draw` can index them by slot unchecked. Visibility is the overlap of the world bounds
 * with the main camera's view, and is watched for changes once the event has been asked for.
 */
#include "engine/render/mesh_renderer.h"

#include <utility>

#include "engine/core/class_state.h"
#include "engine/render/camera.h"
#include "engine/render/render_loop.h"
#include "engine/scene/scene_object.h"

namespace engine {

MeshRenderer::MeshRenderer(Fields fields)
    : _mesh(std::move(fields.mesh)), _materials(std::move(fields.materials)), _shadow(fields.shadow) {
  FillSlots();
}

void MeshRenderer::SetSharedMesh(Asset<Mesh> mesh) {
  _mesh = std::move(mesh);
  // The pose is a row of the old mesh's table and means nothing in the new one's.
  _pose = 0;
  FillSlots();
}

void MeshRenderer::SetMaterials(MaterialSet&& materials) {
  _materials = std::move(materials);
  FillSlots();
}

void MeshRenderer::SetMaterials(const MaterialSet& materials) {
  _materials.assign(materials.begin(), materials.end());
  FillSlots();
}

void MeshRenderer::FillSlots() {
  while (SlotCount() < (_mesh ? _mesh->SlotCount() : 1)) _materials.push_back(MakeMaterial());
}

Color MeshRenderer::ShownColor(int slot) const {
  return _slotOverrides.at(slot).value_or(_override.value_or(_materials.at(slot)->BaseColor()));
}

Bounds MeshRenderer::WorldBounds() const {
  const Bounds local = _mesh ? _mesh->LocalBounds() : Bounds();
  const Transform& world = Object().World();
  const Vec3 half = local.Size() * world.scale * 0.5f;
  const glm::mat3 axes = glm::mat3_cast(world.rotation);
  // Adds up how far each turned half axis reaches along the world's axes: half sizes (2, 1, 0.5),
  // turned 90 degrees about y, reach (0.5, 1, 2).
  const Vec3 reach = glm::abs(axes[0] * half.x) + glm::abs(axes[1] * half.y) + glm::abs(axes[2] * half.z);
  const Vec3 center = world.TransformPoint(local.Center());
  return {center - reach, center + reach};
}

bool MeshRenderer::IsVisible() const {
  const Ref<Camera> camera = Camera::Main();
  return IsActiveAndEnabled() && camera && Frustum(camera->CurrentView()).Touches(WorldBounds());
}

Event<bool>& MeshRenderer::VisibilityChanged() {
  if (_visibilityChanged) return *_visibilityChanged;
  // Reached on the first call alone, so the renderer is registered once.
  ClassState<RenderLoop>().WatchVisibility(*this);
  return _visibilityChanged.emplace();
}

void MeshRenderer::ReportVisibility() {
  const bool isVisible = IsVisible();
  if (std::exchange(_wasVisible, isVisible) != isVisible) VisibilityChanged().Invoke(isVisible);
}

void MeshRenderer::Draw(DrawList& list) {
  if (!_mesh) return;
  MeshInstance instance{.world = RowsOf(Object().World().Matrix()), .pose = static_cast<uint32_t>(_pose)};
  for (int slot = 0; slot < _mesh->SlotCount(); ++slot) {
    instance.SetSlot(slot, ShownColor(slot), _materials[slot]->IsUnlit());
  }
  // The first material's cutout holds for the whole mesh. `FillSlots` leaves at least one material
  // even without a mesh, so `front` is valid.
  if (const std::optional<Slab>& cutout = _materials.front()->Cutout()) instance.SetCutout(*cutout);
  if (_isStill) {
    list.AddStill(_mesh, instance, _shadow);
  } else {
    list.Add(_mesh, instance, _shadow);
  }
}

}  // namespace engine
