#pragma once

#include "content/layer.h"
#include "engine/audio/sound_clip.h"

namespace content {

// The game's sounds, made from tones when they are first needed and shared through `Shared<ButtonClick>()`. Each is
// named after its function.
//
// Levels: the castle's fall and the jingles are the loudest; what happens often is soft, and the opponents' moments
// are softer than the player's own. A crowded battle then stays below the mixer's knee, where nothing is bent.
// Limits keep a flood of one moment to a few copies a second, and what comes in crowds varies from copy to copy.
//
// Each carries its character between 300 and 3000 Hz, which a phone's small speaker plays: a low body may be
// there as well, but never alone.

Sound ButtonClick();
/// A press on a button that cannot be used now: too dear, or locked.
Sound Denied();
/// Climbs as the bunch grows: the caller raises its pitch.
Sound UnitPickedUp();
Sound UnitsDropped();
/// A drop that is sent home.
Sound Refused();
Sound WallMoving();
Sound OpponentWallMoving();
Sound WallClash();
/// The pushers of two walls at each other, again and again while the fight lasts.
Sound FightHit();
Sound ArrowLoosed();
Sound ArrowLanded();
Sound UnitFell();
/// One of the player's walls is about to crush its castle.
Sound Alarm();
/// Gold or diamonds counted up, one tick a step.
Sound CoinTick();
Sound AreaTaken();
Sound OpponentAreaTaken();
Sound CrateOpening();
Sound Purchase();
/// The player's castle: a loss.
Sound CastleFalling();
/// An opponent's castle: a triumph.
Sound OpponentCastleFalling();
Sound BattleHorn();
/// "1 Min Left!"
Sound OneMinuteLeft();
/// Each of the last seconds.
Sound ClockTick();
Sound Victory();
Sound Defeat();

}  // namespace content
