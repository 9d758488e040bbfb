#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace engine {

class DrawList;

/// The engine's side of `Canvas`: knows every canvas, and what lies in front of what.
class CanvasStack {
 public:
  void Add(Canvas& canvas) { _canvases.emplace_back(canvas); }
  void KeepArranged(Widget& widget) { _arranged.emplace_back(widget); }

  /// Follows a change of the screen's size, inactive canvases included.
  void FitToScreen();
  void Arrange();

  /// Within a sorting order, the world canvas furthest from the camera comes first.
  void Draw(DrawList& list);

  Ref<SceneObject> ElementAt(Vec2 screenPoint);

 private:
  /// Lives only within one call.
  struct Layer {
    const Widget* widget = nullptr;
    Appearance appearance;
    /// Of its outermost canvas from the eye; 0 on the screen.
    float distance = 0;
    size_t sequence = 0;
  };

  /// Fills `_layers` from back to front.
  void Collect(CanvasSpace space, Vec3 eye = {});
  void CollectTree(const SceneObject& object, Appearance appearance, float distance);
  void DrawLayers(QuadList& quads) const;

  /// In the order of their making.
  std::vector<Ref<Canvas>> _canvases;
  std::vector<Ref<Widget>> _arranged;
  std::vector<Layer> _layers;
};

}  // namespace engine
