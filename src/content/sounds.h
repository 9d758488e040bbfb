#pragma once

#include "content/layer.h"
#include "engine/audio/sound_clip.h"

namespace content {

// The game's sounds, made from tones when they are first needed and shared through `Shared<ButtonClick>()`.
//
// Levels: what happens often is soft, and what is rare is loud. A crowded battle then stays below the mixer's knee,
// where nothing is bent. Their limits keep a flood of one moment to a few copies a second.

Sound ButtonClick();
Sound UnitPickedUp();
Sound UnitsDropped();
Sound WallMoving();
Sound WallClash();
/// One of the player's walls is about to crush its castle.
Sound Alarm();
/// Gold or diamonds counted up, one tick a step.
Sound CoinTick();
Sound AreaTaken();
Sound CrateOpening();
Sound Purchase();
Sound CastleFalling();
Sound Victory();
Sound Defeat();
Sound Refused();

}  // namespace content
