/*
 * Draws the world in a fixed order: still meshes, other solid meshes, shadows, sky, see-through
 * meshes, then quads. StillPicture stands in for the first step. It keeps a picture of the still
 * meshes and copies that into the target while its key stays the same, after which DrawMoving adds
 * the rest.
 */
#include "host/gl/world_pass.h"

#include <GLES3/gl3.h>

namespace host::gl {
namespace {

/// Binds the target, with a viewport that puts the part's corner of the whole picture at its own.
void BindPart(const RenderTarget& target, PixelSize size, const GameArea& part) {
  target.Bind();
  // The whole picture is shifted so that the part's corner falls on pixel 0. With `left` at 50,
  // pixel 50 of the whole lands at 0, and what falls outside the target is cut off.
  glViewport(-part.left, -part.bottom, size.width, size.height);
}

}  // namespace

int WorldPass::Draw(const DrawList& list, const View& view, PixelSize size, PixelSize screen, const Frustum* part) {
  const int calls = DrawStill(list, view, part);
  return calls + DrawMoving(list, view, size, screen, part);
}

int WorldPass::DrawStill(const DrawList& list, const View& view, const Frustum* part) {
  meshes.Begin(list, view, part);
  return meshes.DrawSolid(list.StillSolid());
}

int WorldPass::DrawMoving(const DrawList& list, const View& view, PixelSize size, PixelSize screen,
                          const Frustum* part) {
  // Begun again here because StillPicture may have copied its picture without calling DrawStill.
  meshes.Begin(list, view, part);
  int calls = meshes.DrawSolid(list.Solid());
  calls += meshes.DrawShadows(list.Shadows());
  calls += sky.Draw(view, list.Backdrop());
  calls += meshes.DrawSeeThrough(list.SeeThrough());
  return calls + quads.DrawWorld(list.WorldQuads(), view.ViewProjection(), size, list.ScreenQuads(), screen);
}

void ClearWorld(Color horizon) {
  // Clearing obeys the depth mask, which SkyPass leaves off.
  glDepthMask(GL_TRUE);
  glClearColor(horizon.r, horizon.g, horizon.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

int StillPicture::Begin(WorldPass& pass, const DrawList& list, const View& view, PixelSize size, const GameArea& part,
                        const Frustum& frustum, const RenderTarget& target) {
  const Key key{.still = list.StillKey(), .view = view, .sky = list.Backdrop(), .size = size, .part = part};
  // If the view comes to rest at frame 5, frame 5 is drawn straight into the target, frame 6 fills
  // the kept picture and copies it, and frame 7 only copies, with 0 draw calls.
  const bool isSettled = key == _lastFrame;
  _lastFrame = key;
  if (!isSettled) {
    BindPart(target, size, part);
    ClearWorld(key.sky.horizon);
    return pass.DrawStill(list, view, &frustum);
  }
  int calls = 0;
  const RenderTarget& picture = Fit(_picture, target.Shape());
  if (key != _drawn) {
    BindPart(picture, size, part);
    ClearWorld(key.sky.horizon);
    calls = pass.DrawStill(list, view, &frustum);
    _drawn = key;
  }
  picture.CopyWholeTo(target);
  BindPart(target, size, part);
  return calls;
}

}  // namespace host::gl
