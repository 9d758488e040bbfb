#pragma once

#include <string>

#include "content/ui/kit.h"

namespace content {

/// A pointing hand whose object stands at its fingertip.
SceneObject& AddHand(SceneObject& parent, Vec2 position = {});

/// A text on a dark plate, which takes the text's size.
Text& AddCaption(SceneObject& parent, Vec2 position, std::string text);

}  // namespace content
