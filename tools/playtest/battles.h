#pragma once

#include "playtest/playtest.h"

namespace playtest {

/// Waits until the main menu can be pressed. On a first start the way there leads through the tutorial.
void AwaitMenu(Playtest& test);
/// Presses the battle button, and waits until the turns begin.
void StartBattle(Playtest& test);

/// Seconds. The timer takes a side each time that it runs out, so the present battle cannot last longer.
double LongestBattle();

/// From the main menu to that of the next level load, playing to win.
Ending PlayBattle(Playtest& test);
/// The same, played as a first-timer plays.
Ending PlayNovice(Playtest& test);
/// The same, played as a first-timer who has been through the tutorial.
Ending PlayLearner(Playtest& test);
/// The same, with nothing between the battle button and the claim.
Ending PlayIdle(Playtest& test);
/// Wins the level list once through, buying permanent upgrades and trying lost levels again. The seconds are those of
/// all battles together.
Ending PlayCampaign(Playtest& test);
/// Plays the levels in turn as the learner, buying the permanent upgrades that it can between battles, until it has won
/// the last or lost one level so often that a person would give up. It is won only if the last level is, and it keeps
/// count of its tries.
Ending PlayLearnerCampaign(Playtest& test);

}  // namespace playtest
