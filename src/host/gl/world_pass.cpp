#include "host/gl/world_pass.h"

#include <GLES3/gl3.h>

namespace host::gl {

int WorldPass::Draw(const DrawList& list, const View& view, PixelSize size, PixelSize screen, const Frustum* part) {
  meshes.Begin(list, view, part);
  int calls = meshes.DrawSolid(list.Solid());
  calls += meshes.DrawShadows(list.Shadows());
  calls += sky.Draw(view, list.Backdrop());
  calls += meshes.DrawSeeThrough(list.SeeThrough());
  return calls + quads.DrawWorld(list.WorldQuads(), view.ViewProjection(), size, list.ScreenQuads(), screen);
}

void ClearWorld(Color horizon) {
  glDepthMask(GL_TRUE);
  glClearColor(horizon.r, horizon.g, horizon.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace host::gl
