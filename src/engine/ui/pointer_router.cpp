/*
 * Keeps one `Press` for each finger that came down on an element, and sends its handlers their
 * calls until the finger is lifted or cancelled. The press handler and the drag handler are looked
 * up once, at the start, and keep the finger wherever it goes. Enter and exit all pass through
 * `SetOver`, which keeps them in alternation.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>
#include <utility>

#include "engine/core/class_state.h"
#include "engine/core/fault.h"
#include "engine/input/input_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

/// In canvas units. A finger that stays within it is still a plain press.
constexpr float kDragThreshold = 16;

template <class Handler>
void Send(const Ref<Component>& receiver, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  // An empty receiver makes the cast null, so callers may send without testing for one.
  if (auto* handler = dynamic_cast<Handler*>(receiver.Get())) {
    Guarded("a pointer handler", [&] { (handler->*method)(event); });
  }
}

bool IsEnabled(const Ref<Component>& component) { return component && component->IsActiveAndEnabled(); }

}  // namespace

void PointerRouter::Route() {
  for (const Touch& touch : Input::Touches()) {
    if (!touch.isPointer) continue;
    if (touch.phase == TouchPhase::Began) Begin(touch);
    const auto press = std::ranges::find(_presses, touch.fingerId, [](const Press& p) { return p.event.pointerId; });
    // A finger that came down on no element has no press, and is ignored until it comes down
    // again.
    if (press == _presses.end()) continue;

    press->event.position = touch.position;
    press->event.delta = touch.delta;
    if (touch.phase == TouchPhase::Moved) Move(*press);
    if (!touch.IsOver()) continue;
    EndDrag(*press);
    touch.phase == TouchPhase::Ended ? Release(*press) : Abandon(*press);
    _presses.erase(press);
  }
  if (Input::WheelNotches() != 0) TurnWheel();
}

void PointerRouter::Begin(const Touch& touch) {
  const Ref<SceneObject> element = Canvas::ElementAt(touch.position);
  if (!element) return;
  Press& press = _presses.emplace_back(Press{
      .event = {.pointerId = touch.fingerId, .position = touch.position, .pressPosition = touch.position},
      .pressed = NearestHandler<PressHandler>(element),
      .dragged = NearestHandler<DragHandler>(element),
  });
  // Cleared before the first call, so that the press handler hears nothing of this touch.
  if (press.dragged && press.dragged.As<DragHandler>()->WantsWholeTouch()) press.pressed = {};
  SetOver(press, true);
  Send(press.pressed, &PressHandler::OnPointerDown, press.event);
  Send(press.dragged, &DragHandler::OnDragPossible, press.event);
}

void PointerRouter::Move(Press& press) {
  if (press.pressed) SetOver(press, IsOverPressed(press));
  if (!IsEnabled(press.dragged)) return;
  const float travel = glm::distance(press.event.position, press.event.pressPosition);
  // Measured from where the finger came down, so small wobbles do not add up. At a screen scale of
  // 0.5 the threshold is 8 pixels.
  if (!press.isDragging && travel > kDragThreshold * Canvas::ScreenScale()) BeginDrag(press);
  // Asked again because the calls in `BeginDrag` may have disabled the handler.
  if (press.isDragging && IsEnabled(press.dragged)) Send(press.dragged, &DragHandler::OnDrag, press.event);
}

void PointerRouter::BeginDrag(Press& press) {
  // A drag that belongs to another object takes the press away. On the same object the press lives
  // on, and can still end in a click.
  if (press.pressed && &press.pressed->Object() != &press.dragged->Object()) Abandon(press);
  press.isDragging = true;
  Send(press.dragged, &DragHandler::OnBeginDrag, press.event);
}

void PointerRouter::Release(Press& press) {
  // A touch in its last phase does not go through `Move`, so whether it is over the handler is
  // checked once more before the click is decided.
  SetOver(press, IsOverPressed(press));
  Send(press.pressed, &PressHandler::OnPointerUp, press.event);
  // Only the click asks for an enabled handler; one disabled during the press still gets its up
  // and exit.
  if (press.isOver && IsEnabled(press.pressed)) Send(press.pressed, &PressHandler::OnPointerClick, press.event);
  SetOver(press, false);
}

void PointerRouter::Abandon(Press& press) {
  SetOver(press, false);
  // Emptying `pressed` makes this the last call: a later `Release` or `Abandon` of the same finger
  // finds nobody to send to.
  Send(std::exchange(press.pressed, {}), &PressHandler::OnPointerUp, press.event);
}

void PointerRouter::EndDrag(Press& press) {
  if (std::exchange(press.isDragging, false)) Send(press.dragged, &DragHandler::OnEndDrag, press.event);
}

void PointerRouter::SetOver(Press& press, bool isOver) {
  if (std::exchange(press.isOver, isOver) == isOver) return;
  Send(press.pressed, isOver ? &PressHandler::OnPointerEnter : &PressHandler::OnPointerExit, press.event);
}

bool PointerRouter::IsOverPressed(const Press& press) {
  // Handlers are compared, not elements, so sliding from a button's label to its background does
  // not leave the button.
  return press.pressed && NearestHandler<PressHandler>(Canvas::ElementAt(press.event.position)) == press.pressed;
}

void PointerRouter::TurnWheel() {
  const Ref<SceneObject> element = Canvas::ElementAt(Input::PointerPosition());
  const Ref<ScrollView> view = NearestHandler<ScrollView>(element).As<ScrollView>();
  if (!view) return;
  view->TurnWheel(Input::WheelNotches());
  // The world behind the list does not zoom as well.
  ClassState<InputState>().gesture.Abandon();
}

}  // namespace engine
