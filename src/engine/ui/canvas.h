#pragma once

#include "engine/ui/widget.h"

namespace engine {

enum class CanvasSpace { Screen, World };

/// Shows the widgets on and below its object: parents first, then children in their order. Disabled, it hides them.
///
/// A screen canvas covers the screen, scaled so that `kReferenceSize` just fits into it. The world positions below it
/// are screen pixels from the lower left corner. A world canvas lies in its object's x-y plane, is read looking along
/// the object's forward axis and takes no presses; the object's scale is the size of a canvas unit.
///
/// A canvas below another only gives its elements a sorting order of their own, and frees them from the masks above.
class Canvas final : public Widget {
 public:
  static constexpr Vec2 kReferenceSize{1080, 1920};

  struct Fields {
    CanvasSpace space = CanvasSpace::Screen;
    /// Higher is in front.
    int sortingOrder = 0;
    /// Whether what stands in front of a world canvas hides it.
    bool isDepthTested = true;
  };

  explicit Canvas(Fields fields) : _fields(fields) {}

  /// Pixels per unit of a screen canvas.
  static float ScreenScale();
  /// The element that would catch a press at that pixel, if any.
  static Ref<SceneObject> ElementAt(Vec2 screenPoint);
  /// The object whose `PressHandler` would get that press: the element, or the one above it that has a handler.
  static Ref<SceneObject> PressTargetAt(Vec2 screenPoint);

  CanvasSpace Space() const { return _fields.space; }
  int SortingOrder() const { return _fields.sortingOrder; }
  bool IsNested() const;

  void Restyle(Appearance& appearance) const override;

 private:
  friend class CanvasStack;

  void OnAttached() override;
  void FitToScreen();

  Fields _fields;
};

}  // namespace engine
