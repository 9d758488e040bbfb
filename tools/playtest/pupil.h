#pragma once

#include <string>

#include "playtest/layer.h"
#include "playtest/playtest.h"
#include "playtest/report.h"

namespace playtest {

/// The name of the tutorial's running step; empty while there is none.
std::string TutorialStep();

/// Does what the tutorial's hand or hint shows, after that many seconds of thought. Without either, watches a frame.
void FollowHint(Playtest& test, float hesitation = 0.5f);

/// From anywhere in the tutorial to the main menu, doing only what the hints show.
Ending PlayTutorial(Playtest& test);
/// The same, with a long wait before each action.
Ending PlayTutorialSlowly(Playtest& test);

}  // namespace playtest
