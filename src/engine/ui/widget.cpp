/*
 * Binds each widget to its object's rectangle on attachment and lists it there, which is how
 * `ArrangeWidgets` finds it. Overrides of `OnAttached` must call this one first, or `Rectangle()`
 * has nothing to refer to.
 */
#include "engine/ui/widget.h"

#include "engine/core/class_state.h"
#include "engine/ui/canvas_stack.h"

namespace engine {

void Widget::OnAttached() {
  const Ref<RectTransform> existing = Object().Get<RectTransform>();
  if (existing) {
    _rectangle = existing.Get();
  } else {
    // Saved first, because attaching the rectangle places the object anew.
    const Vec3 position = Object().LocalPosition();
    _rectangle = &Object().Add<RectTransform>(Placement::Stretched());
    _rectangle->SetAnchoredPosition({position});
  }
  _rectangle->_widgets.push_back(this);
}

void Widget::KeepArranged() { ClassState<CanvasStack>().KeepArranged(*this); }

void ArrangeWidgets(const RectTransform& element) {
  for (Widget* widget : element.Widgets()) {
    if (widget->IsComponentEnabled()) widget->Arrange();
  }
}

}  // namespace engine
