#pragma once

#include "content/layer.h"

namespace content {

/// The floating texts. Call it once, before the scene is built.
void AddFeedbackTemplates();

/// The scene's haptics and floating texts.
void BuildFeedback();

}  // namespace content
