#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/draw_list.h"

namespace engine {

class Drawable;
class LaggingLooks;
class MeshRenderer;

/// The frame's drawing: reports changes of visibility, and gives the display a picture if it wants one.
class RenderLoop {
 public:
  void Enlist(Drawable& drawable);
  void Delist(Drawable& drawable);
  void WatchVisibility(Ref<MeshRenderer> renderer) { _watched.push_back(renderer); }
  /// Has `CatchUp` called before the next picture, whenever that is. Ask once until it has been called.
  void CatchUpBeforeDrawing(Ref<LaggingLooks> looks);

  void Run();

  /// The scene as it stands now; valid until the next call.
  const DrawList& BuildList();

 private:
  void ReportVisibility();
  void CatchUp();

  std::vector<Drawable*> _drawables;
  std::vector<Ref<MeshRenderer>> _watched;
  std::vector<Ref<LaggingLooks>> _lagging;
  /// Those that catch up now, kept for its room.
  std::vector<Ref<LaggingLooks>> _catchingUp;
  DrawList _list;
};

}  // namespace engine
