/*
 * Finds buttons by the names of their objects and taps them only where a touch would really land
 * on them. FindButton asks CanPress, so a hidden or covered button counts as absent, and the waits
 * poll it until one turns up. Taps go through TryPress, which checks again after the pause between
 * gestures.
 */
#include "playtest/buttons.h"

#include <utility>

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace playtest {
namespace {

bool IsNamed(const SceneObject& object, std::string_view name) {
  // Splits at the last slash and climbs: "CastleButton/Button" needs a Button directly below a
  // CastleButton, which itself may lie anywhere.
  const size_t slash = name.rfind('/');
  if (slash == std::string_view::npos) return object.Name() == name;
  return object.Name() == name.substr(slash + 1) && object.Parent() && IsNamed(*object.Parent(), name.substr(0, slash));
}

}  // namespace

Vec2 MiddleOf(const Button& button) { return button.Rectangle().ScreenRect().Center(); }

bool CanPress(Ref<Button> button) {
  return button && button->IsInteractable() && button->Object().IsActiveInHierarchy() &&
         Canvas::PressTargetAt(MiddleOf(*button)) == Ref(button->Object());
}

Ref<Button> FindButton(std::string_view name) {
  for (const Ref<Button>& button : Scene::FindAll<Button>()) {
    if (IsNamed(button->Object(), name) && CanPress(button)) return button;
  }
  return {};
}

void AwaitButton(Playtest& test, std::string_view name) {
  test.WaitUntil(fmt::format("the button {}", name), [name] { return static_cast<bool>(FindButton(name)); });
}

bool TryPress(Playtest& test, Ref<Button> button) {
  test.AwaitNextGesture();
  if (!CanPress(button)) return false;
  test.Finger().Tap(MiddleOf(*button));
  return true;
}

void PressButton(Playtest& test, std::string_view name) {
  constexpr float kStillPixels = 0.5f;
  Ref<Button> button;
  Vec2 lastMiddle(-1);
  const auto standsStill = [&] {
    button = FindButton(name);
    return button && glm::distance(std::exchange(lastMiddle, MiddleOf(*button)), MiddleOf(*button)) < kStillPixels;
  };
  do {
    // The button can vanish while TryPress waits for its turn; then the search starts over.
    test.WaitUntil(fmt::format("the button {}", name), standsStill);
  } while (!TryPress(test, button));
}

}  // namespace playtest
