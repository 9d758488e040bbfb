#pragma once

#include <string_view>

#include "engine/ui/button.h"
#include "playtest/layer.h"
#include "playtest/playtest.h"

namespace playtest {

/// In screen pixels.
Vec2 MiddleOf(const Button& button);
/// Whether it is shown and interactable, and nothing covers its middle.
bool CanPress(Ref<Button> button);

/// The first that can be pressed of those whose object has that name; "CastleButton/Button" names the parent too.
Ref<Button> FindButton(std::string_view name);

/// Waits until there is such a button. Throws `Stuck` if none comes.
void AwaitButton(Playtest& test, std::string_view name);

/// Taps it if it can still be pressed when the player is ready for another gesture, and tells whether it could.
bool TryPress(Playtest& test, Ref<Button> button);

/// Waits until there is such a button and it has stopped moving, and taps it. Throws `Stuck` if none comes.
void PressButton(Playtest& test, std::string_view name);

}  // namespace playtest
