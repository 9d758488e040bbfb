#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

/// The first enabled component that is a `Handler`, on the element or on the nearest object above it.
template <class Handler>
Ref<Component> NearestHandler(Ref<SceneObject> element) {
  for (; element; element = element->Parent()) {
    for (const auto& component : element->Components()) {
      if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()) != nullptr) return *component;
    }
  }
  return {};
}

/// Turns the touches of each frame into calls of the handlers under them.
class PointerRouter {
 public:
  void Route();

 private:
  /// One finger, from going down to being lifted.
  struct Press {
    PointerEvent event;
    Ref<Component> pressed;
    Ref<Component> dragged;
    /// Whether `pressed` has had an enter and no exit since.
    bool isOver = false;
    bool isDragging = false;
  };

  void Begin(const Touch& touch);
  static void Move(Press& press);
  static void BeginDrag(Press& press);
  static void Release(Press& press);
  /// Ends the press, but not the drag, without a click.
  static void Abandon(Press& press);
  static void EndDrag(Press& press);
  static void SetOver(Press& press, bool isOver);
  static bool IsOverPressed(const Press& press);
  static void TurnWheel();

  std::vector<Press> _presses;
};

}  // namespace engine
