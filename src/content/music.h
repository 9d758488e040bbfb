#pragma once

#include "content/layer.h"
#include "engine/audio/sound_clip.h"

namespace content {

// The game's two loops, synthesised like its sounds: quiet, and meant to run on for many minutes beneath them.
// Each is made once for the whole run, since it takes a while.

/// Calm: a music box over soft chords, and a tune in its second half.
Sound MenuMusic();
/// On the march: drums, a bass that drives, and a tune that rises in its second half.
Sound BattleMusic();

}  // namespace content
