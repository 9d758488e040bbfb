#pragma once

namespace trial {

/// A gold counter and a panel with text and buttons on the screen, and a label in the world.
void BuildHud();

}  // namespace trial
