#pragma once

#include <initializer_list>
#include <string_view>

#include "content/layer.h"
#include "engine/scene/scene_object.h"

namespace content {

/// The sorting orders, from the back. `Warnings` is that of a part of the battle's panel that no popup may hide.
enum class Depth { Input = 0, Panels = 20, Popups = 30, Warnings = 35, Hints = 40, Overlays = 50, Crossfade = 60 };

/// Everything on the screen's canvas: the input catcher, the three layers of screens with their managers and the dim,
/// the hints and the cross-fade. Build it ahead of whatever opens a screen on waking.
///
/// A screen is a line in one of the tables of screens.cpp, and a builder such as
/// `app_shell::PopupView& BuildMapPopup(SceneObject& root)`. The root is inactive and fills the display; the builder
/// lays the screen out below it, and adds the view to it. A popup's root starts small, to grow at its first opening as
/// at any other: the builder of one that comes in another way sets the scale to 1.
void BuildScreens();

/// For a builder: keeps an element of a panel bright and pressable while one of those popups is open. It leaves its
/// parent meanwhile, and comes back as the first child.
void LiftAboveDim(SceneObject& element, std::initializer_list<std::string_view> popups);

}  // namespace content
