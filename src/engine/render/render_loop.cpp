#include "engine/render/render_loop.h"

#include "engine/core/class_state.h"
#include "engine/core/fault.h"
#include "engine/platform.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas_stack.h"

namespace engine {

void RenderLoop::Enlist(Drawable& drawable) {
  drawable._place = _drawables.size();
  _drawables.push_back(&drawable);
}

void RenderLoop::Delist(Drawable& drawable) {
  _drawables.back()->_place = drawable._place;
  _drawables[drawable._place] = _drawables.back();
  _drawables.pop_back();
}

void RenderLoop::CatchUpBeforeDrawing(Ref<LaggingLooks> looks) {
  // What died while it waited need not wait any longer, in a game that is never drawn.
  if (_lagging.size() == _lagging.capacity()) std::erase(_lagging, nullptr);
  _lagging.push_back(looks);
}

void RenderLoop::Run() {
  ReportVisibility();
  Display& display = CurrentPlatform().display;
  if (display.WantsPicture()) display.Show(BuildList());
}

const DrawList& RenderLoop::BuildList() {
  CatchUp();
  const Ref<Camera> camera = Camera::Main();
  _list.Begin(camera ? std::optional(camera->CurrentView()) : std::nullopt, Sky::Current(), Screen::RenderResolution());
  for (Drawable* drawable : _drawables) Guarded("drawing", [&] { drawable->Draw(_list); });
  ClassState<CanvasStack>().Draw(_list);
  _list.End();
  return _list;
}

void RenderLoop::CatchUp() {
  // One that catches up may ask again, for the picture after this one.
  _catchingUp.swap(_lagging);
  for (const Ref<LaggingLooks>& looks : _catchingUp) {
    if (looks) Guarded("catching up for a picture", [&] { looks->CatchUp(); });
  }
  _catchingUp.clear();
}

void RenderLoop::ReportVisibility() {
  std::erase(_watched, nullptr);
  // By index: a listener may start to watch another renderer.
  for (size_t index = 0, count = _watched.size(); index < count; ++index) _watched[index]->ReportVisibility();
}

}  // namespace engine
