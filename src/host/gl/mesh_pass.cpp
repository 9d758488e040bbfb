/*
 * Draws batches of mesh instances in a solid, a shadow and a see-through manner, which differ in
 * blending, depth writes and programs. `Begin` must come first in a frame: it stores the camera
 * and light in all four programs and sets the part of the view that the draws filter by. Each mesh
 * is uploaded when a batch first needs it and stays until its owner lets go of it, while the
 * instances are uploaded anew for each draw.
 */
#include "host/gl/mesh_pass.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "host/gl/mesh_shaders.h"

namespace host::gl {
namespace {

using enum Attribute::Type;

// The locations here and below must match the layout lines of the placing source. The last entry
// reads two bytes from `slot` on, which the shader takes as slot and bone.
constexpr std::array<Attribute, 4> kVertexAttributes{{
    {0, 3, Float, offsetof(MeshVertex, position)},
    {1, 3, Float, offsetof(MeshVertex, normal)},
    {2, 4, UnitByte, offsetof(MeshVertex, color)},
    {3, 2, Byte, offsetof(MeshVertex, slot)},
}};

// The world matrix takes three locations, one for each of its rows of four floats.
constexpr std::array<Attribute, 6> kInstanceAttributes{{
    {4, 4, Float, offsetof(MeshInstance, world)},
    {5, 4, Float, offsetof(MeshInstance, world) + sizeof(Vec4)},
    {6, 4, Float, offsetof(MeshInstance, world) + 2 * sizeof(Vec4)},
    {7, 4, Float, offsetof(MeshInstance, cutout)},
    {8, 4, Uint, offsetof(MeshInstance, colors)},
    {9, 2, Uint, offsetof(MeshInstance, unlitSlots)},
}};

// The surface shader masks the slot with 3 and leaves a slot above 3 untinted.
static_assert(kMaxSlots == 4 && kNoSlot == 4, "The shaders hold the slots in a uvec4.");

Program Build(std::string_view defines, std::string_view vertexSource, std::string_view fragmentSource) {
  return {fmt::format("{}{}{}", defines, kPlacingSource, vertexSource),
          fmt::format("{}{}", kHazeSource, fragmentSource)};
}

void SetScene(const Program& program, const View& view, const Sky& sky) {
  // The ramp is slope times depth plus offset. Haze from 50 to 150 gives a slope of 0.01 and an
  // offset of -0.5, so a depth of 100 is half hazed. The lower bound of 1 avoids a division by
  // zero when start and end meet.
  const float hazeSlope = 1 / std::max(sky.hazeEnd - sky.hazeStart, 1.0f);
  program.Use();
  program.Set("viewProjection", view.ViewProjection());
  program.Set("hazeRamp", Vec2(hazeSlope, -sky.hazeStart * hazeSlope));
  program.SetRgb("horizon", sky.horizon);
  program.Set("sunlight", sky.light.direction);
  program.SetRgb("sun", sky.light.sun);
  program.SetRgb("fromAbove", sky.light.fromAbove);
  program.SetRgb("fromBelow", sky.light.fromBelow);
  program.SetRgb("shadow", sky.light.shadow);
  program.Set("shadowHeight", kShadowHeight);
}

}  // namespace

MeshPass::Programs::Programs(std::string_view vertexSource, std::string_view fragmentSource)
    : plain(Build("", vertexSource, fragmentSource)), rigged(Build("#define RIGGED\n", vertexSource, fragmentSource)) {}

// `Feed` leaves the array bound, and filling the indices after it ties the index buffer to the
// array.
MeshPass::GpuMesh::GpuMesh(const Mesh& mesh) {
  array.Feed(vertices, sizeof(MeshVertex), kVertexAttributes);
  array.Feed(instances, sizeof(MeshInstance), kInstanceAttributes, VertexArray::Step::PerInstance);
  vertices.Fill(mesh.Vertices());
  indices.Fill(mesh.Indices());
  if (const PoseTable& table = mesh.Poses(); table.Count() > 0) {
    // One row for each pose and three texels for each bone, one per matrix row. The shader fetches
    // single texels by that layout.
    poses.emplace(PixelSize{table.boneCount * 3, table.Count()}, Texture::Format::Rgba32f, Texture::Filter::Nearest,
                  table.bones.data());
  }
}

MeshPass::MeshPass()
    : _surface(kSurfaceVertexSource, kSurfaceFragmentSource), _shadow(kShadowVertexSource, kShadowFragmentSource) {}

void MeshPass::Begin(const DrawList& list, const View& view, const Frustum* part) {
  // An expired key can match no live mesh again, so its GPU copy would only take up memory.
  std::erase_if(_meshes, [](const auto& entry) { return entry.first.expired(); });
  _part = part != nullptr ? std::optional(*part) : std::nullopt;
  _sunlight = list.Backdrop().light.direction;
  for (const Program* program : {&_surface.plain, &_surface.rigged, &_shadow.plain, &_shadow.rigged}) {
    SetScene(*program, view, list.Backdrop());
  }
}

int MeshPass::DrawSolid(const MeshBatches& batches) {
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  return Draw(batches, _surface);
}

int MeshPass::DrawShadows(const MeshBatches& batches) {
  glEnable(GL_BLEND);
  // Multiplies what is on the screen by the shader's result.
  glBlendFunc(GL_DST_COLOR, GL_ZERO);
  glDepthMask(GL_FALSE);
  glEnable(GL_STENCIL_TEST);
  // A pixel passes while its stencil is not 1 and is then set to 1, so overlapping shadows do not
  // darken it twice. A fragment that fails the depth test leaves the stencil as it was.
  glStencilFunc(GL_NOTEQUAL, 1, 1);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  const int calls = Draw(batches, _shadow, true);
  glDisable(GL_STENCIL_TEST);
  return calls;
}

int MeshPass::DrawSeeThrough(const MeshBatches& batches) {
  glEnable(GL_BLEND);
  // The target's own alpha is kept.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glDepthMask(GL_FALSE);
  return Draw(batches, _surface);
}

int MeshPass::Draw(const MeshBatches& batches, const Programs& programs, bool areShadows) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  // The world is left-handed.
  glFrontFace(GL_CW);
  int calls = 0;
  for (const MeshBatch* batch : batches.Batches()) {
    const std::span<const MeshInstance> instances = InPart(*batch, areShadows);
    if (instances.empty()) continue;
    // Uploads the mesh only if it has no entry yet; later changes to its vertices would not show.
    GpuMesh& mesh = _meshes.try_emplace(batch->mesh, *batch->mesh).first->second;
    (mesh.poses ? programs.rigged : programs.plain).Use();
    if (mesh.poses) mesh.poses->Bind();
    mesh.array.Bind();
    mesh.instances.Fill(instances);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch->mesh->Indices().size()), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
    ++calls;
  }
  // Unbinds the array so that a later index buffer binding cannot replace the one of the last
  // mesh.
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
  return calls;
}

// With a part set, the span points into `_inPart` and holds only until the next call, so it must
// be uploaded before that. A shadow is tested by its own reach, since it may show where its mesh
// does not.
std::span<const MeshInstance> MeshPass::InPart(const MeshBatch& batch, bool areShadows) {
  if (!_part) return batch.instances;
  _inPart.clear();
  for (const MeshInstance& instance : batch.instances) {
    const Reach reach = ReachOf(*batch.mesh, instance);
    const auto [center, radius] = areShadows ? ShadowReach(reach, _sunlight) : reach;
    if (_part->Touches(center, radius)) _inPart.push_back(instance);
  }
  return _inPart;
}

}  // namespace host::gl
