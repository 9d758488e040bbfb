#pragma once

#include "content/layer.h"

namespace content {

/// The floating texts. Call it once, before the scene is built.
void AddFeedbackTemplates();

/// The scene's haptics, floating texts and confetti. Build the main camera first: it carries the confetti.
void BuildFeedback();

}  // namespace content
