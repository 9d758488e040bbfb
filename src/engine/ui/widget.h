#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class QuadList;

/// What an element hands down to itself and to everything below it.
struct Appearance {
  /// Multiplies every colour.
  Color tint = kWhite;
  /// In pixels; nothing shows or catches the pointer outside it.
  std::optional<Rect> clip;
  int sortingOrder = 0;
  bool catchesPointer = true;
  bool isDepthTested = false;
  /// A world point p is drawn at `p * zoom + shift`. The pointer takes no notice.
  float zoom = 1;
  Vec3 shift{};
  /// Whether the element's own children keep to their rectangles, so that one far out of sight can be skipped whole.
  bool childrenAreCells = false;
};

/// A component of the user interface. An object that has no `RectTransform` yet gets one that fills its parent.
class Widget : public Component {
 public:
  RectTransform& Rectangle() const { return *_rectangle; }

  // The canvas calls these only while the widget is enabled.

  virtual void Restyle(Appearance& /*appearance*/) const {}
  virtual void Draw(QuadList& /*quads*/, const Appearance& /*appearance*/) const {}
  /// Whether a press on its rectangle stops here, however transparent it is.
  virtual bool CatchesPointer() const { return false; }
  /// Brings sizes and places in line with what the element holds.
  virtual void Arrange() {}

 protected:
  void OnAttached() override;

  /// Asks for `Arrange` in every frame, after the late updates.
  void KeepArranged();

 private:
  /// Components of one object die together.
  RectTransform* _rectangle = nullptr;
};

/// Arranges the widgets of one element that are switched on.
void ArrangeWidgets(const RectTransform& element);

}  // namespace engine
