#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/draw_list.h"

namespace engine {

class Drawable;
class MeshRenderer;

/// The frame's drawing: reports changes of visibility, and gives the display a picture if it wants one.
class RenderLoop {
 public:
  void Enlist(Drawable& drawable);
  void Delist(Drawable& drawable);
  void WatchVisibility(Ref<MeshRenderer> renderer) { _watched.push_back(renderer); }

  void Run();

  /// The scene as it stands now; valid until the next call.
  const DrawList& BuildList();

 private:
  void ReportVisibility();

  std::vector<Drawable*> _drawables;
  std::vector<Ref<MeshRenderer>> _watched;
  DrawList _list;
};

}  // namespace engine
