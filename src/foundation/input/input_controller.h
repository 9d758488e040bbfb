#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "foundation/core/singleton_behaviour.h"

namespace foundation {

/// How the direction of a drag step is measured.
enum class InputType {
  /// In pixels from the press.
  LocalJoystick = 0,
  /// In pixels from the middle of the screen.
  ScreenSpace = 1,
  /// The position, as a fraction of the screen's size.
  ScaledScreenSpace = 2,
};

/// Turns the touches that no screen takes into the game's touch events. It sits on the parent of its catcher: an
/// invisible image that fills the screen behind all other elements. Positions are screen pixels.
class InputController final : public SingletonBehaviour<InputController>, public PressHandler, public DragHandler {
 public:
  struct Fields {
    InputType inputType = InputType::LocalJoystick;
    Ref<Image> raycastCatcher;
    bool multiTouchEnabled = true;
  };

  explicit InputController(Fields fields) : _fields(fields) {}

  static bool IsPressed();

  /// A finger went down or up. Raised also while the controller is switched off.
  static Event<bool>& Pressed();
  static Event<Vec2>& PointerDown();
  static Event<>& PointerUp();
  /// A quick release, however far the finger moved, with where it was pressed. Comes before `PointerUp`.
  static Event<Vec2>& Tapped();
  /// With where the finger was pressed. Comes at least a frame after the drag's first `Dragging`.
  static Event<Vec3>& DragBegin();
  /// The position, and the movement in this frame.
  static Event<Vec2, Vec2>& Dragging();
  /// The direction. It takes the place of `Dragging` and `DragInProgress` for `InputType::ScaledScreenSpace`.
  static Event<Vec3>& ScaledDragging();
  /// The direction on the ground as the camera looks at it, and on the screen.
  static Event<Vec3, Vec3>& DragInProgress();
  static Event<const PointerEvent&>& DragEnd();

  /// Switches the events and the catcher. A drag that is still under way when it comes back on begins afresh.
  void Toggle(bool on);
  /// Counts the finger as lifted, and switches off.
  void Reset();

  /// True from the end of one drag to the beginning of the next.
  bool Idle() const { return _idle; }
  Vec2 CalculateInputDirection(const PointerEvent& event) const;

 private:
  void OnAwake() override;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  Routine WaitForJoystick();
  void BeginDrag(const PointerEvent& event);
  bool IsTap(const PointerEvent& release) const;

  Fields _fields;
  bool _active = true;
  /// The drag has gone past the threshold.
  bool _joystickEnabled = false;
  bool _idle = false;
  /// The next drag step raises `DragBegin` first.
  bool _isBeginHeldBack = false;
  std::optional<PointerEvent> _lastBeginEvent;
  /// In real time.
  double _pointerDownTime = 0;
  Vec2 _pointerDownPoint;
};

}  // namespace foundation
